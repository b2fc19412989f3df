// The real program after a tool has loaded another keymap into the X server while it runs (as a
// layout switch, a second keyboard or an on-screen keyboard does): Control, Shift and letters sit on
// other keys, and capitals typed into a field and the Ctrl shortcuts still reach it, with Control
// held or latched as an on-screen keyboard latches it (no Control key pressed).
#include <gtest/gtest.h>  // before Xlib, whose None macro it would otherwise meet

#include "tests/app/FirstBootRun.h"
#include "tests/app/PreferencesPlus.h"
#include "tests/platform/framework/MovedKeys.h"
#include "tests/platform/framework/ServerClick.h"
#include "tests/platform/tray/TrayDisplay.h"
#include "tests/support/ChildProcess.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using tray_test::waitFor;

constexpr const char* kWindowTitle = "Preferences";

// Control latched, as an on-screen keyboard or sticky keys latch it, and `key` pressed with it.
void withLatchedControl(const std::string& key, gui_testing::Speed speed) {
  Display* connection = gui_testing::serverConnection();
  ASSERT_TRUE(XkbLatchModifiers(connection, XkbUseCoreKbd, ControlMask, ControlMask));
  gui_testing::serverKeys({key}, speed);
}

class KeymapChange : public testing::TestWithParam<gui_testing::Speed> {
 protected:
  void SetUp() override {
    display = tray_test::openPrivateDisplay();
    ASSERT_NE(display, nullptr);
    ASSERT_TRUE(run.start()) << "the program did not start";
  }
  void TearDown() override {
    if (display != nullptr) XCloseDisplay(display);
  }

  // The preferences window once it is on the screen and has the keyboard.
  Window preferencesInFront() {
    Window window = None;
    EXPECT_TRUE(waitFor([&] { return (window = tray_test::namedWindow(display, kWindowTitle)) != None; }, 60))
        << "the preferences window did not open";
    EXPECT_TRUE(waitFor([&] { return window != None && gui_testing::serverFocusWindow() == window; }, 30))
        << "the preferences window did not take the keyboard";
    return window;
  }

  app_testing::FirstBootRun run;
  Display* display = nullptr;
};

// A feed's address typed half before and half after the change keeps its capitals, Ctrl+W with a
// latched Control closes the window, and Ctrl+Q held in the window brought forward again quits the
// program.
TEST_P(KeymapChange, CapitalsAndCtrlShortcutsStillReachTheProgram) {
  const std::string typed = "https://Feeds.example/QuietWalk";
  const Window window = preferencesInFront();
  ASSERT_NE(window, None);
  ASSERT_TRUE(app_testing::addRowWith(display, window, [](Display*, int x, int y) {
    gui_testing::serverClick(x, y, 1, gui_testing::Speed::Person);
  })) << "the click added no row";
  gui_testing::serverType("https://", GetParam());  // the program has read keys of the first keymap

  const gui_testing::MovedKeys moved;
  ASSERT_TRUE(moved.loaded());
  gui_testing::serverType(typed.substr(8), GetParam());
  gui_testing::serverType("\r", GetParam());
  withLatchedControl("w", GetParam());
  const bool closed = waitFor([&] { return tray_test::namedWindow(display, kWindowTitle) == None; }, 30);
  if (!closed) tray_test::screenshot(display, "keymap-changed-not-closed.png");
  EXPECT_TRUE(closed) << "Ctrl+W did not close the window";

  run.startAgain();
  const Window shownAgain = preferencesInFront();
  ASSERT_NE(shownAgain, None);
  app_testing::plusOnScreen(display, shownAgain);  // drawn: the list shows the stored address
  tray_test::screenshot(display, std::string("keymap-changed-stored-") + gui_testing::speedName(GetParam()) + ".png");
  gui_testing::serverKeys({"Control_L", "q"}, GetParam());
  run.expectQuitStoring("Ctrl+Q", typed);
}

INSTANTIATE_TEST_SUITE_P(BothSpeeds, KeymapChange, testing::ValuesIn(gui_testing::kSpeeds),
                         [](const auto& info) { return std::string(gui_testing::speedName(info.param)); });

}  // namespace
