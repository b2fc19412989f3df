#include "platform/framework/Keyboard.h"

// gtest first: the X11 headers define macros (None, Bool) that its templates use as names.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <cstdlib>
#include <functional>

namespace {

TEST(Keyboard, ReadsTheModifiersHeldOnTheXServer) {
  Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr);
  const struct {
    KeySym key;
    std::function<bool()> held;
  } modifiers[] = {
      {XK_Shift_L, Keyboard::AsyncShiftKey},
      {XK_Control_R, Keyboard::AsyncControlKey},
      {XK_Alt_L, Keyboard::AsyncAltKey},
      {XK_Alt_L, Keyboard::AsyncOptionKey},
      {XK_Super_L, Keyboard::AsyncCommandKey},
  };
  for (const auto& modifier : modifiers) {
    SCOPED_TRACE(XKeysymToString(modifier.key));
    KeyCode code = XKeysymToKeycode(display, modifier.key);
    ASSERT_NE(code, 0);
    EXPECT_FALSE(modifier.held());
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XSync(display, False);
    EXPECT_TRUE(modifier.held());
    int others = 0;
    for (const auto& other : modifiers) others += other.held() ? 1 : 0;
    EXPECT_EQ(others, modifier.key == XK_Alt_L ? 2 : 1);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XSync(display, False);
    EXPECT_FALSE(modifier.held());
  }
  XCloseDisplay(display);
}

TEST(Keyboard, AnswersFalseWithoutADisplay) {
  unsetenv("DISPLAY");
  EXPECT_FALSE(Keyboard::AsyncShiftKey());
  EXPECT_FALSE(Keyboard::AsyncCommandKey());
}

}  // namespace
