// The real program in a Wayland session (sway with Xwayland, waybar's tray on the session bus),
// driven by the compositor's own pointer: after the program brings its feed reader forward itself
// while the compositor has its preferences window active, a click on a title bar makes that window
// key (the compositor's active window and the X input focus agree), and a press on Browse opens the
// folder chooser, at both speeds.
#include <gtest/gtest.h>  // before Xlib, whose None macro it would otherwise meet

#include "tests/app/AppDomain.h"
#include "tests/app/PreferencesPlus.h"
#include "tests/platform/tray/TrayDisplay.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Daemons.h"
#include "tests/support/HttpServer.h"
#include "tests/wayland/WaylandSession.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace {

using tray_test::waitFor;

// The first line a command writes, "" when it writes none.
std::string firstLine(const std::vector<std::string>& command) {
  testing_support::ChildProcess run(command);
  try {
    return run.readLine(20);
  } catch (const std::exception&) {
    return "";
  }
}

::Window activeWindow(Display* display) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  ::Window named = None;
  if (XGetWindowProperty(display, DefaultRootWindow(display), XInternAtom(display, "_NET_ACTIVE_WINDOW", False), 0, 1,
                         False, XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
      data != nullptr) {
    if (count == 1) named = *reinterpret_cast<unsigned long*>(data);
    XFree(data);
  }
  return named;
}

::Window inputFocus(Display* display) {
  ::Window focused = None;
  int revert = 0;
  XGetInputFocus(display, &focused, &revert);
  return focused;
}

std::string gdbus(const std::string& destination, const std::string& path, const std::vector<std::string>& method) {
  std::vector<std::string> command{"gdbus", "call", "--session", "--dest", destination, "--object-path", path,
                                   "--method", method.front(), "--"};
  command.insert(command.end(), method.begin() + 1, method.end());
  return firstLine(command);
}

using wayland_test::Pixel;

class CompositorFocus : public testing::TestWithParam<gui_testing::Speed> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(wayland_test::inSession()) << "run in scripts/with-wayland";
    display = tray_test::openDisplay();
    ASSERT_NE(display, nullptr);
    bar = std::make_unique<wayland_test::Waybar>(Pixel{0x22, 0x22, 0x22});
    ASSERT_FALSE(HasFailure());
    app_testing::setAppPreference("ConnectivityTestURL", server.url("/online"));
    app_testing::setAppPreference("FirstBoot", true);
    app_testing::setAppPreference("TUCheckForUpdatesAtStartUp", false);
    app = std::make_unique<testing_support::ChildProcess>(std::vector<std::string>{GULLRAKE_BUNDLE_DIR "/Gullrake"});
    ASSERT_EQ(app->readLine(60), "Gullrake started");
    ASSERT_TRUE(waitFor([&] { return bar->items().size() == 1; })) << "the icon did not reach the host";
    ASSERT_TRUE(waitFor([&] { return (preferences = tray_test::namedWindow(display, "Preferences")) != None; }, 60));
    ASSERT_TRUE(waitFor([&] { return activeWindow(display) == preferences; })) << "the compositor did not focus it";
  }
  void TearDown() override {
    app.reset();
    bar.reset();
    if (display != nullptr) XCloseDisplay(display);
  }

  // Chooses Feed Reader in the program's status menu, as the bar does when it is clicked there.
  void chooseFeedReader() {
    const auto items = bar->items();
    ASSERT_EQ(items.size(), 1U) << "the host lists no one item of the program";
    std::smatch item, menu, entry;
    ASSERT_TRUE(std::regex_search(items.front(), item, std::regex("([^/]+)(/.*)"))) << items.front();
    const std::string owner = item[1];
    const std::string reply =
        gdbus(owner, item[2], {"org.freedesktop.DBus.Properties.Get", "org.kde.StatusNotifierItem", "Menu"});
    ASSERT_TRUE(std::regex_search(reply, menu, std::regex("objectpath '([^']+)'"))) << reply;
    const std::string layout = gdbus(owner, menu[1], {"com.canonical.dbusmenu.GetLayout", "0", "-1", "[]"});
    ASSERT_TRUE(std::regex_search(layout, entry, std::regex(R"(\((\d+), \{[^}]*'label': <'Feed Reader'>)"))) << layout;
    gdbus(owner, menu[1], {"com.canonical.dbusmenu.Event", entry[1], "clicked", "<0>", "0"});
  }

  // Where the compositor draws the title bar of `window`, titled `title`, once it shows the window
  // where the X server has it (its layout settled): above the window.
  std::pair<int, int> titleBar(::Window window, const std::string& title) {
    int left = 0, top = 0;
    EXPECT_TRUE(waitFor([&] {
      ::Window child;
      XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &left, &top, &child);
      const auto laid = wayland_test::window(title);
      return laid.found && laid.x <= left && left < laid.x + laid.width && laid.y <= top && top < laid.y + laid.height;
    })) << "the compositor did not lay out " << title;
    return {left + 200, top - 10};
  }

  testing_support::Daemons bus{testing_support::Daemon::SessionBus};
  testing_support::HttpServer server{R"({"/online": {"body": "<html>online</html>"}})"};
  Display* display = nullptr;
  std::unique_ptr<wayland_test::Waybar> bar;
  std::unique_ptr<testing_support::ChildProcess> app;
  ::Window preferences = None;
};

