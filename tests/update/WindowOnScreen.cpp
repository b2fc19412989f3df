/*
 * Finds a window by its title, turns positions in its content into root window positions and reads
 * the pixels there. The window is looked up and its place measured again for each reading, so it
 * may move or reopen in between. A reading gives no pixels when the display could not be opened or
 * no window has the title.
 */
#include "tests/update/WindowOnScreen.h"

#include "tests/platform/tray/TrayDisplay.h"
#include "tests/update/UpdateFixtures.h"

#include <X11/Xlib.h>

#include <algorithm>
#include <utility>

namespace update_testing {

std::pair<int, int> ContentOrigin(Display* display, Window window, int contentHeight, bool* steady) {
  // The window's bottom edge less the content height is the content's top: y 100, height 430 and
  // content 400 give 130.
  const auto place = [&] {
    int x = 0, y = 0;
    Window child;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    return std::pair{x, y + attributes.height - contentHeight};
  };
  std::pair<int, int> last = place();
  // Settled means two readings in a row agree. The pair's == takes references, so the right side
  // is read after exchange has stored the new place, and old is compared with new.
  const bool stayed = WaitFor([&] { return std::exchange(last, place()) == last; }, 10);
  if (steady != nullptr) *steady = stayed;
  return last;
}

WindowOnScreen::WindowOnScreen(std::string title, int contentHeight)
    : title_(std::move(title)), contentHeight_(contentHeight), display_(XOpenDisplay(nullptr)) {}

WindowOnScreen::~WindowOnScreen() {
  if (display_ != nullptr) XCloseDisplay(display_);
}

std::vector<Color> WindowOnScreen::Pixels(int x, int y, int width, int height) {
  if (display_ == nullptr) return {};
  const Window window = tray_test::namedWindow(display_, title_);
  if (window == None) return {};
  const auto [left, top] = ContentOrigin(display_, window, contentHeight_);
  std::vector<Color> pixels;
  for (const auto& p : tray_test::pixelsIn(display_, DefaultRootWindow(display_), left + x, top + y, width, height))
    pixels.push_back({static_cast<std::uint8_t>(p.red), static_cast<std::uint8_t>(p.green), static_cast<std::uint8_t>(p.blue), 0});
  return pixels;
}

void WindowOnScreen::Screenshot(const std::string& name) {
  if (display_ != nullptr) tray_test::screenshot(display_, name);
}

bool Dark(const Color& pixel) { return pixel.Red < 0x50 && pixel.Green < 0x50 && pixel.Blue < 0x50; }

int InkHeight(const std::vector<Color>& pixels, int width) {
  int first = -1, last = -1;
  // The width test comes first because a width of 0 would keep the size condition true forever. An
  // incomplete last row is left out.
  for (std::size_t row = 0; width > 0 && (row + 1) * width <= pixels.size(); ++row) {
    const auto begin = pixels.begin() + static_cast<std::ptrdiff_t>(row * width);
    if (!std::any_of(begin, begin + width, Dark)) continue;
    if (first < 0) first = static_cast<int>(row);
    last = static_cast<int>(row);
  }
  // Light rows between the first and last dark ones count too: rows 3 to 12 give 10.
  return first < 0 ? 0 : last - first + 1;
}

}  // namespace update_testing
