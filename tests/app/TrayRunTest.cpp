// The real program in a system tray on a display of its own: its icon docks, shows its tool tip,
// opens the status menu on a click, and Quit in that menu ends it.
#include <gtest/gtest.h>  // before Xlib, whose None macro it would otherwise meet

#include "platform/framework/Dictionary.h"
#include "tests/app/AppDomain.h"
#include "tests/platform/tray/TrayDisplay.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/HttpServer.h"
#include "tests/support/Sandbox.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <sys/wait.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace {

bool waitFor(const std::function<bool()>& done, double seconds = 30) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

// The program docked in a tray on a display of the test's own.
class TrayRun : public testing::Test {
 protected:
  void SetUp() override {
    if (!tray_test::onPath("trayer")) GTEST_SKIP() << "trayer is not installed";
    ASSERT_TRUE(tray_test::openTrayDisplay(display, trayer));
    app_testing::setAppPreference("ConnectivityTestURL", server.url("/online"));
    app_testing::setAppPreference("FirstBoot", false);
    configure();
    app = std::make_unique<testing_support::ChildProcess>(std::vector<std::string>{GULLRAKE_BUNDLE_DIR "/Gullrake"});
    ASSERT_EQ(app->readLine(60), "Gullrake started");
    Window root = DefaultRootWindow(display);
    ASSERT_TRUE(waitFor([&] { return (icon = tray_test::findIcon(display, root)) != None; }));
  }
  // Settings of a test's own, written before the program starts.
  virtual void configure() {}
  void TearDown() override {
    app.reset();
    trayer.reset();
    if (display != nullptr) XCloseDisplay(display);
  }

  // Clicks the icon until the status menu is up and drawn; its window, or None.
  Window openMenu() {
    Window menu = None;
    bool opened = waitFor([&] { return (menu = clickOpen()) != None; }, 30);
    if (!opened) tray_test::screenshot(display, "gullrake-status-menu-missing.png");
    return menu;
  }
  // Clicks the icon once; the menu's window once it is up, or None.
  Window clickOpen() {
    Window menu = None;
    clickIcon();
    waitFor([&] { return (menu = tray_test::tallWindow(display, 200)) != None; }, 10);
    return menu;
  }
  // A click inside the icon where it is now: a window manager started later may move the tray.
  void clickIcon() {
    const auto [x, y] = insideIcon();
    tray_test::click(display, x, y);
  }
  std::pair<int, int> insideIcon() {
    int x = 0, y = 0;
    Window child;
    XTranslateCoordinates(display, icon, DefaultRootWindow(display), 4, 4, &x, &y, &child);
    return {x, y};
  }
  // Where Quit, the last row of the menu, is once the menu is drawn (that row light) and placed.
  std::pair<int, int> quitRow(Window menu) { return drawnRow(menu, true); }
  // Where the last or the middle row of the menu is, once that row is drawn (light, right of its
  // text) and placed, in root coordinates whether or not a window manager frames the menu.
  std::pair<int, int> drawnRow(Window menu, bool last) {
    XWindowAttributes shape{};
    const Window root = DefaultRootWindow(display);
    const auto row = [&] {
      XGetWindowAttributes(display, menu, &shape);
      int x = 0, y = 0;
      Window child;
      XTranslateCoordinates(display, menu, root, 0, 0, &x, &y, &child);  // framed or not
      return std::pair{x + shape.width * 3 / 4, y + (last ? shape.height - 8 : shape.height / 2)};
    };
    const bool drawn = waitFor([&] {
      const auto [x, y] = row();
      return row() == std::pair{x, y} && tray_test::pixelAt(display, root, x, y).red > 0x80;
    }, 10);
    if (!drawn) tray_test::screenshot(display, "gullrake-status-menu-undrawn.png");
    EXPECT_TRUE(drawn) << "no light row at " << row().first << "," << row().second;
    EXPECT_GT(shape.height, 10 * 18 + 4 * 8) << "ten items and four separators";
    return row();
  }
  // The program has run its ordered shutdown and ended with status 0.
  void expectOrderedExit() {
    EXPECT_EQ(app->readLine(20), "Gullrake quit");
    auto status = app->waitForExit(20);
    ASSERT_TRUE(status.has_value()) << "the program did not end";
    ASSERT_TRUE(WIFEXITED(*status)) << *status;
    EXPECT_EQ(WEXITSTATUS(*status), 0);
  }

  testing_support::HttpServer server{R"({"/online": {"body": "<html>online</html>"}})"};
  Display* display = nullptr;
  std::unique_ptr<testing_support::ChildProcess> trayer, app;
  Window icon = None;
};

// The program with one feed of one item, whose page the server holds back until the test lets it go.
class TrayRunWithAFeed : public TrayRun {
 protected:
  void configure() override {
    std::ofstream(page) << "<rss version=\"2.0\"><channel><title>F</title><item><title>Item</title><link>" +
                               feedServer.url("/item.torrent") + "</link></item></channel></rss>";
    auto entry = std::make_shared<Dictionary>();
    entry->Value("name", "feed");
    auto feeds = std::make_shared<Dictionary>();
    feeds->Value(feedServer.url("/feed.rss"), entry);
    app_testing::setAppPreference("RSSFeeds", Variant(feeds));
    app_testing::setAppPreference("DownloadsFolder", downloads.string());
  }
  bool requested(const std::string& path) const {
    return std::ranges::any_of(feedServer.requests(), [&](const std::string& line) {
      return line.starts_with("GET\t" + path + "\t");
    });
  }

