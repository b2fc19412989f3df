#include <gtest/gtest.h>  // before Xlib, whose None macro it would otherwise meet

#include "tests/app/PreferencesPlus.h"
#include "tests/platform/tray/TrayDisplay.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace app_testing {

namespace {

// The middle of the "+" segment from the window's left.
constexpr int kPlusX = 32;

int brightness(const tray_test::Pixel& pixel) { return pixel.red + pixel.green + pixel.blue; }

// The rows of the "+"'s upright stroke in `column` (the window's column through it, from the top):
// read up from the bottom, the first run of pixels far darker than the window's background.
std::optional<std::pair<std::size_t, std::size_t>> strokeIn(const std::vector<tray_test::Pixel>& column) {
  if (column.empty()) return std::nullopt;
  const auto dark = [&](std::size_t row) { return brightness(column[row]) < brightness(column.back()) - 3 * 0x40; };
  std::size_t last = column.size() - 1;
  while (last > 0 && !dark(last)) --last;
  if (!dark(last)) return std::nullopt;
  std::size_t first = last;
  while (first > 0 && dark(first - 1)) --first;
  return std::pair{first, last};
}

// The window's column through the "+" and where the window is on the screen, once the window
// manager has placed it and the program has drawn it: the same at two looks in a row, its bottom
// in the light window colour.
struct Column {
  std::vector<tray_test::Pixel> pixels;
  int left = 0, top = 0;
  bool operator==(const Column&) const = default;
};

Column drawnColumn(Display* display, Window window) {
  const auto look = [&] {
    Column column;
    XWindowAttributes shape{};
    Window child;
    if (!XGetWindowAttributes(display, window, &shape)) return column;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &column.left, &column.top, &child);
    column.pixels = tray_test::pixelsIn(display, window, kPlusX, 0, 1, shape.height);
    return column;
  };
  auto last = look();
  EXPECT_TRUE(tray_test::waitFor([&] {
    auto now = look();
    const bool same = now == last;
    last = std::move(now);
    return same && !last.pixels.empty() && last.pixels.back().red > 0x80;
  }, 30)) << "the window was not drawn";
  return last;
}

}  // namespace

// The middle of the "+"'s stroke, in the window drawn key or dimmed: dimmed views leave bands of
// their own faint colour below the button.
std::pair<int, int> plusOnScreen(Display* display, Window window) {
  const Column drawn = drawnColumn(display, window);
  const auto stroke = strokeIn(drawn.pixels);
  EXPECT_TRUE(stroke.has_value()) << "no \"+\" in the window";
  const int middle = stroke ? static_cast<int>(stroke->first + stroke->second) / 2 : 0;
  return {drawn.left + kPlusX, drawn.top + middle};
}

bool drawnKey(Display* display, Window window) {
  XWindowAttributes shape{};
  if (!XGetWindowAttributes(display, window, &shape)) return false;
  const auto column = tray_test::pixelsIn(display, window, kPlusX, 0, 1, shape.height);
  const auto stroke = strokeIn(column);
  return stroke && brightness(column[stroke->first]) < 3 * 0x40;
}

bool addRowWith(Display* display, Window window, void (*click)(Display*, int, int)) {
  // A click on a window the program has not made key yet only makes it key, and the new look of a
  // window made key would pass for the row.
  if (!tray_test::waitFor([&] { return drawnKey(display, window); }, 30)) return false;
  const auto [x, y] = plusOnScreen(display, window);
  // Read in the window: a rootless X server (Xwayland) has no pixels of its root window.
  int inX = 0, inY = 0;
  Window child;
  XTranslateCoordinates(display, DefaultRootWindow(display), window, x, y, &inX, &inY, &child);
  const auto firstRow = [&] { return tray_test::pixelsIn(display, window, inX, inY - kFirstRowAbove, 400, 8); };
  const auto empty = firstRow();
  click(display, x, y);
  return !empty.empty() && tray_test::waitFor([&] { return firstRow() != empty; }, 30);
}

}  // namespace app_testing
