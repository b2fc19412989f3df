// The "+" of the real program's preferences window as the tests find it from its pixels: the same
// spot in the window drawn key and, while another program's window has the keyboard, dimmed.
#include <gtest/gtest.h>  // before Xlib, whose None macro it would otherwise meet

#include "tests/app/FirstBootRun.h"
#include "tests/app/PreferencesPlus.h"
#include "tests/platform/framework/ServerClick.h"
#include "tests/platform/tray/TrayDisplay.h"

#include <X11/Xlib.h>

namespace {

using tray_test::waitFor;

TEST(PreferencesPlus, IsFoundInTheWindowDrawnKeyAndDimmed) {
  Display* display = tray_test::openPrivateDisplay();
  ASSERT_NE(display, nullptr);
  app_testing::FirstBootRun run;
  ASSERT_TRUE(run.start()) << "the program did not start";
  Window window = None;
  ASSERT_TRUE(waitFor([&] { return (window = tray_test::namedWindow(display, "Preferences")) != None; }, 60))
      << "the preferences window did not open";
  ASSERT_TRUE(waitFor([&] { return app_testing::drawnKey(display, window); })) << "the window was not drawn key";
  const auto key = app_testing::plusOnScreen(display, window);

  const unsigned long other = gui_testing::serverShowOtherWindow(0, 0);  // clear of the centred window
  ASSERT_TRUE(waitFor([&] { return gui_testing::serverGiveFocus(other); })) << "the other window took no keyboard";
  ASSERT_TRUE(waitFor([&] { return !app_testing::drawnKey(display, window); })) << "the window was not drawn dimmed";
  tray_test::screenshot(display, "gullrake-preferences-dimmed.png");
  EXPECT_EQ(app_testing::plusOnScreen(display, window), key);
  gui_testing::serverCloseOtherWindow(other);
  XCloseDisplay(display);
}

}  // namespace