  const std::filesystem::path folder = testing_support::Sandbox::current().makeFolder("feed");
  const std::filesystem::path page = folder / "feed.rss";
  const std::filesystem::path gate = folder / "gate";
  const std::filesystem::path downloads = testing_support::Sandbox::current().makeFolder("downloads");
  testing_support::HttpServer feedServer{R"({"/feed.rss": {"file": ")" + page.string() + R"(", "hold": ")" +
                                         gate.string() + R"("}, "/item.torrent": {"body": "d4:iteme"}})"};
};

TEST_F(TrayRun, IconShowsItsTipAndMenuAndQuitEndsTheProgram) {
  // After the first connection test the tip has three lines. The pointer comes back over the icon
  // until it shows.
  EXPECT_TRUE(waitFor([&] {
    XTestFakeMotionEvent(display, -1, 10, 10, 0);
    const auto [x, y] = insideIcon();
    XTestFakeMotionEvent(display, -1, x, y, 0);
    XFlush(display);
    return waitFor([&] { return tray_test::clientPopup(display, icon, 40) != None; }, 2);
  }));
  tray_test::screenshot(display, "gullrake-tool-tip.png");

  Window menu = openMenu();
  ASSERT_NE(menu, None);
  const auto [quitX, quitY] = quitRow(menu);
  EXPECT_TRUE(waitFor([&] { return tray_test::clientPopup(display, icon, 40) == None; }, 10))
      << "the tip does not cover the open menu";
  tray_test::screenshot(display, "gullrake-status-menu.png");
  ASSERT_TRUE(tray_test::clickWhenHighlighted(display, quitX, quitY)) << "Quit was not highlighted";
  expectOrderedExit();
}

// Under the display's window manager the menu is closed each way a person closes it, and opens again
// after each.
TEST_F(TrayRun, UnderAWindowManagerEveryWayOfClosingTheMenuEndsItsTracking) {
  const auto closed = [&] { return waitFor([&] { return tray_test::tallWindow(display, 200) == None; }, 10); };
  const std::vector<std::pair<const char*, std::function<void()>>> ways = {
      {"a click on the desktop", [&] { tray_test::click(display, 300, 300); }},
      {"Escape",
       [&] {
         KeyCode escape = XKeysymToKeycode(display, XK_Escape);
         XTestFakeKeyEvent(display, escape, True, 0);
         XTestFakeKeyEvent(display, escape, False, 0);
         XFlush(display);
       }},
      {"a second click on the icon", [&] { clickIcon(); }},
  };
  Window menu = openMenu();
  for (const auto& [way, close] : ways) {
    SCOPED_TRACE(way);
    ASSERT_NE(menu, None) << "the menu did not open before " << way;
    drawnRow(menu, false);
    close();
    if (!closed()) {
      tray_test::screenshot(display, "gullrake-status-menu-left-up.png");
      FAIL() << way << " left the menu up";
    }
    menu = clickOpen();  // one click: the menu's tracking has ended
  }
  ASSERT_NE(menu, None) << "the menu did not open again";
  drawnRow(menu, false);
  ASSERT_EQ(kill(app->pid(), SIGTERM), 0);
  expectOrderedExit();
}

TEST_F(TrayRun, SigtermWithTheMenuOpenEndsTheProgramInOrder) {
  Window menu = openMenu();
  ASSERT_NE(menu, None);
  quitRow(menu);
  ASSERT_EQ(kill(app->pid(), SIGTERM), 0);
  expectOrderedExit();
}

// The menu's tracking does not hold the check up: the page that arrives while the menu is open is
// read and its item downloaded before the menu closes.
TEST_F(TrayRunWithAFeed, ACheckCompletesWhileTheStatusMenuIsOpen) {
  ASSERT_TRUE(waitFor([&] { return requested("/feed.rss"); })) << "the first check has sent its request";
  Window menu = openMenu();
  ASSERT_NE(menu, None);
  drawnRow(menu, false);
  std::ofstream(gate) << "answer now";
  EXPECT_TRUE(waitFor([&] { return std::filesystem::exists(downloads / "Item.torrent"); })) << "the item was downloaded";
  EXPECT_TRUE(requested("/item.torrent"));
  tray_test::screenshot(display, "gullrake-status-menu-during-check.png");
  EXPECT_NE(tray_test::tallWindow(display, 200), None) << "while the menu stayed open";
  ASSERT_EQ(kill(app->pid(), SIGTERM), 0);
  expectOrderedExit();
}

TEST_F(TrayRunWithAFeed, SigtermDuringACheckEndsTheProgramInOrder) {
  ASSERT_TRUE(waitFor([&] { return requested("/feed.rss"); })) << "the first check waits for its page";
  ASSERT_EQ(kill(app->pid(), SIGTERM), 0);
  expectOrderedExit();
}

}  // namespace
