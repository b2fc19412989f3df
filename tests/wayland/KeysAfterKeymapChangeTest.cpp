// The real program in a Wayland session typed at through the compositor's virtual keyboard, as an
// on-screen keyboard types: wtype hands the compositor a keymap of its own, which becomes
// Xwayland's, and sends Ctrl as a modifier state without pressing a Control key. A capitalised
// address reaches the field, Ctrl+W closes the window and Ctrl+Q quits the program.
#include <gtest/gtest.h>  // before Xlib, whose None macro it would otherwise meet

#include "tests/app/FirstBootRun.h"
#include "tests/app/PreferencesPlus.h"
#include "tests/platform/framework/ServerClick.h"
#include "tests/platform/tray/TrayDisplay.h"
#include "tests/support/ChildProcess.h"
#include "tests/wayland/WaylandSession.h"

#include <X11/Xlib.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using tray_test::waitFor;

constexpr const char* kWindowTitle = "Preferences";

// Sends `keys` (wtype's arguments) through the compositor, a pause before each key as a person
// types or none as a machine does. Xwayland drops the first press after a keymap change, for
// every X client: a Shift tap goes first, whose loss changes nothing.
void typeThroughCompositor(std::vector<std::string> keys, gui_testing::Speed speed) {
  std::vector<std::string> command{"wtype", "-k", "Shift_L"};
  if (speed == gui_testing::Speed::Person) command.insert(command.begin() + 1, {"-d", "80"});
  command.insert(command.end(), keys.begin(), keys.end());
  testing_support::ChildProcess wtype(command);
  EXPECT_EQ(wtype.waitForExit(60), std::optional<int>(0)) << "wtype failed";
}

class KeysAfterKeymapChange : public testing::TestWithParam<gui_testing::Speed> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(wayland_test::inSession()) << "run in scripts/with-wayland";
    display = tray_test::openDisplay();
    ASSERT_NE(display, nullptr);
    ASSERT_TRUE(run.start()) << "the program did not start";
  }
  void TearDown() override {
    if (display != nullptr) XCloseDisplay(display);
  }

  // Whether sway shows the preferences window focused and the window has taken the keyboard.
  bool preferencesFocused() {
    return waitFor([&] {
      const Window window = tray_test::namedWindow(display, kWindowTitle);
      Window focus = None;
      int revert = 0;
      XGetInputFocus(display, &focus, &revert);
      return window != None && focus == window && wayland_test::window(kWindowTitle).focused;
    }, 60);
  }

  app_testing::FirstBootRun run;
  Display* display = nullptr;
};

TEST_P(KeysAfterKeymapChange, CapitalsAndCtrlShortcutsReachTheProgram) {
  const std::string typed = "https://Feeds.example/QuietWalk";
  ASSERT_TRUE(preferencesFocused()) << "the preferences window did not open focused";
  const Window window = tray_test::namedWindow(display, kWindowTitle);
  ASSERT_NE(window, None);
  // The layout switched as a user switches it; the virtual keyboard's own keymap then comes on top.
  testing_support::ChildProcess layout({"swaymsg", "input", "type:keyboard", "xkb_layout", "de"});
  EXPECT_EQ(layout.waitForExit(30), std::optional<int>(0));
  ASSERT_TRUE(app_testing::addRowWith(display, window, tray_test::click)) << "the click added no row";
  typeThroughCompositor({typed}, GetParam());
  typeThroughCompositor({"-k", "Return", "-M", "ctrl", "w", "-m", "ctrl"}, GetParam());
  EXPECT_TRUE(waitFor([&] { return !wayland_test::window(kWindowTitle).found; }, 30))
      << "Ctrl+W did not close the window";

  run.startAgain();
  ASSERT_TRUE(preferencesFocused()) << "the preferences window did not come forward focused";
  app_testing::plusOnScreen(display, tray_test::namedWindow(display, kWindowTitle));  // drawn: the list shows the address
  wayland_test::screenshot(std::string("wayland-keymap-stored-") + gui_testing::speedName(GetParam()) + ".png");
  typeThroughCompositor({"-M", "ctrl", "q", "-m", "ctrl"}, GetParam());
  run.expectQuitStoring("Ctrl+Q", typed);
}

INSTANTIATE_TEST_SUITE_P(BothSpeeds, KeysAfterKeymapChange, testing::ValuesIn(gui_testing::kSpeeds),
                         [](const auto& info) { return std::string(gui_testing::speedName(info.param)); });

}  // namespace
