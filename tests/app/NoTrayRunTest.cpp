// The real program where neither a status notifier host nor an X11 tray runs, on a display and a
// session bus of the test's own: the user is told once, and starting the program again, or choosing
// that notification, brings its preferences window forward.
#include <gtest/gtest.h>  // before Xlib, whose None macro it would otherwise meet

#include "platform/framework/xml/JSONItem.h"
#include "tests/app/AppDomain.h"
#include "tests/app/ProgramRuns.h"
#include "tests/platform/framework/ServerClick.h"
#include "tests/platform/tray/TrayDisplay.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Daemons.h"
#include "tests/support/HttpServer.h"
#include "tests/support/NotificationServer.h"

#include <X11/Xlib.h>
#include <signal.h>
#include <sys/wait.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using tray_test::waitFor;

constexpr const char* kWindowTitle = "Preferences";

class NoTrayRun : public testing::Test {
 protected:
  void SetUp() override {
    display = tray_test::openPrivateDisplay();
    ASSERT_NE(display, nullptr);
    app_testing::setQuietStart(server.url("/online"));
    app = std::make_unique<testing_support::ChildProcess>(std::vector<std::string>{GULLRAKE_BUNDLE_DIR "/Gullrake"});
    ASSERT_EQ(app->readLine(60), "Gullrake started");
    told = notifications.nextCall();
  }
  void TearDown() override {
    if (app != nullptr) {
      kill(app->pid(), SIGTERM);
      EXPECT_EQ(app->readLine(20), "Gullrake quit");
      EXPECT_EQ(app->waitForExit(20), std::optional<int>(0));
      app.reset();
    }
    if (display != nullptr) XCloseDisplay(display);
  }

  // The preferences window once it is on the screen and has the keyboard, looked at as `screenshot`.
  Window preferencesInFront(const std::string& screenshot) {
    Window window = None;
    EXPECT_TRUE(waitFor([&] { return (window = tray_test::namedWindow(display, kWindowTitle)) != None; }, 60))
        << "the preferences window did not open";
    EXPECT_TRUE(waitFor([&] { return window != None && gui_testing::serverFocusWindow() == window; }, 30))
        << "the preferences window did not take the keyboard";
    // Drawn: the bottom of the window in the light window colour.
    EXPECT_TRUE(waitFor([&] {
      XWindowAttributes shape{};
      return XGetWindowAttributes(display, window, &shape) &&
             tray_test::pixelAt(display, window, shape.width / 2, shape.height - 8).red > 0x80;
    }, 30)) << "the preferences window was not drawn";
    tray_test::screenshot(display, screenshot);
    return window;
  }
  // Closes the preferences window as the user does, with its shortcut.
  void closePreferences() {
    gui_testing::serverKeys({"Control_L", "w"});
    EXPECT_TRUE(waitFor([&] { return tray_test::namedWindow(display, kWindowTitle) == None; }, 30))
        << "the preferences window did not close";
  }

  const app_testing::ProgramRuns runs;
  testing_support::HttpServer server{R"({"/online": {"body": "<html>online</html>"}})"};
  testing_support::Daemons bus{testing_support::Daemon::SessionBus};
  testing_support::NotificationServer notifications;
  Display* display = nullptr;
  std::unique_ptr<testing_support::ChildProcess> app;
  std::shared_ptr<JSONItem> told;  // the notification that no tray shows the icon
};

TEST_F(NoTrayRun, StartingItAgainAndTheNotificationBringThePreferencesForward) {
  ASSERT_EQ(told->Value("summary").StringValue(), "No tray found");
  EXPECT_EQ(testing_support::NotificationServer::actionsOf(*told), (std::vector<std::string>{"default", "Open"}));
  EXPECT_EQ(tray_test::namedWindow(display, kWindowTitle), None) << "a window open before one was asked for";

  // Twice: the second start also finds the window it brought forward closed.
  for (int start = 1; start <= 2; ++start) {
    SCOPED_TRACE(start);
    testing_support::ChildProcess again({GULLRAKE_BUNDLE_DIR "/Gullrake"});
    EXPECT_EQ(again.readLine(60), "Gullrake is running already: it brings its preferences window forward");
    EXPECT_EQ(again.waitForExit(30), std::optional<int>(0));
    preferencesInFront("no-tray-started-again-" + std::to_string(start) + ".png");
    closePreferences();
  }

  notifications.invoke(static_cast<unsigned>(told->Value("id").IntegerValue()), "default");
  preferencesInFront("no-tray-notification-chosen.png");
  closePreferences();
}

}  // namespace
