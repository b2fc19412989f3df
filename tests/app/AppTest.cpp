/*
 * Runs the application object inside the test process, with a recorder in place of a real status
 * bar, and reads back the menu, tooltip and picture it would show. Tests that need settings, a
 * feed list or history files put them in place first and then call Event_Open, which acts on them.
 * From there they choose menu entries by title, or set the object's state by hand, and compare the
 * outcome. Preferences, timer, windows and message presenter belong to the whole process, so the
 * fixture starts each test with fresh ones and clears up after it.
 */
#include "app/App.h"

#include "app/AppSettings.h"
#include "app/QelSmartPreferences.h"
#include "app/XMLDictionary.h"
#include "common/DatePro.h"
#include "common/Helpers.h"
#include "common/StringLib.h"
#include "engine/GurkCoreInternal.h"
#include "engine/GurkTimer.h"
#include "native/appkit/AppKitWrappers.h"
#include "native/appkit/NSMenu.h"
#include "native/appkit/NSStatusItem.h"
#include "native/foundation/FoundationWrappers.h"
#include "native/graphics/GraphicsWrappers.h"
#include "platform/framework/files/ApplicationBundle.h"
#include "platform/framework/gui/Window.h"
#include "platform/objc/Message.h"
#include "platform/tray/MenuTree.h"
#include "platform/tray/Recorder.h"
#include "platform/tray/StatusBar.h"
#include "ui/menus/MainMenubar.h"
#include "tests/common/LoggedSince.h"
#include "tests/common/TimeZone.h"
#include "tests/engine/EngineTesting.h"
#include "tests/support/FreshDefaults.h"
#include "tests/support/HttpServer.h"
#include "tests/support/OpenWindows.h"
#include "tests/support/Sandbox.h"
#include "tests/support/ScopedVariable.h"
#include "tests/update/TestFolder.h"
#include "tests/update/UpdateFeed.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

// A separator becomes "-", so a whole menu compares in order in one expectation. Enabled flags,
// tags and tooltips are lost here and need checks of their own.
std::vector<std::string> titles(const std::vector<tray::MenuEntry>& entries) {
  std::vector<std::string> result;
  for (const auto& entry : entries) result.push_back(entry.separator ? "-" : entry.title);
  return result;
}

class AppStart : public testing::Test {
 protected:
  void SetUp() override {
    // The fixture's members, `app` among them, are constructed before SetUp runs. The wrappers are
    // therefore registered after App's constructor and before Event_Open.
    Cocoa::RegisterFoundationWrappers();
    Cocoa::RegisterAppKitWrappers();
    Cocoa::RegisterGraphicsWrappers();
    System::SetBundleFolder(GULLRAKE_BUNDLE_DIR);
    tray::installStatusBar();
    AppSettings::Prefs().Value("ConnectivityTestURL") = server.url("/online");
  }
  void TearDown() override {
    // The preferences window of a first start closes as the user closes it; the check that
    // restarts then tells nothing.
    auto presenter = GurkCore::SetMessagePresenter([](const std::string&) {});
    // The windows go while the silent presenter is in place and before Shutdown, because closing
    // the preferences can start another check.
    testing_support::closeOpenWindows();
    GurkCore::Shutdown();
    // Put back only after Shutdown, so that a message sent while shutting down is swallowed too.
    GurkCore::SetMessagePresenter(presenter);
    System::SetBundleFolder({});
    // The Recent menu is filled from the files in this folder, even for feeds that are not in the
    // list. One left behind would show up in the next test's menu.
    std::filesystem::remove_all(testing_support::Sandbox::current().dataHome() / "Gullrake/History");
  }