TEST_P(CompositorFocus, TitleBarMakesTheWindowKeyAndBrowseOpensTheChooser) {
  const auto speed = GetParam();
  const auto keyAndActive = [&](::Window window) {
    return waitFor([&] { return activeWindow(display) == window && inputFocus(display) == window; });
  };
  const auto state = [&] {
    return "the compositor has " + std::to_string(activeWindow(display)) + " active, the keyboard is at " +
           std::to_string(inputFocus(display));
  };
  ::Window history = None;
  chooseFeedReader();
  ASSERT_TRUE(waitFor([&] { return (history = tray_test::namedWindow(display, "History")) != None; }));
  titleBar(history, "History");
  const auto [preferencesX, preferencesY] = titleBar(preferences, "Preferences");
  // The feed reader is made key by the compositor's own focus: where sway lays a new window out is
  // its choice, at times with the title bar under the bar.
  wayland_test::focusWindow(wayland_test::window("History").id);
  ASSERT_TRUE(keyAndActive(history)) << "the compositor's focus on the feed reader: " << state();
  wayland_test::click(preferencesX, preferencesY, speed);
  ASSERT_TRUE(keyAndActive(preferences)) << "a click on the preferences' title bar: " << state();
  // The program brings its open feed reader forward while the compositor keeps the preferences active.
  chooseFeedReader();
  wayland_test::click(preferencesX, preferencesY, speed);
  EXPECT_TRUE(keyAndActive(preferences)) << "the preferences window is not key after a click on its title bar: "
                                         << state() << " (the feed reader is " << history << ")";
  wayland_test::screenshot(std::string("gullrake-compositor-focus-") + gui_testing::speedName(speed) + ".png");
  const auto [plusX, plusY] = app_testing::plusOnScreen(display, preferences);
  wayland_test::click(plusX + 410, plusY + 34, speed);  // Browse, right of the folder's name
  EXPECT_TRUE(waitFor([] {
    return !wayland_test::window("Preferences").focused && !wayland_test::window("History").focused;
  })) << "Browse opened no chooser";
  wayland_test::screenshot(std::string("gullrake-compositor-browse-") + gui_testing::speedName(speed) + ".png");
}

INSTANTIATE_TEST_SUITE_P(BothSpeeds, CompositorFocus, testing::ValuesIn(gui_testing::kSpeeds),
                         [](const auto& info) { return std::string(gui_testing::speedName(info.param)); });

}  // namespace
