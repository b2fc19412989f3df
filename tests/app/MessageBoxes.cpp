#include "tests/app/MessageBoxes.h"

#include "tests/platform/tray/TrayDisplay.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace app_testing {

namespace {

using Way = BoxAnswer::Way;

constexpr Way kWays[] = {Way::Return, Way::KeypadEnter, Way::Escape, Way::AltF4, Way::CloseButton};

// The window manager's frame of `window`: its ancestor that is a child of the root window.
Window frameOf(Display* display, Window window) {
  for (;;) {
    Window root = None, parent = None, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count)) return window;
    if (children != nullptr) XFree(children);
    if (parent == root || parent == None) return window;
    window = parent;
  }
}

// Clicks the close button at the right end of the window manager's title bar above `box`.
void clickCloseButton(Display* display, Window box, gui_testing::Speed speed) {
  XWindowAttributes frame{};
  XGetWindowAttributes(display, frameOf(display, box), &frame);
  gui_testing::serverClick(frame.x + frame.width - 12, frame.y + 9, 1, speed);
}

}  // namespace

std::string BoxAnswer::name() const {
  static const char* const names[] = {"Return", "KP_Enter", "Escape", "Alt+F4", "the title bar's close"};
  return std::string(names[static_cast<int>(way)]) + " (" + gui_testing::speedName(speed) + ")";
}

std::vector<BoxAnswer> everyBoxAnswer() {
  std::vector<BoxAnswer> answers;
  for (Way way : kWays)
    for (gui_testing::Speed speed : gui_testing::kSpeeds) answers.push_back({way, speed});
  return answers;
}

std::vector<BoxAnswer> boxAnswers(bool cancelling) {
  std::vector<BoxAnswer> answers;
  for (const BoxAnswer& answer : everyBoxAnswer())
    if (answer.cancels() == cancelling) answers.push_back(answer);
  return answers;
}

Window focusedBox(Display* display, const std::string& title, double seconds) {
  Window box = None;
  // Active too: the window manager's Alt+F4 closes the window it has made active, which lags the
  // keyboard the program itself gives the box (another window may still be active then, the tray's).
  const bool shown = tray_test::waitFor(
      [&] {
        return (box = tray_test::namedWindow(display, title)) != None && gui_testing::serverFocusWindow() == box &&
               gui_testing::serverActiveWindow() == box;
      },
      seconds);
  return shown ? box : None;
}

bool answerBox(Display* display, Window box, const BoxAnswer& answer, const std::string& screenshot) {
  // A machine answers the box at once; a person looks at it first.
  if (answer.speed == gui_testing::Speed::Person) {
    tray_test::screenshot(display, screenshot);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  }
  switch (answer.way) {
    case Way::Return: gui_testing::serverKeys({"Return"}, answer.speed); break;
    case Way::KeypadEnter: gui_testing::serverKeys({"KP_Enter"}, answer.speed); break;
    case Way::Escape: gui_testing::serverKeys({"Escape"}, answer.speed); break;
    case Way::AltF4: gui_testing::serverKeys({"Alt_L", "F4"}, answer.speed); break;
    case Way::CloseButton: clickCloseButton(display, box, answer.speed); break;
  }
  // A window that has gone answers no attributes (the display ignores the error).
  return tray_test::waitFor(
      [&] {
        XWindowAttributes shown{};
        return XGetWindowAttributes(display, box, &shown) == 0 || shown.map_state != IsViewable;
      },
      10);
}

}  // namespace app_testing
