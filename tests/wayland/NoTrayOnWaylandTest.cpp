// The real program in a Wayland session where nothing hosts status items (no tray at all, as
// under a compositor without a bar): the user is told once, and starting the program again, or
// choosing that notification, brings its preferences window forward, focused by the compositor.
#include "platform/framework/xml/JSONItem.h"
#include "tests/app/AppDomain.h"
#include "tests/app/ProgramRuns.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Daemons.h"
#include "tests/support/HttpServer.h"
#include "tests/support/NotificationServer.h"
#include "tests/wayland/WaylandSession.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using tray_test::waitFor;

constexpr const char* kWindowTitle = "Preferences";

class NoTrayOnWayland : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(wayland_test::inSession()) << "run in scripts/with-wayland";
    app_testing::setQuietStart(server.url("/online"));
    app = std::make_unique<testing_support::ChildProcess>(std::vector<std::string>{GULLRAKE_BUNDLE_DIR "/Gullrake"});
    ASSERT_EQ(app->readLine(60), "Gullrake started");
    told = notifications.nextCall();
  }
  void TearDown() override {
    if (app == nullptr) return;
    kill(app->pid(), SIGTERM);
    EXPECT_EQ(app->readLine(20), "Gullrake quit");
    EXPECT_EQ(app->waitForExit(20), std::optional<int>(0));
  }

  // The preferences window once sway shows it focused, looked at as `screenshot`, then closed with
  // the compositor's close.
  void preferencesInFront(const std::string& screenshot) {
    wayland_test::Managed shown;
    EXPECT_TRUE(waitFor([&] { return (shown = wayland_test::window(kWindowTitle)).focused; }, 60))
        << (shown.found ? "the preferences window is not focused" : "the preferences window did not open");
    wayland_test::screenshot(screenshot);
    if (!shown.found) return;
    wayland_test::closeWindow(shown.id);
    EXPECT_TRUE(waitFor([&] { return !wayland_test::window(kWindowTitle).found; }, 30))
        << "the preferences window did not close";
  }

  const app_testing::ProgramRuns runs;
  testing_support::HttpServer server{R"({"/online": {"body": "<html>online</html>"}})"};
  testing_support::Daemons bus{testing_support::Daemon::SessionBus};
  testing_support::NotificationServer notifications;
  std::unique_ptr<testing_support::ChildProcess> app;
  std::shared_ptr<JSONItem> told;  // the notification that no tray shows the icon
};

TEST_F(NoTrayOnWayland, StartingItAgainAndTheNotificationBringThePreferencesForward) {
  ASSERT_EQ(told->Value("summary").StringValue(), "No tray found");
  EXPECT_EQ(testing_support::NotificationServer::actionsOf(*told), (std::vector<std::string>{"default", "Open"}));
  EXPECT_FALSE(wayland_test::window(kWindowTitle).found) << "a window open before one was asked for";

  // Twice: the second start also finds the window it brought forward closed.
  for (int start = 1; start <= 2; ++start) {
    SCOPED_TRACE(start);
    testing_support::ChildProcess again({GULLRAKE_BUNDLE_DIR "/Gullrake"});
    EXPECT_EQ(again.readLine(60), "Gullrake is running already: it brings its preferences window forward");
    EXPECT_EQ(again.waitForExit(30), std::optional<int>(0));
    preferencesInFront("wayland-no-tray-started-again-" + std::to_string(start) + ".png");
  }

  notifications.invoke(static_cast<unsigned>(told->Value("id").IntegerValue()), "default");
  preferencesInFront("wayland-no-tray-notification-chosen.png");
}

}  // namespace
