// The real program in a system tray on a display of its own: its icon docks, shows its tool tip,
// opens the status menu on a click, and Quit in that menu ends it.
#include <gtest/gtest.h>  // before Xlib, whose None macro it would otherwise meet

#include "tests/app/AppDomain.h"
#include "tests/support/PrivateDisplay.h"
#include "tests/platform/tray/TrayDisplay.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/HttpServer.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <sys/wait.h>

#include <chrono>
#include <functional>
#include <thread>

namespace {

bool waitFor(const std::function<bool()>& done, double seconds = 30) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

TEST(TrayRun, IconShowsItsTipAndMenuAndQuitEndsTheProgram) {
  if (!tray_test::onPath("trayer")) GTEST_SKIP() << "trayer is not installed";
  unsetenv("GULLRAKE_STATUS_BAR");
  testing_support::usePrivateDisplay();
  Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr);
  auto trayer = tray_test::startTrayer(display);
  ASSERT_NE(trayer, nullptr);
  testing_support::HttpServer server{R"({"/online": {"body": "<html>online</html>"}})"};
  app_testing::setAppPreference("ConnectivityTestURL", server.url("/online"));
  app_testing::setAppPreference("FirstBoot", false);

  testing_support::ChildProcess app({GULLRAKE_BUNDLE_DIR "/Gullrake"});
  EXPECT_EQ(app.readLine(60), "Gullrake started");
  Window root = DefaultRootWindow(display);
  Window icon = None;
  ASSERT_TRUE(waitFor([&] { return (icon = tray_test::findIcon(display, root)) != None; }));
  int iconX = 0, iconY = 0;
  Window child;
  XTranslateCoordinates(display, icon, root, 0, 0, &iconX, &iconY, &child);

  // After the first connection test the tip has three lines. The pointer comes back over the icon
  // until it shows.
  EXPECT_TRUE(waitFor([&] {
    XTestFakeMotionEvent(display, -1, 10, 10, 0);
    XTestFakeMotionEvent(display, -1, iconX + 4, iconY + 4, 0);
    XFlush(display);
    return waitFor([&] { return tray_test::clientPopup(display, icon, 40) != None; }, 2);
  }));
  tray_test::screenshot(display, "gullrake-tool-tip.png");

  Window menu = None;
  bool opened = waitFor([&] {
    tray_test::click(display, iconX + 4, iconY + 4);
    return waitFor([&] { return (menu = tray_test::tallWindow(display, 200)) != None; }, 2);
  }, 10);
  if (!opened) tray_test::screenshot(display, "gullrake-status-menu-missing.png");
  ASSERT_TRUE(opened);
  // Quit is the last row; the menu is drawn once that row is light, and placed once it stays put.
  XWindowAttributes menuShape{};
  const auto quitRow = [&] {
    XGetWindowAttributes(display, menu, &menuShape);
    return std::pair{menuShape.x + menuShape.width / 2, menuShape.y + menuShape.height - 8};
  };
  EXPECT_TRUE(waitFor([&] {
    const auto [x, y] = quitRow();
    return quitRow() == std::pair{x, y} && tray_test::pixelAt(display, DefaultRootWindow(display), x, y).red > 0x80;
  }));
  tray_test::screenshot(display, "gullrake-status-menu.png");
  EXPECT_GT(menuShape.height, 14 * 18) << "fourteen rows";
  const auto [quitX, quitY] = quitRow();
  ASSERT_TRUE(tray_test::clickWhenHighlighted(display, quitX, quitY)) << "Quit was not highlighted";
  auto status = app.waitForExit(20);
  ASSERT_TRUE(status.has_value()) << "Quit did not end the program";
  ASSERT_TRUE(WIFEXITED(*status)) << *status;
  EXPECT_EQ(WEXITSTATUS(*status), 0);
  XCloseDisplay(display);
}

}  // namespace
