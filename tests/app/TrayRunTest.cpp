// The real program in a system tray on a display of its own: its icon docks, shows its tool tip,
// opens the status menu on a click, and Quit in that menu ends it.
#include <gtest/gtest.h>  // before Xlib, whose None macro it would otherwise meet

#include "app/XMLDictionary.h"
#include "platform/framework/runtime/Dictionary.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/framework/xml/JSONItem.h"
#include "tests/app/AppDomain.h"
#include "tests/app/MessageBoxes.h"
#include "tests/app/ProgramRuns.h"
#include "tests/platform/framework/ServerClick.h"
#include "tests/platform/tray/TrayDisplay.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Daemons.h"
#include "tests/support/HttpServer.h"
#include "tests/support/NotificationServer.h"
#include "tests/support/PrivateMount.h"
#include "tests/support/Sandbox.h"
#include "tests/support/ScratchFolder.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <sys/wait.h>
#include <signal.h>

#include <algorithm>
#include <array>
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
  // Opens the menu and chooses row `index` of its fourteen.
  void choose(int index) {
    Window menu = openMenu();
    ASSERT_NE(menu, None);
    const auto [x, y] = rowOf(menu, index);
    ASSERT_TRUE(tray_test::clickWhenHighlighted(display, x, y)) << "row " << index << " was not highlighted";
    // The menu itself: a box the row brings up may come before a look at the screen finds none.
    ASSERT_TRUE(waitFor([&] { return !gui_testing::serverViewable(menu); })) << "the menu stays";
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
};

// The program whose connection test page stops answering once it has started: a check then finds
// the connection offline and tells so in a box.
class TrayRunGoingOffline : public TrayRun {
 protected:
  void configure() override {
    std::ofstream(page) << "<html>online</html>";
    app_testing::setAppPreference("ConnectivityTestURL", pageServer.url("/online"));
  }
  void goOffline() { std::ofstream{page}; }

  const testing_support::ScratchFolder folder{"connection"};
  const std::filesystem::path page = folder.path() / "online.html";
  testing_support::HttpServer pageServer{R"({"/online": {"file": ")" + page.string() + R"("}})"};
};

// The program with one feed whose page is RSS but not well-formed XML: each check tells so in a box.
class TrayRunWithAMalformedFeed : public TrayRun {
 protected:
  void configure() override {
    auto entry = std::make_shared<Dictionary>();
    entry->Value("name", "Nightly builds");
    auto feeds = std::make_shared<Dictionary>();
    feeds->Value(feedServer.url("/feed.rss"), entry);
    app_testing::setAppPreference("RSSFeeds", Variant(feeds));
  }
  testing_support::HttpServer feedServer{
      R"({"/feed.rss": {"body": "<rss version=\"2.0\"><channel><title>F</title><item><title>Item</item></channel></rss>"}})"};
};

// The program whose update information cannot be had: the server answers every request for it with
// a server error, which the update check tells in a box offering to try again.
class TrayRunWithTheUpdateServerFailing : public TrayRun {
 protected:
  void configure() override {
    app_testing::setAppPreference("UpdateURL", updateServer.url("/updates"));
    app_testing::setAppPreference("UpdatePublicKey", "00");
  }
  long updateRequests() const {
    return std::ranges::count_if(updateServer.requests(),
                                 [](const std::string& line) { return line.find("\t/updates\t") != std::string::npos; });
  }
  // Help > Check for Updates in the status menu: the pointer rests on Help until its submenu is up,
  // then the submenu's first row is clicked once it is highlighted.
  void chooseCheckForUpdates() {
    constexpr int kHelp = 11;
    const Window menu = openMenu();
    ASSERT_NE(menu, None);
    const auto [x, y] = rowOf(menu, kHelp);
    const int firstY = rowOf(menu, 0).second;
    ASSERT_TRUE(pointAt(x, y)) << "Help was not highlighted";
    // The submenu opens beside the menu. A window over the menu is another one or the menu itself
    // before the submenu is up, and a click there would choose a row of the menu.
    const auto placeOf = [&](Window window) {
      XWindowAttributes shape{};
      int left = 0, top = 0;
      Window child;
      XGetWindowAttributes(display, window, &shape);
      XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &left, &top, &child);
      return std::array{left, top, shape.width};
    };
    const auto [menuX, menuY, menuWidth] = placeOf(menu);
    Window submenu = None;
    std::array<int, 3> place{};
    ASSERT_TRUE(waitFor([&] {
      submenu = tray_test::tallWindow(display, 60);
      if (submenu == None || submenu == menu) return false;
      const auto before = std::exchange(place, placeOf(submenu));
      return place == before && (place[0] + place[2] <= menuX || place[0] >= menuX + menuWidth);
    }, 10)) << "the Help submenu did not open beside the menu";
    const auto [subX, subY, subWidth] = place;
    ASSERT_TRUE(tray_test::clickWhenHighlighted(display, subX + subWidth / 2, subY + (firstY - menuY)))
        << "Check for Updates was not highlighted";
    // The menus themselves: the box the check brings up may come before a look at the screen finds none.
    ASSERT_TRUE(waitFor([&] { return !gui_testing::serverViewable(menu) && !gui_testing::serverViewable(submenu); }))
        << "the menu stays";
  }

  testing_support::HttpServer updateServer{R"({"/updates": {"status": 500, "body": "down"}})"};
};

