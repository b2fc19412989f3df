#include "platform/framework/gui/Keyboard.h"
#include "tests/platform/framework/MovedKeys.h"
#include "tests/platform/framework/ServerClick.h"
#include "tests/support/FreshProcess.h"

// gtest first: the X11 headers define macros (None, Bool) that its templates use as names.
#include <gtest/gtest.h>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <cstdlib>
#include <functional>
#include <iterator>
#include <vector>

namespace {

TEST(Keyboard, ReadsTheModifiersHeldOnTheXServer) {
  Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr);
  const std::function<bool()> readers[] = {Keyboard::AsyncShiftKey, Keyboard::AsyncControlKey,
                                            Keyboard::AsyncAltKey, Keyboard::AsyncOptionKey,
                                            Keyboard::AsyncCommandKey};
  // Which readers answer true while the key is held; Control is the command key, Super is none.
  const struct {
    KeySym key;
    std::vector<bool> held;
  } keys[] = {
      {XK_Shift_L, {true, false, false, false, false}},   {XK_Control_L, {false, true, false, false, true}},
      {XK_Control_R, {false, true, false, false, true}},  {XK_Alt_L, {false, false, true, true, false}},
      {XK_Alt_R, {false, false, true, true, false}},      {XK_Super_L, {false, false, false, false, false}},
  };
  auto heldNow = [&readers] {
    std::vector<bool> held;
    for (const auto& reader : readers) held.push_back(reader());
    return held;
  };
  const std::vector<bool> none(std::size(readers), false);
  for (const auto& key : keys) {
    SCOPED_TRACE(XKeysymToString(key.key));
    KeyCode code = XKeysymToKeycode(display, key.key);
    ASSERT_NE(code, 0);
    EXPECT_EQ(heldNow(), none);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XSync(display, False);
    EXPECT_EQ(heldNow(), key.held);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XSync(display, False);
    EXPECT_EQ(heldNow(), none);
  }
  XCloseDisplay(display);
}

// A modifier an on-screen keyboard latches (no key down), and modifier keys on the keycodes a
// keymap loaded later gave them.
TEST(Keyboard, ReadsModifiersSetWithoutTheirKeysAndAfterTheKeymapChanged) {
  Display* display = gui_testing::serverConnection();
  ASSERT_NE(display, nullptr);
  ASSERT_TRUE(XkbLatchModifiers(display, XkbUseCoreKbd, ControlMask, ControlMask));
  XSync(display, False);
  EXPECT_TRUE(Keyboard::AsyncControlKey());
  EXPECT_FALSE(Keyboard::AsyncShiftKey());
  XkbLatchModifiers(display, XkbUseCoreKbd, ControlMask, 0);
  XSync(display, False);
  EXPECT_FALSE(Keyboard::AsyncControlKey());

  const gui_testing::MovedKeys moved;
  ASSERT_TRUE(moved.loaded());
  const struct {
    const char* key;
    bool shift, control;
  } keys[] = {{"Control_L", false, true}, {"Shift_L", true, false}};
  for (const auto& key : keys) {
    SCOPED_TRACE(key.key);
    gui_testing::serverKey(key.key, true);
    EXPECT_EQ(Keyboard::AsyncShiftKey(), key.shift);
    EXPECT_EQ(Keyboard::AsyncControlKey(), key.control);
    gui_testing::serverKey(key.key, false);
  }
}

// The readers keep the connection they opened first for the whole process, and the environment is
// the process's too: only a process that has not read the keyboard yet starts without a display.
TEST(KeyboardInAFreshProcess, AnswersFalseWithoutADisplay) {
  if (!testing_support::inAFreshProcess()) return;
  unsetenv("DISPLAY");
  EXPECT_FALSE(Keyboard::AsyncShiftKey());
  EXPECT_FALSE(Keyboard::AsyncCommandKey());
}

}  // namespace