  // Dereferences the recorder's optional unchecked, so it may be called only while the item is
  // shown. The test of Event_Close asks the recorder directly instead.
  tray::Recorder::Shown shown() const { return *tray::StatusBar::recorder()->shown(app.GurkStatus->Id()); }
  // The status menu as it would show now.
  std::vector<tray::MenuEntry> menu() const { return tray::MenuTree::read(app.GurkStatus->Menu()->Id()); }
  // `path` holds titles from the top level down, as in {"Help", "Check for Updates"}. They are the
  // titles of the moment: once "Pause" has been chosen, the way back is "Resume".
  bool choose(const std::vector<std::string>& path) {
    return tray::StatusBar::recorder()->choose(app.GurkStatus->Id(), path);
  }
  // A missing timer counts as one that does not run.
  bool timerRuns() const {
    auto timer = GurkCore::TheTimer();
    return timer && timer->Mode() != Timer::Modes::Off;
  }
  // The feed list: `feedURL` alone, shown as `name`.
  static void feedList(const std::string& feedURL, const std::string& name) {
    // Feeds are keyed by their address, and each value is a dictionary of that feed's own
    // settings.
    auto entry = std::make_shared<Dictionary>();
    entry->Value("name", name);
    auto feeds = std::make_shared<Dictionary>();
    feeds->Value(feedURL, entry);
    GurkCore::RSSFeeds(feeds);
  }
  // A history file for `feedURL` holding one item published at `published`.
  static void history(const std::string& feedURL, const std::string& title, const DatePro& published) {
    auto entry = std::make_shared<Dictionary>();
    entry->Value("title", title);
    entry->Value("link", "http://items.example/" + title);
    entry->Value("pubDate", published.ISO8601());
    auto file = std::make_shared<Dictionary>();
    file->Value(StringLib::StringMD5(title), entry);
    // The file's name is the only tie between a history and its feed, since nothing inside the
    // file tells the address.
    auto target = GurkCore::HistoryFolder()->Child(StringLib::StringMD5(feedURL) + ".plist");
    // A failed ASSERT leaves only this helper: the test that called it is marked as failed but
    // runs on.
    ASSERT_TRUE(XMLDictionary::SaveXML(file, *target, true, true));
  }

  // Members are constructed in this order and destroyed in reverse. `app` comes last, so it is
  // built with the fresh settings, the recorder variable and the time zone in place, and is gone
  // before they are undone.
  testing_support::FreshDefaults settings_;
  testing_support::ScopedVariable statusBar_{"GULLRAKE_STATUS_BAR", "recorder"};
  common_test::TimeZone zone_{"Europe/Berlin"};
  // A page with an empty body counts as being offline, which is what /empty is for.
  testing_support::HttpServer server{R"({"/online": {"body": "<html>online</html>"}, "/empty": {"body": ""}})"};
  App app;
};

TEST_F(AppStart, ShowsTheStatusMenuChecksAndOpensPreferencesOnFirstBoot) {
  app.Event_Open();
  ASSERT_NE(app.GurkStatus, nullptr);
  auto menu = this->menu();
  EXPECT_EQ(titles(menu), (std::vector<std::string>{"Check Now", "-", "Last Update: - ", "Pause", "-", "Recent",
                                                    "Mark as Read", "-", "Feed Reader", "Open Feeds Folder", "-",
                                                    "Help", "Preferences", "Quit"}));
  // Entry 2, after "Check Now" and the separator, is the "Last Update" line: it can be read but
  // not chosen.
  EXPECT_FALSE(menu[2].enabled);
  auto help = tray::MenuTree::find(menu, {"Help"});
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(titles(help->submenu), (std::vector<std::string>{"Check for Updates", "-", "Send Feedback...",
                                                             "Visit Website", "Donate...", "-", "About"}));
  auto recent = tray::MenuTree::find(menu, {"Recent"});
  ASSERT_NE(recent, nullptr);
  EXPECT_EQ(titles(recent->submenu), std::vector<std::string>{"Not Available"});
  EXPECT_EQ(recent->submenu[0].tag, 0);

  // The first check's connection test has run: three lines, the feed picture.
  EXPECT_EQ(shown().toolTip, "Gullrake " + AppSettings::PrettyVersion() + "\nLast Update: - \nNew items available");
  EXPECT_TRUE(shown().imageIsTemplate);
  EXPECT_TRUE(timerRuns());

  // The default is true, so a key that was never written fails here as well as one still set to
  // true.
  EXPECT_FALSE(AppSettings::Prefs().Value("FirstBoot", true).BooleanValue());
  ASSERT_EQ(WindowCount(), 1);
  EXPECT_EQ(WindowAt(0)->Title(), "Preferences");
  // The windows' menu bar is built with the status item, before the first window opens.
  EXPECT_EQ(app.MenuBar(), MainMenubar::Shared());
  id shownBar = objc::send<id, "mainMenu">(objc::send<id, "sharedApplication">(objc::cls<"NSApplication">()));
  EXPECT_EQ(shownBar, MainMenubar::Shared()->SubmenuHandle());
}