// A defaults file that GNUstep reads by itself at start-up, cut short by another program: the global
// domain every GNUstep program shares, or the one of the program's process name.
class TrayRunOnACutDefaultsFile : public TrayRun, public testing::WithParamInterface<const char*> {
 protected:
  void configure() override { std::ofstream(file, std::ios::binary) << cut; }

  const std::filesystem::path file = testing_support::Sandbox::current().defaults() / GetParam();
  const std::filesystem::path aside = file.string() + ".bad";
  const std::string cut = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                          "<key>NSLanguages</key>\n<array>\n<string>English</string>\n<";

 private:
  // Gone before the settings of the run are, whose reset would read a cut file left behind.
  struct Removed {
    std::filesystem::path first, second;
    ~Removed() {
      std::error_code ignored;
      std::filesystem::remove(first, ignored);
      std::filesystem::remove(second, ignored);
    }
  } removed_{file, aside};
};

// A first start with the settings folder on a small disk of its own, filled up before the program
// starts or while it runs, and a notification server on the test's session bus.
class TrayRunOnAFullSettingsDisk : public TrayRun, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    if (!disk.mounted()) GTEST_SKIP() << "this process may not mount";
    TrayRun::SetUp();
  }
  void configure() override {
    app_testing::setAppPreference("FirstBoot", true);
    if (fullAtStart()) fill();
  }
  bool fullAtStart() const { return GetParam(); }
  void fill() {
    std::ofstream filler(folder / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
    }
    ASSERT_TRUE(filler.bad()) << "the disk did not fill up";
  }
  // FirstBoot as the settings file holds it.
  Variant firstBoot() const {
    auto settings = std::make_shared<Dictionary>();
    if (!XMLDictionary::LoadXML(settings, FolderItem(folder / "com.kestly.gullrake.plist"))) return Variant();
    return settings->Lookup("FirstBoot", Variant());
  }

  const std::filesystem::path folder = testing_support::Sandbox::current().defaults();
  testing_support::Daemons bus{testing_support::Daemon::SessionBus};
  testing_support::NotificationServer notifications;
  testing_support::PrivateMount disk{folder, 256 * 1024};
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

// A click on Quit in the open menu ends the program in order, whether its press and release come
// together with the pointer's move or the button is held.
class TrayRunClicking : public TrayRun, public testing::WithParamInterface<gui_testing::Speed> {};

TEST_P(TrayRunClicking, QuitInTheStatusMenuEndsTheProgramInOrder) {
  Window menu = openMenu();
  ASSERT_NE(menu, None);
  const auto [x, y] = quitRow(menu);
  tray_test::screenshot(display, std::string("gullrake-status-menu-quit-") + gui_testing::speedName(GetParam()) + ".png");
  gui_testing::serverClick(x, y, 1, GetParam());
  ASSERT_TRUE(waitFor([&] { return tray_test::tallWindow(display, 200) == None; }, 10)) << "the menu stays up";
  expectOrderedExit();
}

INSTANTIATE_TEST_SUITE_P(BothSpeeds, TrayRunClicking, testing::ValuesIn(gui_testing::kSpeeds), gui_testing::SpeedNames());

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
// The status menu opened by a click at either speed: the pointer on Help opens its submenu beside
// the Help row, its top level with the row's as far as the screen allows.
class TrayRunAtSpeed : public TrayRun, public testing::WithParamInterface<bool> {};

