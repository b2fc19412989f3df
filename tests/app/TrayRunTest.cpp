// The real program in a system tray on a display of its own: its icon docks, shows its tool tip,
// opens the status menu on a click, and Quit in that menu ends it.
#include <gtest/gtest.h>  // before Xlib, whose None macro it would otherwise meet

#include "app/XMLDictionary.h"
#include "platform/framework/Dictionary.h"
#include "platform/framework/FolderItem.h"
#include "tests/app/AppDomain.h"
#include "tests/app/ProgramRuns.h"
#include "tests/platform/tray/TrayDisplay.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/HttpServer.h"
#include "tests/support/Sandbox.h"
#include "tests/support/ScratchFolder.h"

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
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace {

using tray_test::waitFor;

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
  // Where row `index` of the menu's fourteen is once the menu is drawn and placed: they lie below the
  // menu's title, all of one height.
  std::pair<int, int> rowOf(Window menu, int index) {
    quitRow(menu);  // drawn and placed
    XWindowAttributes shape{};
    XGetWindowAttributes(display, menu, &shape);
    const Window root = DefaultRootWindow(display);
    int x = 0, y = 0;
    Window child;
    XTranslateCoordinates(display, menu, root, 0, 0, &x, &y, &child);
    x += shape.width * 3 / 4;
    const auto column = tray_test::pixelsIn(display, root, x, y, 1, shape.height);
    const auto light = [&](std::size_t at) { return at < column.size() && column[at].red > 0x80; };
    std::size_t top = 0;  // the first row starts where the light runs on, below the title's frame
    while (top < column.size() && !(light(top) && light(top + 1) && light(top + 2) && light(top + 3))) ++top;
    const double row = static_cast<double>(shape.height - static_cast<int>(top)) / 14;
    return {x, y + static_cast<int>(top + (index + 0.5) * row)};
  }
  // Moves the pointer to (x, y) of the root window; whether the row there lit up.
  bool pointAt(int x, int y) {
    const Window root = DefaultRootWindow(display);
    const auto unlit = tray_test::pixelAt(display, root, x, y);
    XTestFakeMotionEvent(display, -1, x, y, 0);
    XFlush(display);
    return waitFor([&] { return !(tray_test::pixelAt(display, root, x, y) == unlit); }, 10);
  }
  long connectivityTests() const {
    return std::ranges::count_if(server.requests(), [](const std::string& line) { return line.starts_with("GET\t/online\t"); });
  }
  // The program has run its ordered shutdown and ended with status 0.
  void expectOrderedExit() {
    EXPECT_EQ(app->readLine(20), "Gullrake quit");
    auto status = app->waitForExit(20);
    ASSERT_TRUE(status.has_value()) << "the program did not end";
    ASSERT_TRUE(WIFEXITED(*status)) << *status;
    EXPECT_EQ(WEXITSTATUS(*status), 0);
  }

  const app_testing::ProgramRuns runs;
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
  bool requested(const std::string& path) const { return requests(path) > 0; }
  long requests(const std::string& path) const {
    return std::ranges::count_if(feedServer.requests(),
                                 [&](const std::string& line) { return line.starts_with("GET\t" + path + "\t"); });
  }

  const testing_support::ScratchFolder folder{"feed"};
  const std::filesystem::path page = folder.path() / "feed.rss";
  const std::filesystem::path gate = folder.path() / "gate";
  const std::filesystem::path& downloads = runs.downloads();
  testing_support::HttpServer feedServer{R"({"/feed.rss": {"file": ")" + page.string() + R"(", "hold": ")" +
                                         gate.string() + R"("}, "/item.torrent": {"body": "d4:iteme"},
                                         "/broken.torrent": {"status": 404, "body": "gone"}})"};
};

// The feed has a second item whose download always fails.
class TrayRunWithAFailingItem : public TrayRunWithAFeed {
 protected:
  void configure() override {
    TrayRunWithAFeed::configure();
    std::ofstream(page) << "<rss version=\"2.0\"><channel><title>F</title><item><title>Item</title><link>" +
                               feedServer.url("/item.torrent") + "</link></item><item><title>Broken</title><link>" +
                               feedServer.url("/broken.torrent") + "</link></item></channel></rss>";
  }
  // The failed tries the history records for the failing item; 0 before it has one.
  int failedTries() const {
    const auto folder = testing_support::Sandbox::current().dataHome() / "Gullrake/History";
    if (!std::filesystem::is_directory(folder)) return 0;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
      auto history = std::make_shared<Dictionary>();
      if (!XMLDictionary::LoadXML(history, FolderItem(file.path()))) continue;
      for (const auto& key : history->Keys())
        if (auto entry = history->Value(key).As<Dictionary>(); entry && entry->HasKey("failures"))
          return static_cast<int>(entry->Value("failures").IntegerValue());
    }
    return 0;
  }
  // The icon's pixels once it is drawn: more than one colour, the same at two looks in a row.
  std::vector<tray_test::Pixel> iconPixels() {
    XWindowAttributes shape{};
    XGetWindowAttributes(display, icon, &shape);
    const auto look = [&] { return tray_test::pixelsIn(display, icon, 0, 0, shape.width, shape.height); };
    std::vector<tray_test::Pixel> seen;
    waitFor([&] {
      auto last = std::exchange(seen, look());
      return seen == last && std::ranges::any_of(seen, [&](const tray_test::Pixel& p) { return p != seen.front(); });
    });
    return seen;
  }
  // Opens the menu and chooses row `index` of its fourteen.
  void choose(int index) {
    Window menu = openMenu();
    ASSERT_NE(menu, None);
    const auto [x, y] = rowOf(menu, index);
    ASSERT_TRUE(tray_test::clickWhenHighlighted(display, x, y)) << "row " << index << " was not highlighted";
    ASSERT_TRUE(waitFor([&] { return tray_test::tallWindow(display, 200) == None; })) << "the menu stays";
  }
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
// With its icon in the tray, the status menu is the way in: a second start says the program runs
// already and brings no window forward.
TEST_F(TrayRun, ASecondStartLeavesTheWayInToTheTray) {
  testing_support::ChildProcess again({GULLRAKE_BUNDLE_DIR "/Gullrake"});
  EXPECT_EQ(again.readLine(60), "Gullrake is running already: this one quits without checking the feeds");
  EXPECT_EQ(again.waitForExit(30), std::optional<int>(0));
  EXPECT_EQ(tray_test::namedWindow(display, "Preferences"), None);
}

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

