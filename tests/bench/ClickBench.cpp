// How long a real click on a list takes to select its row: first the fresh process's first click,
// its press and release sent together as machines and tap-to-click send them, once the window has
// the keyboard; then 100 pointer-move-then-click pairs between two rows, sent through the X server
// from inside a timer as a busy program gets them. Each is timed from the press to the selection.
// Prints the first click's time, then the fastest, the median, the 95th percentile and the slowest of
// the pairs in milliseconds. Run by scripts/click-bench on a display with a window manager.
#include "platform/framework/gui/Listbox.h"
#include "platform/framework/gui/Window.h"
#include "platform/objc/Process.h"
#include "tests/platform/framework/GuiTesting.h"
#include "tests/platform/framework/ServerClick.h"
#include "tests/platform/framework/ServerFocus.h"
#include "tests/support/Sandbox.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

int main(int argc, char** argv) {
  using Clock = std::chrono::steady_clock;
  testing_support::Sandbox sandbox;
  objc::initialiseProcess(argc, argv);
  auto window = std::make_shared<Window>();
  auto list = std::make_shared<Listbox>();
  window->Width(300);
  window->Height(220);
  list->SetBounds(0, 0, 300, 220);
  window->AddControl(list);
  for (int i = 0; i < 10; ++i) list->AddRow("Row " + std::to_string(i));
  window->Show();
  gui_testing::launch();
  if (!gui_testing::waitUntil([&] { return gui_testing::serverFocused(window->Handle()); })) {
    std::fprintf(stderr, "the window did not get the keyboard within 20 s\n");
    return 1;
  }
  id document = list->DocumentView();
  const double screenHeight = objc::send<appkit::Rect, "frame">(objc::send<id, "screen">(window->Handle())).size.height;
  // The middle of the row on the X server's screen (top-left origin).
  const auto rowOnScreen = [&](int row) {
    const appkit::Point inWindow = objc::send<appkit::Point, "convertPoint:toView:">(
        document, appkit::Point{130, row * 20.0 + 10}, static_cast<id>(nullptr));
    const appkit::Point at = objc::send<appkit::Point, "convertBaseToScreen:">(window->Handle(), inWindow);
    return std::pair<int, int>{static_cast<int>(at.x), static_cast<int>(screenHeight - at.y)};
  };
  const auto [firstX, firstY] = rowOnScreen(7);
  gui_testing::serverMove(firstX, firstY);
  const Clock::time_point firstPressed = Clock::now();
  gui_testing::serverClick(firstX, firstY, 1, gui_testing::Speed::Machine);
  if (!gui_testing::waitUntil([&] { return list->ListIndex() == 7; })) {
    std::fprintf(stderr, "the first click was not acted on within 20 s\n");
    return 1;
  }
  const double first = std::chrono::duration<double, std::milli>(Clock::now() - firstPressed).count();
  gui_testing::pump(0.15);
  std::vector<double> waits;
  for (int pair = 0; pair < 100; ++pair) {
    const int row = pair % 2 == 0 ? 2 : 5;
    const auto [x, y] = rowOnScreen(row);
    Clock::time_point pressed;
    gui_testing::after(0, [x, y, &pressed] {
      gui_testing::serverMove(x, y - 4);
      pressed = Clock::now();
      gui_testing::serverClick(x, y);
    });
    if (!gui_testing::waitUntil([&] { return list->ListIndex() == row; })) {
      std::fprintf(stderr, "pair %d: the click was not acted on within 20 s\n", pair);
      return 1;
    }
    waits.push_back(std::chrono::duration<double, std::milli>(Clock::now() - pressed).count());
    gui_testing::pump(0.15);  // the release
  }
  std::ranges::sort(waits);
  std::printf("first click of the process, press and release together: %.1f ms\n", first);
  std::printf("click to selection, %zu pairs: fastest %.1f ms, median %.1f ms, 95%% %.1f ms, slowest %.1f ms\n",
              waits.size(), waits.front(), waits[waits.size() / 2], waits[waits.size() * 95 / 100], waits.back());
  return 0;
}