TEST_P(TrayRunAtSpeed, TheHelpSubmenuOpensLevelWithItsRow) {
  const bool held = GetParam();
  constexpr int kHelp = 11;
  Window menu = None;
  ASSERT_TRUE(waitFor([&] {
    const auto [x, y] = insideIcon();
    XTestFakeMotionEvent(display, -1, x, y, 0);
    XTestFakeButtonEvent(display, 1, True, 0);
    XTestFakeButtonEvent(display, 1, False, held ? 100 : 0);
    XFlush(display);
    return waitFor([&] { return (menu = tray_test::tallWindow(display, 200)) != None; }, 10);
  }, 30));
  const auto [x, y] = rowOf(menu, kHelp);
  XWindowAttributes shape{};
  XGetWindowAttributes(display, menu, &shape);
  ASSERT_TRUE(pointAt(x, y)) << "the Help row did not light up";
  // The submenu is the last window mapped, over the menu.
  Window submenu = None;
  ASSERT_TRUE(waitFor([&] {
    submenu = tray_test::tallWindow(display, 60);
    return submenu != None && submenu != menu;
  }, 10)) << "no Help submenu";
  int left = 0, top = 0, menuLeft = 0, menuTop = 0;
  Window child;
  const Window root = DefaultRootWindow(display);
  // Placed once it stands still.
  waitFor([&] {
    const std::pair before{left, top};
    XTranslateCoordinates(display, submenu, root, 0, 0, &left, &top, &child);
    return before == std::pair{left, top} && tray_test::pixelAt(display, root, left + 8, top + 8).red > 0x80;
  }, 10);
  XTranslateCoordinates(display, menu, root, 0, 0, &menuLeft, &menuTop, &child);
  XWindowAttributes submenuShape{};
  XGetWindowAttributes(display, submenu, &submenuShape);
  tray_test::screenshot(display, std::string("gullrake-tray-help-submenu-") + (held ? "Person" : "Machine") + ".png");
  // The rows lie below the menu's title, all of one height (as rowOf reckons them).
  const int rowHeight = rowOf(menu, 1).second - rowOf(menu, 0).second;
  // Near the bottom of the screen it goes up as far as it must to stay on it, no further.
  const int screenHeight = DisplayHeight(display, DefaultScreen(display));
  EXPECT_NEAR(top, std::min(y - rowHeight / 2, screenHeight - submenuShape.height), 3)
      << "level with the Help row, not with the menu's top at " << menuTop;
  EXPECT_LE(top + submenuShape.height, screenHeight) << "on the screen";
  EXPECT_TRUE(left + submenuShape.width <= menuLeft + 2 || left >= menuLeft + shape.width - 2) << "beside the menu";
  XTestFakeKeyEvent(display, XKeysymToKeycode(display, XK_Escape), True, 0);
  XTestFakeKeyEvent(display, XKeysymToKeycode(display, XK_Escape), False, 0);
  XFlush(display);
  EXPECT_TRUE(waitFor([&] { return tray_test::tallWindow(display, 200) == None; })) << "the menu stays";
}