// Escape closes the menu choosing nothing, also with the pointer on a row: the program runs on
// though that row is Quit.
TEST_F(TrayRun, EscapeWithThePointerOnQuitChoosesNothing) {
  Window menu = openMenu();
  ASSERT_NE(menu, None);
  const auto [x, y] = quitRow(menu);
  ASSERT_TRUE(pointAt(x, y)) << "the pointer did not highlight Quit";
  const KeyCode escape = XKeysymToKeycode(display, XK_Escape);
  XTestFakeKeyEvent(display, escape, True, 0);
  XTestFakeKeyEvent(display, escape, False, 0);
  XFlush(display);
  ASSERT_TRUE(waitFor([&] { return tray_test::tallWindow(display, 200) == None; }, 10)) << "the menu stayed up";
  EXPECT_NE(openMenu(), None) << "the program has gone";
  ASSERT_EQ(kill(app->pid(), SIGTERM), 0);
  expectOrderedExit();
}

// SIGTERM with the pointer on Check Now ends the program without checking: the menu closes
// choosing nothing.
TEST_F(TrayRun, SigtermWithThePointerOnARowEndsTheProgramPerformingNothing) {
  ASSERT_TRUE(waitFor([&] { return connectivityTests() == 1; })) << "the first check";
  Window menu = openMenu();
  ASSERT_NE(menu, None);
  const auto [x, y] = rowOf(menu, 0);
  ASSERT_TRUE(pointAt(x, y)) << "the pointer did not highlight Check Now";
  ASSERT_EQ(kill(app->pid(), SIGTERM), 0);
  expectOrderedExit();
  EXPECT_EQ(connectivityTests(), 1) << "Check Now was performed";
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

// The icon shows new items after a check that downloaded one, and the idle picture after Mark as
// Read; a later check that only tries the failing download again leaves it idle.
TEST_F(TrayRunWithAFailingItem, MarkAsReadClearsTheNewItemsIconAndARetryLeavesItClear) {
  constexpr int kCheckNow = 0, kMarkAsRead = 6;
  ASSERT_TRUE(waitFor([&] { return requested("/feed.rss"); })) << "the first check waits for its page";
  const auto checking = iconPixels();
  std::ofstream(gate) << "answer now";
  ASSERT_TRUE(waitFor([&] { return std::filesystem::exists(downloads / "Item.torrent") && failedTries() == 1; }));
  std::vector<tray_test::Pixel> fresh;
  ASSERT_TRUE(waitFor([&] { return (fresh = iconPixels()) != checking; })) << "the check did not end";
  tray_test::screenshot(display, "gullrake-tray-new-items.png");

  choose(kMarkAsRead);
  std::vector<tray_test::Pixel> read;
  EXPECT_TRUE(waitFor([&] { return (read = iconPixels()) != fresh; })) << "Mark as Read left the new-items icon";
  EXPECT_NE(read, checking);
  tray_test::screenshot(display, "gullrake-tray-read.png");

  choose(kCheckNow);
  ASSERT_TRUE(waitFor([&] { return requests("/feed.rss") == 2 && failedTries() == 2; }))
      << "the second check did not try the failing download again";
  // The retry's failure is handled; a menu opened and closed after it comes after any drawing of the
  // icon that the check or the failure asked for.
  const Window menu = openMenu();
  ASSERT_NE(menu, None);
  drawnRow(menu, false);
  tray_test::click(display, 300, 300);
  ASSERT_TRUE(waitFor([&] { return tray_test::tallWindow(display, 200) == None; }));
  EXPECT_TRUE(waitFor([&] { return iconPixels() == read; })) << "the retry showed new items";
  tray_test::screenshot(display, "gullrake-tray-after-retry.png");
  EXPECT_EQ(requests("/item.torrent"), 1);
  ASSERT_EQ(kill(app->pid(), SIGTERM), 0);
  expectOrderedExit();
}

TEST_F(TrayRunWithAFeed, SigtermDuringACheckEndsTheProgramInOrder) {
  ASSERT_TRUE(waitFor([&] { return requested("/feed.rss"); })) << "the first check waits for its page";
  ASSERT_EQ(kill(app->pid(), SIGTERM), 0);
  expectOrderedExit();
}

}  // namespace