TEST_F(AppStart, AFreshAccountWithoutADataFolderGetsOneAndStartsFully) {
  const auto& sandbox = testing_support::Sandbox::current();
  // Removed after SetUp and before Event_Open, so the `.local` checked below is one that the start
  // made.
  std::filesystem::remove_all(sandbox.home() / ".local");
  app.Event_Open();
  ASSERT_NE(app.GurkStatus, nullptr);
  ASSERT_NE(app.GurkStatus->Menu(), nullptr);
  const auto shownMenu = menu();
  auto recent = tray::MenuTree::find(shownMenu, {"Recent"});
  ASSERT_NE(recent, nullptr);
  EXPECT_EQ(titles(recent->submenu), std::vector<std::string>{"Not Available"});
  EXPECT_TRUE(timerRuns());
  ASSERT_EQ(WindowCount(), 1);
  EXPECT_EQ(WindowAt(0)->Title(), "Preferences");

  // The mask keeps the nine read, write and execute bits and drops set-user-ID, set-group-ID and
  // sticky. The expected owner_all is 0700, nothing for the group or others.
  const auto mode = [](const std::filesystem::path& folder) {
    return std::filesystem::status(folder).permissions() & std::filesystem::perms::all;
  };
  ASSERT_TRUE(std::filesystem::is_directory(sandbox.dataHome() / "Gullrake/History"));
  EXPECT_EQ(mode(sandbox.home() / ".local"), std::filesystem::perms::owner_all);
  EXPECT_EQ(mode(sandbox.dataHome()), std::filesystem::perms::owner_all);
  EXPECT_EQ(mode(sandbox.dataHome() / "Gullrake"), std::filesystem::perms::owner_all);
}

TEST_F(AppStart, LaterBootsOpenNoWindow) {
  AppSettings::Prefs().Value("FirstBoot") = false;
  app.Event_Open();
  EXPECT_EQ(WindowCount(), 0);
}

TEST_F(AppStart, CheckForUpdatesInTheStatusMenuChecksTheUpdateFeed) {
  update_testing::TestFolder folder;  // where the key is made
  update_testing::SigningKey key;
  // The packet wraps "[]", an empty list, so the check reaches its end and reports no updates. It
  // is quoted because it travels as a JSON string in the server's routes.
  testing_support::HttpServer feed(R"({"/updates": {"body": )" + update_testing::JSONQuoted(key.Packet("[]")) + "}}");
  AppSettings::Prefs().Value("FirstBoot") = false;
  AppSettings::Prefs().Value("UpdateURL") = feed.url("/updates");
  // The public half of the key that made the packet; the two have to match for the reply to be
  // accepted.
  AppSettings::Prefs().Value("UpdatePublicKey") = key.PublicKeyHex();
  app.Event_Open();
  const common_test::LoggedSince logged;  // not the lines of an earlier test's check
  ASSERT_TRUE(choose({"Help", "Check for Updates"}));
  // The check starts once the menu is down, on the next pass of the event loop.
  ASSERT_TRUE(engine_testing::runUntil([&] { return logged.holds("Tide.CheckForUpdates :: "); })) << "no check";
  const auto requests = feed.requests();
  ASSERT_EQ(requests.size(), 2u);
  // rfind with position 0 can match only at the start of the line, so this is a prefix test.
  EXPECT_EQ(requests[1].rfind("GET\t/updates", 0), 0u);
  EXPECT_TRUE(logged.holds("Tide.CheckForUpdates :: No updates available")) << Helpers::LogMessages().back();
}

TEST_F(AppStart, PauseAndResumeFollowTheTimer) {
  app.Event_Open();
  ASSERT_TRUE(choose({"Pause"}));
  EXPECT_FALSE(timerRuns());
  // The title names what choosing the entry would do, not the present state: while paused it reads
  // "Resume".
  EXPECT_EQ(app.TimerStatusTitle(), "Resume");
  ASSERT_TRUE(choose({"Resume"}));
  EXPECT_TRUE(timerRuns());
  EXPECT_EQ(app.TimerStatusTitle(), "Pause");
}