INSTANTIATE_TEST_SUITE_P(BothSpeeds, TrayRunAtSpeed, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Person" : "Machine"; });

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

// Check Now while the connection is offline tells so in a box, which every way a person closes a box
// closes, at either speed; the program runs on. A check that finds the timer paused resumes it, and
// its own check tells again at once.
TEST_F(TrayRunGoingOffline, TheOfflineBoxFromCheckNowTakesEveryKeyAndTheWindowManagersClose) {
  constexpr int kCheckNow = 0;
  ASSERT_TRUE(waitFor([&] { return pageServer.requests().size() == 1; })) << "the first check";
  goOffline();
  int coming = 0;  // boxes still to come from the last Check Now
  bool paused = false;
  for (const app_testing::BoxAnswer& answer : app_testing::everyBoxAnswer()) {
    SCOPED_TRACE(answer.name());
    if (coming == 0) {
      choose(kCheckNow);
      coming = paused ? 2 : 1;
      paused = true;
    }
    const Window box = app_testing::focusedBox(display, "Information");
    if (box == None) tray_test::screenshot(display, "gullrake-offline-box-missing.png");
    ASSERT_NE(box, None) << "no box with the keyboard";
    EXPECT_TRUE(app_testing::answerBox(display, box, answer, "gullrake-offline-box.png")) << "the box stayed up";
    --coming;
  }
  for (; coming > 0; --coming) {
    const Window box = app_testing::focusedBox(display, "Information");
    ASSERT_NE(box, None);
    EXPECT_TRUE(app_testing::answerBox(display, box, {app_testing::BoxAnswer::Way::Return, gui_testing::Speed::Machine}, ""));
  }
  EXPECT_FALSE(app->waitForExit(0).has_value()) << "the program ended";
  ASSERT_EQ(kill(app->pid(), SIGTERM), 0);
  expectOrderedExit();
}

// The box that tells of a malformed feed, raised by the first check and by each Check Now, closes
// every way a person closes a box, at either speed; the program runs on.
TEST_F(TrayRunWithAMalformedFeed, TheMalformedFeedBoxTakesEveryKeyAndTheWindowManagersClose) {
  constexpr int kCheckNow = 0;
  bool first = true;  // the first check's box comes by itself
  for (const app_testing::BoxAnswer& answer : app_testing::everyBoxAnswer()) {
    SCOPED_TRACE(answer.name());
    if (!std::exchange(first, false)) choose(kCheckNow);
    const Window box = app_testing::focusedBox(display, "Information");
    if (box == None) tray_test::screenshot(display, "gullrake-malformed-feed-box-missing.png");
    ASSERT_NE(box, None) << "no box with the keyboard";
    EXPECT_TRUE(app_testing::answerBox(display, box, answer, "gullrake-malformed-feed-box.png")) << "the box stayed up";
  }
  EXPECT_FALSE(app->waitForExit(0).has_value()) << "the program ended";
  ASSERT_EQ(kill(app->pid(), SIGTERM), 0);
  expectOrderedExit();
}

// The update check's error box answers Return and keypad Enter as "Try Again" (the information is
// asked for once more, and the box comes back) and every other way a person closes it as "Later"
// (nothing more is asked for until the next Check for Updates), at either speed.
TEST_F(TrayRunWithTheUpdateServerFailing, TheUpdateErrorBoxTriesAgainOnReturnAndWaitsOnEveryClose) {
  const std::vector<app_testing::BoxAnswer> retries = app_testing::boxAnswers(false);
  const std::vector<app_testing::BoxAnswer> closes = app_testing::boxAnswers(true);
  long checkRequests = 0;  // what one check asks for before its box
  chooseCheckForUpdates();
  for (const app_testing::BoxAnswer& answer : retries) {
    SCOPED_TRACE(answer.name());
    const Window box = app_testing::focusedBox(display, "Information");
    ASSERT_NE(box, None) << "no box with the keyboard";
    if (checkRequests == 0) checkRequests = updateRequests();
    const long before = updateRequests();
    EXPECT_TRUE(app_testing::answerBox(display, box, answer, "gullrake-update-error-box.png")) << "the box stayed up";
    EXPECT_TRUE(waitFor([&] { return updateRequests() == before + 1; })) << "no second try";
  }
  for (const app_testing::BoxAnswer& answer : closes) {
    SCOPED_TRACE(answer.name());
    const Window box = app_testing::focusedBox(display, "Information");
    ASSERT_NE(box, None) << "no box with the keyboard";
    const long before = updateRequests();
    EXPECT_TRUE(app_testing::answerBox(display, box, answer, "gullrake-update-error-box.png")) << "the box stayed up";
    // The next check is the user's: only what one check asks for comes before its box.
    chooseCheckForUpdates();
    ASSERT_NE(app_testing::focusedBox(display, "Information"), None) << "the next check told nothing";
    EXPECT_EQ(updateRequests(), before + checkRequests) << "the box tried again";
  }
  const Window last = app_testing::focusedBox(display, "Information");
  ASSERT_NE(last, None);
  EXPECT_TRUE(app_testing::answerBox(display, last, {app_testing::BoxAnswer::Way::Escape, gui_testing::Speed::Machine}, ""));
  EXPECT_FALSE(app->waitForExit(0).has_value()) << "the program ended";
  ASSERT_EQ(kill(app->pid(), SIGTERM), 0);
  expectOrderedExit();
}

TEST_F(TrayRunWithAFeed, SigtermDuringACheckEndsTheProgramInOrder) {
  ASSERT_TRUE(waitFor([&] { return requested("/feed.rss"); })) << "the first check waits for its page";
  ASSERT_EQ(kill(app->pid(), SIGTERM), 0);
  expectOrderedExit();
}


// The program starts on such a file, docks, keeps the file's bytes beside it and quits in order.
TEST_P(TrayRunOnACutDefaultsFile, StartsKeepingTheFileAsideAndQuitsInOrder) {
  EXPECT_EQ(testing_support::readFile(aside), cut);
  EXPECT_NE(testing_support::readFile(file), cut);
  Window menu = openMenu();
  ASSERT_NE(menu, None);
  const auto [quitX, quitY] = quitRow(menu);
  tray_test::screenshot(display, "gullrake-status-menu-cut-" + std::string(GetParam()) + ".png");
  ASSERT_TRUE(tray_test::clickWhenHighlighted(display, quitX, quitY)) << "Quit was not highlighted";
  expectOrderedExit();
}

INSTANTIATE_TEST_SUITE_P(SharedAndProcessDomains, TrayRunOnACutDefaultsFile,
                         testing::Values("NSGlobalDomain.plist", "Gullrake.plist"), [](const auto& domain) {
                           const std::string name = domain.param;
                           return name.substr(0, name.find('.'));
                         });


// The first start's settings cannot be saved: the program shows its first start's window, says why
// it cannot save, once, and quits in order, leaving the settings file as it was.
TEST_P(TrayRunOnAFullSettingsDisk, TellsOnceThatTheSettingsCannotBeSaved) {
  // The window comes once the start-up has looked at the settings folder.
  ASSERT_TRUE(waitFor([&] { return tray_test::namedWindow(display, "Preferences") != None; }, 60))
      << "the first start's window";
  if (!fullAtStart()) fill();
  tray_test::screenshot(display, std::string("gullrake-first-start-") + (fullAtStart() ? "full" : "filled") + ".png");
  ASSERT_EQ(kill(app->pid(), SIGTERM), 0);
  expectOrderedExit();
  const auto told = notifications.nextCall();
  EXPECT_EQ(told->Value("call").StringValue(), "Notify");
  EXPECT_EQ(told->Value("summary").StringValue(), "Settings cannot be kept");
  EXPECT_NE(told->Value("body").StringValue().find("No space left on device"), std::string::npos)
      << told->Value("body").StringValue();
  EXPECT_ANY_THROW(notifications.nextCall()) << "told once";
  const Variant stored = firstBoot();
  ASSERT_EQ(stored.Type(), Variant::TypeBoolean) << "the settings file no longer reads";
  EXPECT_TRUE(stored.BooleanValue());
}

INSTANTIATE_TEST_SUITE_P(FullBeforeOrDuringTheRun, TrayRunOnAFullSettingsDisk, testing::Values(true, false),
                         [](const auto& full) { return std::string(full.param ? "FullAtStart" : "FilledWhileRunning"); });

// How a quit comes: Quit in the status menu (clicked as a person does), SIGTERM, or the command
// key's Quit in a window of the program (pressed both ways).
enum class QuitBy { StatusMenu, Sigterm, CommandKey };
struct QuitWay {
  QuitBy by;
  gui_testing::Speed speed;
  const char* name;
};
constexpr QuitWay kMenuQuits[] = {{QuitBy::StatusMenu, gui_testing::Speed::Person, "StatusMenu"},
                                  {QuitBy::Sigterm, gui_testing::Speed::Machine, "Sigterm"}};
constexpr QuitWay kKeyQuits[] = {{QuitBy::CommandKey, gui_testing::Speed::Machine, "CtrlQAtMachineSpeed"},
                                 {QuitBy::CommandKey, gui_testing::Speed::Person, "CtrlQAtPersonSpeed"}};
struct QuitWayNames {
  std::string operator()(const testing::TestParamInfo<QuitWay>& info) const { return info.param.name; }
};

// The program waiting, with the event loop running, for a server that hangs: a quit, however it
// comes, ends the program in order, the wait abandoned.
class TrayRunWaiting : public TrayRun, public testing::WithParamInterface<QuitWay> {
 protected:
  long hangingRequests(const std::string& method, const std::string& path) const {
    return std::ranges::count_if(hanging.requests(),
                                 [&](const std::string& line) { return line.starts_with(method + "\t" + path + "\t"); });
  }
  // The status menu once it is up: the last tall top-level window but the Preferences window's,
  // which may be open beside it; None while it is down.
  Window statusMenu() {
    const Window root = DefaultRootWindow(display);
    Window preferences = tray_test::namedWindow(display, "Preferences"), rootReturn, parent, *children = nullptr;
    unsigned count = 0;
    // Framed by the window manager, the window is a child of its frame.
    while (preferences != None && XQueryTree(display, preferences, &rootReturn, &parent, &children, &count) && parent != root) {
      if (children) XFree(children);
      preferences = parent;
    }
    if (children) XFree(children);
    Window found = None;
    for (const Window window : topLevels()) {
      XWindowAttributes a;
      if (window != preferences && XGetWindowAttributes(display, window, &a) && a.height >= 200) found = window;
    }
    return found;
  }
  // Clicks the icon until the status menu is up; its window, or None.
  Window openStatusMenu() {
    Window menu = None;
    waitFor([&] {
      clickIcon();
      return waitFor([&] { return (menu = statusMenu()) != None; }, 10);
    }, 30);
    return menu;
  }
  // The viewable top-level windows.
  std::vector<Window> topLevels() {
    Window rootReturn, parent, *children = nullptr;
    unsigned count = 0;
    XQueryTree(display, DefaultRootWindow(display), &rootReturn, &parent, &children, &count);
    std::vector<Window> shown;
    for (unsigned i = 0; i < count; ++i) {
      XWindowAttributes a;
      if (XGetWindowAttributes(display, children[i], &a) && a.map_state == IsViewable) shown.push_back(children[i]);
    }
    if (children) XFree(children);
    return shown;
  }
  void quit() {
    switch (GetParam().by) {
      case QuitBy::StatusMenu: {
        const Window menu = openStatusMenu();
        ASSERT_NE(menu, None) << "the status menu did not open";
        const auto [x, y] = quitRow(menu);
        ASSERT_TRUE(tray_test::clickWhenHighlighted(display, x, y)) << "Quit was not highlighted";
        break;
      }
      case QuitBy::Sigterm: ASSERT_EQ(kill(app->pid(), SIGTERM), 0); break;
      case QuitBy::CommandKey: {
        const Window preferences = tray_test::namedWindow(display, "Preferences");
        ASSERT_NE(preferences, None) << "no window of the program is open";
        gui_testing::serverActivate(preferences);
        ASSERT_TRUE(waitFor([&] { return gui_testing::serverFocusWindow() == preferences; })) << "no keyboard";
        gui_testing::serverKeys({"Control_L", "q"}, GetParam().speed);
        break;
      }
    }
  }

  const testing_support::ScratchFolder scratch{"hanging"};
  const std::filesystem::path gate = scratch.path() / "gate";  // never made: the held answers never come
  // The update information's address redirects to itself, each answer 4 s late: the redirect lookup
  // goes on for 20 s, each of its requests answered within its time-out.
  testing_support::HttpServer hanging{R"({"/updates": {"redirect": "/updates", "delay": 4},
                                       "/online": [{"body": "<html>online</html>"}, {"hold": ")" + gate.string() +
                                      R"("}]})"};
};

