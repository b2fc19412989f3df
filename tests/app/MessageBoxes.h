// The program's message boxes as a person meets them on the screen: found once they have the
// keyboard, answered with real keys, the window manager's Alt+F4 or a click on the title bar's close.
#pragma once

#include "tests/platform/framework/ServerClick.h"

#include <X11/Xlib.h>

#include <string>
#include <vector>

namespace app_testing {

// One way of answering a box: what the box answers to it is its default button (Return, keypad
// Enter) or, for the other ways, its Cancel button (its only button when it has one).
struct BoxAnswer {
  enum class Way { Return, KeypadEnter, Escape, AltF4, CloseButton };
  Way way;
  gui_testing::Speed speed;
  bool cancels() const { return way != Way::Return && way != Way::KeypadEnter; }
  std::string name() const;
};

// Each way at both speeds: keys pressed and released together, and held as a person holds them.
std::vector<BoxAnswer> everyBoxAnswer();
// The ways that answer as the default button, or those that answer as the Cancel button.
std::vector<BoxAnswer> boxAnswers(bool cancelling);

// The box titled `title` once it is on the screen with the keyboard, the window manager's active
// window; None when none is within
// `seconds`.
Window focusedBox(Display* display, const std::string& title, double seconds = 30);
// Answers `box` and waits until it has left the screen; whether it did within 10 s. Answering as a
// person, first writes a screenshot `screenshot` of the screen with the box up.
bool answerBox(Display* display, Window box, const BoxAnswer& answer, const std::string& screenshot);

}  // namespace app_testing
