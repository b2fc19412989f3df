#include <gtest/gtest.h>  // before Xlib, whose None macro it would otherwise meet

#include "tests/app/PreferencesPlus.h"
#include "tests/platform/tray/TrayDisplay.h"

#include <vector>

namespace app_testing {

namespace {

// The middle of the "+" segment from the window's left, and the segment's height.
constexpr int kPlusX = 32, kPlusHeight = 24;

}  // namespace

// The column through the "+", read up from the bottom of the window, meets the button's lower edge first.
std::pair<int, int> plusOnScreen(Display* display, Window window) {
  int left = 0, top = 0;
  const auto look = [&] {
    XWindowAttributes shape{};
    Window child;
    if (!XGetWindowAttributes(display, window, &shape)) return std::pair{std::vector<tray_test::Pixel>{}, 0};
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &left, &top, &child);
    return std::pair{tray_test::pixelsIn(display, window, kPlusX, 0, 1, shape.height), left * 100000 + top};
  };
  auto last = look();
  EXPECT_TRUE(tray_test::waitFor([&] {
    auto now = look();
    const bool same = now == last;
    last = std::move(now);
    return same && !last.first.empty() && last.first.back().red > 0x80;
  }, 30)) << "the window was not drawn";
  const std::vector<tray_test::Pixel>& column = last.first;
  int edge = static_cast<int>(column.size()) - 2;
  while (edge > 0 && column[static_cast<std::size_t>(edge)] == column.back()) --edge;
  return {left + kPlusX, top + edge - kPlusHeight / 2};
}

bool addRowWith(Display* display, Window window, void (*click)(Display*, int, int)) {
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