// The update check that the first Preferences window starts.
class TrayRunCheckingForUpdates : public TrayRunWaiting {
 protected:
  void configure() override {
    app_testing::setAppPreference("ConnectivityTestURL", hanging.url("/online"));
    app_testing::setAppPreference("FirstBoot", true);
    app_testing::setAppPreference("TUCheckForUpdatesAtStartUp", true);
    app_testing::setAppPreference("UpdateURL", hanging.url("/updates"));
  }
};

TEST_P(TrayRunCheckingForUpdates, AQuitEndsTheProgramAndTheCheck) {
  ASSERT_TRUE(waitFor([&] { return hangingRequests("HEAD", "/updates") > 0; })) << "the check did not begin";
  ASSERT_NO_FATAL_FAILURE(quit());
  expectOrderedExit();
  EXPECT_EQ(hangingRequests("GET", "/updates"), 0) << "the check went on to fetch the update information";
}

// Help > Check for Updates in the status menu while the first check waits: a box says a check is
// in progress, Return answers it, and the first check goes on until the program quits.
class TrayRunCheckingForUpdatesTwice : public TrayRunCheckingForUpdates {};

TEST_P(TrayRunCheckingForUpdatesTwice, TheSecondIsToldOneIsInProgress) {
  ASSERT_TRUE(waitFor([&] { return hangingRequests("HEAD", "/updates") > 0; })) << "the check did not begin";
  const Window menu = openStatusMenu();
  ASSERT_NE(menu, None) << "the status menu did not open";
  const std::vector<Window> before = topLevels();
  const auto [helpX, helpY] = rowOf(menu, 11);
  ASSERT_TRUE(pointAt(helpX, helpY)) << "Help was not highlighted";
  // The submenu: the window that came up beside the menu.
  Window submenu = None;
  ASSERT_TRUE(waitFor([&] {
    for (const Window window : topLevels())
      if (std::ranges::find(before, window) == before.end()) submenu = window;
    return submenu != None;
  }, 10)) << "the Help submenu did not open";
  XWindowAttributes shape{};
  XGetWindowAttributes(display, submenu, &shape);
  int left = 0, top = 0;
  Window child;
  XTranslateCoordinates(display, submenu, DefaultRootWindow(display), 0, 0, &left, &top, &child);
  // Its first row, Check for Updates: one of its seven (five items, two separators).
  const int x = left + shape.width / 2, y = top + shape.height / 14;
  XTestFakeMotionEvent(display, -1, x, helpY, 0);  // along the Help row first, as a person goes
  ASSERT_TRUE(tray_test::clickWhenHighlighted(display, x, y)) << "Check for Updates was not highlighted";
  Window box = None;
  ASSERT_TRUE(waitFor([&] { return (box = tray_test::namedWindow(display, "Information")) != None; }))
      << "no box said a check is in progress";
  tray_test::screenshot(display, "gullrake-update-in-progress.png");
  ASSERT_TRUE(waitFor([&] { return gui_testing::serverFocusWindow() == box; })) << "the box has no keyboard";
  gui_testing::serverKeys({"Return"});
  EXPECT_TRUE(waitFor([&] { return tray_test::namedWindow(display, "Information") == None; })) << "the box stays";
  ASSERT_NO_FATAL_FAILURE(quit());
  expectOrderedExit();
  EXPECT_EQ(hangingRequests("GET", "/updates"), 0) << "the first check went on to fetch the update information";
}