TEST_F(AppStart, ResumeWhileOfflineReadsResume) {
  app.Event_Open();
  ASSERT_TRUE(choose({"Pause"}));
  // Changed only after the start and the pause, so Resume's own connection test is the one that
  // meets the empty page.
  AppSettings::Prefs().Value("ConnectivityTestURL") = server.url("/empty");
  std::vector<std::string> messages;
  auto previous = GurkCore::SetMessagePresenter([&](const std::string& text) { messages.push_back(text); });
  ASSERT_TRUE(choose({"Resume"}));
  // The presenter holds a reference to `messages` and must be out of use before that vector goes
  // out of scope.
  GurkCore::SetMessagePresenter(previous);
  EXPECT_EQ(messages, std::vector<std::string>{"The Internet connection appears to be offline."});
  EXPECT_FALSE(timerRuns());
  EXPECT_EQ(app.TimerStatusTitle(), "Resume");
}

TEST_F(AppStart, RecentItemsShowTimeTodayAndDateOtherwise) {
  const std::string feed = "http://feeds.example/rss";
  feedList(feed, "Shows");
  // One moment serves both the history entry and the expected title, so the minute shown cannot
  // differ between them.
  DatePro today;
  DatePro lastWeek;
  lastWeek.UnixEpoch(today.UnixEpoch() - 7 * 86400);
  history(feed, "fresh", today);
  history("http://gone.example/rss", "old", lastWeek);
  app.Event_Open();
  auto entries = menu();
  auto recent = tray::MenuTree::find(entries, {"Recent"});
  ASSERT_NE(recent, nullptr);
  ASSERT_EQ(recent->submenu.size(), 2u);
  EXPECT_EQ(recent->submenu[0].title, today.ShortTime() + " [Shows] :: fresh");
  EXPECT_EQ(recent->submenu[1].title, lastWeek.ShortDate() + " [] :: old");
  EXPECT_EQ(recent->submenu[0].tag, 15);
  EXPECT_EQ(recent->submenu[0].toolTip, "http://items.example/fresh");
}

TEST_F(AppStart, RecentTitlesAreOneLineOfAReadableWidth) {
  const std::string feed = "http://feeds.example/rss";
  feedList(feed, "News\tDesk");
  DatePro today;
  history(feed, "Begin-" + std::string(400, 'x') + "-Finish", today);
  app.Event_Open();
  auto entries = menu();
  auto recent = tray::MenuTree::find(entries, {"Recent"});
  ASSERT_NE(recent, nullptr);
  ASSERT_EQ(recent->submenu.size(), 1u);
  // The item's title has 6 + 400 + 7 = 413 characters. Shown are the first 40 ("Begin-" and 34 x),
  // the ellipsis and the last 19 (12 x and "-Finish"), 60 in all. The tab in the feed's name has
  // become a space.
  EXPECT_EQ(recent->submenu[0].title, today.ShortTime() + " [News Desk] :: Begin-" + std::string(34, 'x') +
                                          "\u2026" + std::string(12, 'x') + "-Finish");
  EXPECT_EQ(recent->submenu[0].toolTip, "http://items.example/Begin-" + std::string(400, 'x') + "-Finish");
}

TEST_F(AppStart, MarkAsReadShowsTheIdlePicture) {
  app.Event_Open();
  app.HasNewItems = true;
  id before = shown().image;
  ASSERT_TRUE(choose({"Mark as Read"}));
  EXPECT_FALSE(app.HasNewItems);
  // Compares the picture objects by pointer, not by their pixels.
  EXPECT_NE(shown().image, before);
}

// A status notifier host shows the item as asking for attention once a check brought new items.
TEST_F(AppStart, NewItemsAskForAttentionUntilMarkedAsRead) {
  app.Event_Open();
  app.UpdateStatusIcon(true);  // a check under way
  EXPECT_FALSE(shown().needsAttention);
  // Set before UpdateRecentMenu, the call that carries the flag over to the status item.
  app.HasNewItems = true;
  app.UpdateRecentMenu();  // the check has ended
  EXPECT_TRUE(shown().needsAttention);
  ASSERT_TRUE(choose({"Mark as Read"}));
  EXPECT_FALSE(shown().needsAttention);
}

TEST_F(AppStart, CloseFlushesAndRemovesTheStatusItem) {
  app.Event_Open();
  // Taken before Event_Close, because the recorder has to be asked about the item after it is
  // gone.
  id item = app.GurkStatus->Id();
  EXPECT_TRUE(AppSettings::Prefs().IsDirty());  // FirstBoot was written
  app.Event_Close();
  EXPECT_FALSE(AppSettings::Prefs().IsDirty());
  EXPECT_FALSE(tray::StatusBar::recorder()->shown(item).has_value());
}

}  // namespace
