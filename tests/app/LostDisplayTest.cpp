// The real program on an X server of its own that goes away (the session ended, the server crashed):
// the program ends at once, saying so on its standard error, with a failing status, whatever it was
// doing; SIGTERM ends it too while it is stuck.
#include <gtest/gtest.h>  // before Xlib, whose None macro it would otherwise meet

#include "platform/framework/runtime/Dictionary.h"
#include "tests/app/AppDomain.h"
#include "tests/app/OwnXServer.h"
#include "tests/app/PreferencesPlus.h"
#include "tests/app/ProgramRuns.h"
#include "tests/platform/tray/TrayDisplay.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Daemons.h"
#include "tests/support/HttpServer.h"
#include "tests/support/NotificationServer.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <signal.h>
#include <sys/wait.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Within this the program has ended after its display went; a hang fails the test here.
constexpr double kEndsWithin = 30;

// Windows the test looks at come and go (the program's own as it starts): a request about one that
// has gone fails, and the test goes on (Xlib's own handler would end the process).
int ignoreError(Display*, XErrorEvent*) { return 0; }

class LostDisplay : public testing::Test {
 protected:
  void SetUp() override {
    previousErrorHandler = XSetErrorHandler(ignoreError);
    display = XOpenDisplay(name.c_str());
    ASSERT_NE(display, nullptr) << "the program's X server " << name << " did not come up";
    startDesktop();
    if (HasFatalFailure() || IsSkipped()) return;
    app_testing::setAppPreference("ConnectivityTestURL", server.url("/online"));
    app_testing::setAppPreference("FirstBoot", true);
    app_testing::setAppPreference("TUCheckForUpdatesAtStartUp", false);
    app_testing::setAppPreference("RSSFeeds", Variant(std::make_shared<Dictionary>()));
    // Its standard error comes with its output, in order.
    program = std::make_unique<testing_support::ChildProcess>(
        std::vector<std::string>{"sh", "-c", "exec \"$0\" 2>&1", GULLRAKE_BUNDLE_DIR "/Gullrake"});
    ASSERT_EQ(program->readLine(60), "Gullrake started");
    ASSERT_TRUE(tray_test::waitFor([&] { return tray_test::namedWindow(display, "Preferences") != None; }, 60))
        << "the preferences window did not open";
  }
  // What the desktop shows before the program starts.
  virtual void startDesktop() {}
  void TearDown() override {
    program.reset();
    desktop.reset();
    if (display != nullptr) XCloseDisplay(display);
    XSetErrorHandler(previousErrorHandler);
  }

  // Ends the program's X server, as a session's end does.
  void loseTheDisplay() {
    XCloseDisplay(std::exchange(display, nullptr));
    xserver.end();
  }

  // Types keys (X keysym names) into the program's display, each pressed and released.
  void type(const std::vector<std::string>& keys) {
    for (const std::string& key : keys)
      for (Bool down : {True, False})
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, XStringToKeysym(key.c_str())), down, 0);
    XFlush(display);
  }

  // Adds a feed row in the preferences window and gives it what is not a web address: the program
  // tells so in a modal box, which is up once this returns.
  void showAModalBox() {
    const Window preferences = tray_test::namedWindow(display, "Preferences");
    ASSERT_TRUE(app_testing::addRowWith(display, preferences, tray_test::click)) << "the click added no row";
    type({"x", "Return"});
    // With the keyboard, and drawn: its corner in the light window colour, where the screen is black.
    ASSERT_TRUE(tray_test::waitFor([&] {
      const Window box = tray_test::namedWindow(display, "Information");
      Window focus = None;
      int revert = 0;
      if (box != None) XGetInputFocus(display, &focus, &revert);
      return box != None && focus == box && tray_test::pixelAt(display, box, 4, 4).red > 0x80;
    })) << "no box came up";
  }

  // Expects the program to end within `seconds` with a failing status, having said `line`.
  void expectEndedSaying(const std::string& line, double seconds = kEndsWithin) {
    bool told = false;
    std::string said;
    try {
      for (;;) {
        const std::string next = program->readLine(static_cast<int>(seconds));
        said += next + "\n";
        if (next.find(line) != std::string::npos) told = true;
      }
    } catch (const std::runtime_error& end) {
      said += end.what();
    }
    const std::optional<int> status = program->waitForExit(seconds);
    ASSERT_TRUE(status.has_value()) << "still running after " << seconds << " s:\n" << said << program->stacks();
    EXPECT_TRUE(told) << "it did not say \"" << line << "\":\n" << said;
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) != 0) << "status " << *status << "\n" << said;
  }
  void expectEndedSayingSo() { expectEndedSaying("Gullrake lost its display " + name); }

  const app_testing::ProgramRuns runs;
  testing_support::HttpServer server{R"({"/online": {"body": "<html>online</html>"}})"};
  testing_support::Daemons bus{testing_support::Daemon::SessionBus};
  testing_support::NotificationServer notifications;
  app_testing::OwnXServer xserver;
  const std::string& name = xserver.name();
  Display* display = nullptr;
  XErrorHandler previousErrorHandler = nullptr;
  std::unique_ptr<testing_support::ChildProcess> desktop;
  std::unique_ptr<testing_support::ChildProcess> program;
};

TEST_F(LostDisplay, WithAWindowOpenEndsTheProgram) {
  loseTheDisplay();
  expectEndedSayingSo();
}

TEST_F(LostDisplay, WithAModalBoxUpEndsTheProgram) {
  showAModalBox();
  tray_test::screenshot(display, "gullrake-lost-display-box.png");
  loseTheDisplay();
  expectEndedSayingSo();
}

// Docked in an X11 tray, the program talks to the display on a connection of the tray's own too.
class LostDisplayDocked : public LostDisplay {
 protected:
  void startDesktop() override {
    if (!tray_test::onPath("trayer")) GTEST_SKIP() << "trayer is not installed";
    desktop = tray_test::startTrayer(display);
    ASSERT_NE(desktop, nullptr);
  }
};

TEST_F(LostDisplayDocked, WithItsIconInTheTrayEndsTheProgram) {
  ASSERT_TRUE(tray_test::waitFor([&] { return tray_test::findIcon(display, DefaultRootWindow(display)) != None; }))
      << "the program did not dock";
  loseTheDisplay();
  expectEndedSayingSo();
}

// A display server that stops answering (frozen, its machine suspended) holds the program's quit in
// its first call that waits for an answer: SIGTERM still ends the program, within its bound.
TEST_F(LostDisplay, SigtermEndsTheProgramWhileItsDisplayDoesNotAnswer) {
  XCloseDisplay(std::exchange(display, nullptr));
  ASSERT_EQ(kill(xserver.pid(), SIGSTOP), 0);
  ASSERT_EQ(kill(program->pid(), SIGTERM), 0);
  expectEndedSaying("Gullrake did not end in time after a signal asked it to quit", 60);
}

}  // namespace