INSTANTIATE_TEST_SUITE_P(Sigterm, TrayRunCheckingForUpdatesTwice, testing::Values(kMenuQuits[1]), QuitWayNames());
INSTANTIATE_TEST_SUITE_P(EachWay, TrayRunCheckingForUpdates, testing::ValuesIn(kMenuQuits), QuitWayNames());
INSTANTIATE_TEST_SUITE_P(CommandKey, TrayRunCheckingForUpdates, testing::ValuesIn(kKeyQuits), QuitWayNames());

// Check Now in the status menu, whose connection test the server holds (the check at start-up had
// its answer).
class TrayRunTestingTheConnection : public TrayRunWaiting {
 protected:
  void configure() override { app_testing::setAppPreference("ConnectivityTestURL", hanging.url("/online")); }
};

TEST_P(TrayRunTestingTheConnection, AQuitDuringCheckNowEndsTheProgram) {
  ASSERT_TRUE(waitFor([&] { return hangingRequests("GET", "/online") == 1; })) << "the first check";
  Window menu = openMenu();
  ASSERT_NE(menu, None);
  const auto [x, y] = rowOf(menu, 0);
  ASSERT_TRUE(tray_test::clickWhenHighlighted(display, x, y)) << "Check Now was not highlighted";
  ASSERT_TRUE(waitFor([&] { return hangingRequests("GET", "/online") == 2; })) << "Check Now tested no connection";
  ASSERT_NO_FATAL_FAILURE(quit());
  expectOrderedExit();
}

INSTANTIATE_TEST_SUITE_P(EachWay, TrayRunTestingTheConnection, testing::ValuesIn(kMenuQuits), QuitWayNames());

}  // namespace
