// The real program's first click, as it starts for the first time and shows its preferences: a
// click on "+" whose release comes with its press (as xdotool, remote desktops and tap-to-click send
// it) adds a row as a held one does, without starting a GNUstep daemon and waiting for it (the
// program has started them), and SIGTERM then ends the program in order. Its icon is on the
// desktop's status notifier host meanwhile.
#include <gtest/gtest.h>  // before Xlib, whose None macro it would otherwise meet

#include "platform/framework/runtime/Dictionary.h"
#include "tests/app/AppDomain.h"
#include "tests/app/DesktopTray.h"
#include "tests/app/FirstBootRun.h"
#include "tests/app/PreferencesPlus.h"
#include "tests/platform/framework/ServerClick.h"
#include "tests/platform/tray/TrayDisplay.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Daemons.h"
#include "tests/support/HttpServer.h"
#include "tests/support/Sandbox.h"

#include <X11/Xlib.h>
#include <signal.h>
#include <sys/wait.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* kWindowTitle = "Preferences";
constexpr const char* kTyped = "https://first.example/feed";

class FirstClick : public app_testing::OnTheDesktop<testing::TestWithParam<gui_testing::Speed>> {
 protected:
  void SetUp() override {
    OnTheDesktop::SetUp();
    if (HasFatalFailure()) return;
    app_testing::setAppPreference("ConnectivityTestURL", server.url("/online"));
    app_testing::setAppPreference("FirstBoot", true);
    app_testing::setAppPreference("TUCheckForUpdatesAtStartUp", false);
    app_testing::setAppPreference("RSSFeeds", Variant(std::make_shared<Dictionary>()));  // the list starts empty
    app = std::make_unique<testing_support::ChildProcess>(std::vector<std::string>{GULLRAKE_BUNDLE_DIR "/Gullrake"});
    ASSERT_EQ(app->readLine(60), "Gullrake started");
    ASSERT_TRUE(tray_test::waitFor([&] { return (window = tray_test::namedWindow(display, kWindowTitle)) != None; }, 60))
        << "the preferences window did not open";
  }
  void TearDown() override { app.reset(); }

  testing_support::HttpServer server{R"({"/online": {"body": "<html>online</html>"}})"};
  std::unique_ptr<testing_support::ChildProcess> app;
  Window window = None;
};

// The one click adds an empty row whose address is being edited; what is typed there is stored,
// and SIGTERM ends the program as Quit does, writing the settings.
TEST_P(FirstClick, OnPlusAddsARowAndSigtermThenEndsTheProgram) {
  // The program brings the window to the front; a click on a window that is not yet key only
  // makes it key.
  ASSERT_TRUE(tray_test::waitFor([&] { return gui_testing::serverFocusWindow() == window; }, 30))
      << "the window did not take the keyboard";
  const auto [x, y] = app_testing::plusOnScreen(display, window);
  const Window root = DefaultRootWindow(display);
  const auto firstRow = [&] { return tray_test::pixelsIn(display, root, x, y - app_testing::kFirstRowAbove, 400, 8); };
  const auto empty = firstRow();
  ASSERT_FALSE(empty.empty());
  // The daemons the click would start and wait for run already, started by the program: their
  // names resolve and their processes stay the same at two looks in a row.
  const auto& sandbox = testing_support::Sandbox::current();
  const auto daemons = [&] { return std::pair{sandbox.processes("gdnc"), sandbox.processes("gpbs")}; };
  auto running = daemons();
  ASSERT_TRUE(tray_test::waitFor([&] {
    auto now = daemons();
    const bool same = now == running;
    running = std::move(now);
    return same && testing_support::daemonRegistered("GDNCServer") &&
           testing_support::daemonRegistered("GNUstepGSPasteboardServer");
  }, 30)) << "the program did not start the pasteboard server and the notification daemon";
  gui_testing::serverClick(x, y, 1, GetParam());
  ASSERT_TRUE(tray_test::waitFor([&] { return firstRow() != empty; }, 30)) << "the click added no row ";
  EXPECT_EQ(daemons(), running) << "the click started a daemon";
  tray_test::screenshot(display, std::string("gullrake-first-click-") + gui_testing::speedName(GetParam()) + ".png");
  gui_testing::serverType(std::string(kTyped).append("\r"), GetParam());
  // Closing the window comes after the keys: the row is stored in the program's settings then.
  gui_testing::serverKeys({"Control_L", "w"});
  ASSERT_TRUE(tray_test::waitFor([&] { return tray_test::namedWindow(display, kWindowTitle) == None; }, 30))
      << "the window did not close";
  ASSERT_EQ(kill(app->pid(), SIGTERM), 0);
  EXPECT_EQ(app->readLine(20), "Gullrake quit");
  const auto status = app->waitForExit(20);
  ASSERT_TRUE(status.has_value()) << "the program did not end";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "status " << *status;
  EXPECT_EQ(app_testing::storedFeeds(), std::vector<std::string>{kTyped})
      << "the click added no row, or the row lost what was typed";
}

INSTANTIATE_TEST_SUITE_P(BothSpeeds, FirstClick, testing::ValuesIn(gui_testing::kSpeeds),
                         [](const auto& info) { return std::string(gui_testing::speedName(info.param)); });

}  // namespace
