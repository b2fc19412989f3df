// The real program against feeds on the local server, its icon on a status notifier host: what its
// runs leave in the downloads folder.
#include "app/XMLDictionary.h"
#include "common/DatePro.h"
#include "common/StringLib.h"
#include "platform/framework/runtime/Dictionary.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/framework/xml/JSONItem.h"
#include "tests/app/AppDomain.h"
#include "tests/app/DesktopTray.h"
#include "tests/app/ProgramRuns.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/HttpServer.h"
#include "tests/support/NotificationServer.h"
#include "tests/support/PrivateMount.h"
#include "tests/support/Sandbox.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <signal.h>
#include <sys/wait.h>
#include <thread>

namespace {

namespace fs = std::filesystem;

// Made on the first call and shared by all tests of the process, so each test gives its pages
// names of its own.
const fs::path& pages() {
  static const fs::path folder = testing_support::Sandbox::current().makeFolder("pages");
  return folder;
}

// Items 1 to 5 are ten days old but for item 4, an hour old; items 6 and 7 come with the second run.
std::string published(int number, bool rfc) {
  DatePro date;
  // The age in seconds: 3600 for items 4, 6 and 7, and 10 * 86400 = 864000 for items 1, 2, 3 and
  // 5.
  date.UnixEpoch(date.UnixEpoch() - (number == 4 || number > 5 ? 3600 : 10 * 86400));
  // RSS pages take the RFC 2822 form in pubDate, the JSON feed the ISO 8601 form in
  // date_published.
  return rfc ? date.RFC2822() : date.ISO8601();
}

// The three feeds with items `last` down to 1, as files of the run `run`: RSS with torrent links, a
// JSON feed with enclosures, RSS with magnet links.
void writeFeeds(int run, int last, const testing_support::HttpServer& server) {
  std::string torrents = R"(<?xml version="1.0" encoding="UTF-8"?><rss version="2.0"><channel><title>T</title>)";
  std::string magnets = R"(<?xml version="1.0"?><rss version="2.0"><channel><title>M</title>)";
  std::string episodes = R"({"version": "https://jsonfeed.org/version/1", "title": "J", "items": [)";
  // The highest number is written first: with `last` 5 the page reads 5, 4, 3, 2, 1. Its first
  // three items are then 5, 4 and 3, and items 1 and 2 are both old and further down.
  for (int n = last; n >= 1; --n) {
    std::string number = std::to_string(n);
    torrents += "<item><title>Torrent " + number + "</title><link>" + server.url("/t/" + number + ".torrent") +
                "</link><pubDate>" + published(n, true) + "</pubDate></item>";
    magnets += "<item><title>Magnet " + number + "</title><link>" + server.url("/m/" + number) +
               "</link><magnetURI>magnet:?xt=urn:btih:" + number + "</magnetURI><pubDate>" + published(n, true) +
               "</pubDate></item>";
    // The comma goes before each item but the first one written, whose number is `last`.
    episodes += std::string(n == last ? "" : ",") + R"({"id": "e)" + number + R"(", "title": "Episode )" + number +
                R"(", "url": ")" + server.url("/j/" + number) + R"(", "date_published": ")" + published(n, false) +
                R"(", "attachment": {"url": ")" + server.url("/e/" + number + ".mp3") +
                R"(", "mime_type": "audio/mpeg"}})";
  }
  // The run's number ends the file name, as in "torrents1" and "torrents2", the names that
  // routes() refers to.
  std::string suffix = std::to_string(run);
  std::ofstream(pages() / ("torrents" + suffix)) << torrents + "</channel></rss>";
  std::ofstream(pages() / ("magnets" + suffix)) << magnets + "</channel></rss>";
  std::ofstream(pages() / ("episodes" + suffix)) << episodes + "]}";
}

// Routes: the test page, each feed answering the first run's page, then the second's; the files.
std::string routes() {
  std::string json = R"({"/online": {"body": "<html>online</html>"})";
  for (const char* feed : {"torrents", "magnets", "episodes"}) {
    std::string first = (pages() / (std::string(feed) + "1")).string();
    std::string second = (pages() / (std::string(feed) + "2")).string();
    json += R"(, "/)" + std::string(feed) + R"(": [{"file": ")" + first + R"("}, {"file": ")" + second + R"("}])";
  }
  // Each body carries its item's number, so a file can be traced to its item. The /m/ links have
  // no route: a magnet item leaves a .inetloc file rather than a download.
  for (int n = 1; n <= 7; ++n) {
    std::string number = std::to_string(n);
    json += R"(, "/t/)" + number + R"(.torrent": {"body": "d8:announce4:testi)" + number + R"(ee"})";
    json += R"(, "/e/)" + number + R"(.mp3": {"body": "ID3 episode )" + number + R"("})";
  }
  return json + "}";
}

std::vector<std::string> names(const fs::path& folder) {
  std::vector<std::string> result;
  // A folder that does not exist yet counts as empty, so a test can start polling before the
  // program has made it.
  if (!fs::is_directory(folder)) return result;
  for (const auto& entry : fs::directory_iterator(folder)) result.push_back(entry.path().filename().string());
  // A directory is listed in no particular order, so the names are sorted to compare with lists
  // sorted the same way. Hidden files are included, and a partial download therefore makes the
  // list differ.
  std::ranges::sort(result);
  return result;
}

// The files that items `numbers` of the three feeds leave.
std::vector<std::string> filesOf(std::initializer_list<int> numbers) {
  std::vector<std::string> result;
  // For item 3 these are "Episode 3.mp3", "Magnet 3.inetloc" and "Torrent 3.torrent", in the order
  // that names() would give them.
  for (int n : numbers) {
    std::string number = std::to_string(n);
    for (const auto& name : {"Torrent " + number + ".torrent", "Episode " + number + ".mp3", "Magnet " + number + ".inetloc"})
      result.push_back(name);
  }
  std::ranges::sort(result);
  return result;
}

// A program that did not get where a test waited for it in time: what its threads are doing.
void tellWhereItStalled(const testing_support::ChildProcess& app) {
  std::printf("The program did not get there in time; its threads:\n%s", app.stacks().c_str());
  // Flushed at once, so that the stacks are not lost in the buffer if the test process ends early.
  std::fflush(stdout);
}

// Runs the program until `expected` is in the downloads folder (and a moment longer), then quits it.
void runUntilDownloaded(const fs::path& downloads, const std::vector<std::string>& expected) {
  testing_support::ChildProcess app({GULLRAKE_BUNDLE_DIR "/Gullrake"});
  EXPECT_EQ(app.readLine(60), "Gullrake started");
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  // The whole list must match, so a missing file, a surplus one or a partial one keeps the loop
  // going until the deadline.
  while (names(downloads) != expected && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  // Running out of time only prints the stacks here; the callers compare the folder themselves
  // afterwards, and that is what fails the test.
  if (names(downloads) != expected) tellWhereItStalled(app);
  std::this_thread::sleep_for(std::chrono::seconds(2));  // nothing more arrives
  int status = app.stop();
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

using EndToEnd = app_testing::OnTheDesktop<>;

TEST_F(EndToEnd, TwoRunsFetchTheFirstCheckSelectionThenOnlyTheNewItems) {
  const app_testing::ProgramRuns runs;
  // /bin/true ignores its arguments and succeeds, so whatever the program gives its opener to open
  // has no effect on the machine.
  const testing_support::ScopedVariable opener("GULLRAKE_OPENER", "/bin/true");
  testing_support::HttpServer server{routes()};
  // The server comes first because the pages contain its address, and its routes name these files
  // before they exist. They only have to be there once the program asks for them.
  writeFeeds(1, 5, server);
  writeFeeds(2, 7, server);
  const fs::path& downloads = runs.downloads();
  auto feeds = std::make_shared<Dictionary>();
  for (const char* feed : {"torrents", "episodes", "magnets"}) {
    auto entry = std::make_shared<Dictionary>();
    entry->Value("name", feed);
    feeds->Value(server.url(std::string("/") + feed), entry);
  }
  // The preferences are complete before the first start, because the program reads them in a
  // process of its own.
  app_testing::setAppPreference("RSSFeeds", Variant(feeds));
  app_testing::setAppPreference("DownloadsFolder", downloads.string());
  app_testing::setAppPreference("ConnectivityTestURL", server.url("/online"));
  app_testing::setAppPreference("FirstBoot", false);

  // First check: the first three items of each page, and item 4 for being an hour old.
  runUntilDownloaded(downloads, filesOf({3, 4, 5}));
  EXPECT_EQ(names(downloads), filesOf({3, 4, 5}));
  std::vector<std::string> histories;
  for (const char* feed : {"torrents", "episodes", "magnets"})
    histories.push_back(StringLib::StringMD5(server.url(std::string("/") + feed)) + ".plist");
  // The names are hashes, so their order has nothing to do with the order of the feeds.
  std::ranges::sort(histories);
  EXPECT_EQ(names(testing_support::Sandbox::current().dataHome() / "Gullrake/History"), histories);

  // The next start checks again: only the two new items of each feed are fetched.
  runUntilDownloaded(downloads, filesOf({3, 4, 5, 6, 7}));
  // Items 1 and 2 are still on the second run's pages, and they are not fetched now either.
  EXPECT_EQ(names(downloads), filesOf({3, 4, 5, 6, 7}));
  std::ifstream torrent(downloads / "Torrent 7.torrent");
  std::string content((std::istreambuf_iterator<char>(torrent)), {});
  // The 7 in the body shows that the file holds item 7's own download and not that of another
  // item.
  EXPECT_EQ(content, "d8:announce4:testi7ee");
}

// A first check of 20 feeds of 20 fresh items, killed at ten points from its first download on,
// then started again: every item's file is there once and whole, and every history lists its items
// with no failed try.
TEST_F(EndToEnd, AFirstCheckKilledAnywhereFetchesEveryItemOnceAtTheNextStart) {
  const app_testing::ProgramRuns runs;
  // There are 20 * 20 = 400 downloads. The kill at each point waits for 1 + point * 400 / 10
  // requests, so for 1, 41, 81 and so on up to 361.
  constexpr int kFeeds = 20, kItems = 20, kPoints = 10;
  std::string json = R"({"/online": {"body": "<html>online</html>"})";
  for (int feed = 0; feed < kFeeds; ++feed) {
    const std::string name = "feed" + std::to_string(feed);
    json += R"(, "/)" + name + R"(": {"file": ")" + (pages() / name).string() + R"("})";
    for (int item = 0; item < kItems; ++item)
      json += R"(, "/d/)" + std::to_string(feed) + "-" + std::to_string(item) + R"(.torrent": {"body": "d1:)" +
              std::to_string(item % 10) + R"(e"})";
  }
  testing_support::HttpServer server{json + "}"};
  auto feeds = std::make_shared<Dictionary>();
  std::vector<std::string> expected;
  for (int feed = 0; feed < kFeeds; ++feed) {
    std::string rss = R"(<?xml version="1.0"?><rss version="2.0"><channel><title>F</title>)";
    for (int item = 0; item < kItems; ++item) {
      const std::string title = "Item " + std::to_string(feed) + "-" + std::to_string(item);
      rss += "<item><title>" + title + "</title><link>" +
             server.url("/d/" + std::to_string(feed) + "-" + std::to_string(item) + ".torrent") + "</link><pubDate>" +
             DatePro().RFC2822() + "</pubDate></item>";
      // The title holds both the feed's and the item's number, so all 400 file names differ and no
      // item can stand in for a missing one.
      expected.push_back(title + ".torrent");
    }
    std::ofstream(pages() / ("feed" + std::to_string(feed))) << rss + "</channel></rss>";
    auto entry = std::make_shared<Dictionary>();
    entry->Value("name", "feed " + std::to_string(feed));
    feeds->Value(server.url("/feed" + std::to_string(feed)), entry);
  }
  std::ranges::sort(expected);
  const fs::path& downloads = runs.downloads();
  app_testing::setAppPreference("RSSFeeds", Variant(feeds));
  app_testing::setAppPreference("DownloadsFolder", downloads.string());
  app_testing::setAppPreference("ConnectivityTestURL", server.url("/online"));
  app_testing::setAppPreference("FirstBoot", false);
  // With 400 new items to a run, notifications are turned off.
  app_testing::setAppPreference("ShowNotifications", false);
  const fs::path support = testing_support::Sandbox::current().dataHome() / "Gullrake";
  const auto downloadsAsked = [&] {
    return std::ranges::count_if(server.requests(),
                                 [](const std::string& line) { return line.starts_with("GET\t/d/"); });
  };

  for (int point = 0; point < kPoints; ++point) {
    SCOPED_TRACE("killed after download request " + std::to_string(1 + point * kFeeds * kItems / kPoints));
    // Histories, unfinished downloads and fetched files all go, so each point begins with a true
    // first check.
    fs::remove_all(support / "History");
    fs::remove_all(support / "Unfinished Downloads");
    for (const auto& file : fs::directory_iterator(downloads)) fs::remove(file.path());
    // The server's list of requests keeps growing over all the points, so each point counts from
    // where it stood before its start.
    const long asked = downloadsAsked();
    {
      testing_support::ChildProcess app({GULLRAKE_BUNDLE_DIR "/Gullrake"});
      EXPECT_EQ(app.readLine(60), "Gullrake started");
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
      // Polled every 2 ms, so that the kill lands close to the request it is meant to follow.
      while (downloadsAsked() - asked < 1 + point * kFeeds * kItems / kPoints &&
             std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      if (downloadsAsked() - asked < 1 + point * kFeeds * kItems / kPoints) tellWhereItStalled(app);
      // SIGKILL cannot be caught: the program gets no chance to finish a file or save a history.
      ASSERT_EQ(kill(app.pid(), SIGKILL), 0);
      // The next start has to find the killed process gone, or it could take itself for a second
      // instance and quit.
      ASSERT_TRUE(app.waitForExit(20).has_value());
    }
    runUntilDownloaded(downloads, expected);
    EXPECT_EQ(names(downloads), expected);
    for (const auto& file : fs::directory_iterator(support / "History")) {
      auto history = std::make_shared<Dictionary>();
      ASSERT_TRUE(XMLDictionary::LoadXML(history, FolderItem(file.path())));
      // Each history has to list all 20 items of its feed, those fetched before the kill and those
      // fetched after it.
      EXPECT_EQ(history->Count(), kItems);
      for (const auto& key : history->Keys())
        EXPECT_FALSE(history->Value(key).As<Dictionary>()->HasKey("failures")) << file.path();
    }
  }
}

// Two feeds carrying one release fetch it once; a download that fails is tried again at the next
// two starts, and then no more.
TEST_F(EndToEnd, AReleaseTwoFeedsCarryIsOneFileAndAFailingDownloadIsTriedAtTheNextTwoStarts) {
  const app_testing::ProgramRuns runs;
  const testing_support::ScopedVariable opener("GULLRAKE_OPENER", "/bin/true");
  const fs::path first = pages() / "same-a";
  const fs::path second = pages() / "same-b";
  testing_support::HttpServer server{R"({"/online": {"body": "<html>online</html>"}, "/a": {"file": ")" +
                                     first.string() + R"("}, "/b": {"file": ")" + second.string() + R"("},
    "/a/release.torrent": {"body": "d7:releasee"}, "/b/release.torrent": {"body": "d7:releasee"},
    "/b/broken.torrent": {"status": 404, "body": "<html>gone</html>"}})"};
  // These items carry no date. Both feeds give the release the same title, but each links to its
  // own address.
  const auto item = [&](const std::string& title, const std::string& path) {
    return "<item><title>" + title + "</title><link>" + server.url(path) + "</link></item>";
  };
  std::ofstream(first) << "<rss version=\"2.0\"><channel><title>A</title>" + item("Release", "/a/release.torrent") +
                              "</channel></rss>";
  std::ofstream(second) << "<rss version=\"2.0\"><channel><title>B</title>" + item("Release", "/b/release.torrent") +
                               item("Broken", "/b/broken.torrent") + "</channel></rss>";
  const fs::path& downloads = runs.downloads();
  auto feeds = std::make_shared<Dictionary>();
  for (const char* feed : {"/a", "/b"}) {
    auto entry = std::make_shared<Dictionary>();
    entry->Value("name", feed);
    feeds->Value(server.url(feed), entry);
  }
  app_testing::setAppPreference("RSSFeeds", Variant(feeds));
  app_testing::setAppPreference("DownloadsFolder", downloads.string());
  app_testing::setAppPreference("ConnectivityTestURL", server.url("/online"));
  app_testing::setAppPreference("FirstBoot", false);
  const auto requestsOf = [&](const std::string& path) {
    return std::ranges::count_if(server.requests(), [&](const std::string& line) {
      // A request's line begins with the method, a tab, the path and another tab. Taking the text
      // from position 4 to the next tab gives the whole path, so "/b/broken.torrent" is not
      // counted as a request for "/b".
      return line.substr(4, line.find('\t', 4) - 4) == path;
    });
  };

  // Each start checks the feeds once.
  for (long run = 1; run <= 4; ++run) {
    // The broken download is asked for 1, 2, 3 and 3 times by the end of the four starts: the
    // first try, two more, and none at the fourth start.
    const long tries = std::min(run, 3L);
    testing_support::ChildProcess app({GULLRAKE_BUNDLE_DIR "/Gullrake"});
    EXPECT_EQ(app.readLine(60), "Gullrake started");
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // All three conditions must be met: this start has asked for feed /b, the expected tries have
    // been made, and a file is there. At the fourth start the tries are already complete, so the
    // feed request is what shows that the check took place.
    while ((requestsOf("/b") < run || requestsOf("/b/broken.torrent") < tries || names(downloads).empty()) &&
           std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::this_thread::sleep_for(std::chrono::seconds(2));  // nothing more is fetched
    EXPECT_EQ(WEXITSTATUS(app.stop()), 0);
    // The error page sent with status 404 must not be saved as a file either.
    EXPECT_EQ(names(downloads), std::vector<std::string>{"Release.torrent"}) << "start " << run;
    EXPECT_EQ(requestsOf("/b/broken.torrent"), tries) << "start " << run;
  }
  // Over the four starts the release is asked for twice in all, while one file stays: what the
  // feeds share shows in the folder, not in the number of requests.
  EXPECT_EQ(requestsOf("/a/release.torrent") + requestsOf("/b/release.torrent"), 2);
}

// The settings of runs that check one feed of one item, "One", served with the connection test.
class OneItemFeed {
 public:
  OneItemFeed() {
    std::ofstream(page_) << "<rss version=\"2.0\"><channel><title>T</title><item><title>One</title><link>" +
                                server.url("/one.torrent") + "</link></item></channel></rss>";
    auto feeds = std::make_shared<Dictionary>();
    // The feed's own dictionary is empty: it has neither a name nor a tag.
    feeds->Value(server.url("/feed"), std::make_shared<Dictionary>());
    app_testing::setAppPreference("RSSFeeds", Variant(feeds));
    app_testing::setAppPreference("DownloadsFolder", downloads().string());
    app_testing::setAppPreference("ConnectivityTestURL", server.url("/online"));
    app_testing::setAppPreference("FirstBoot", false);
  }

  const fs::path& downloads() const { return runs_.downloads(); }
  // Whether the item landed within a minute.
  bool landed() const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Looks only for the finished name, so a partial file under another name does not count.
    while (!fs::exists(downloads() / "One.torrent") && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return fs::exists(downloads() / "One.torrent");
  }

 private:
  // Declared before `page_` and `server`, so it is constructed first and destroyed last.
  const app_testing::ProgramRuns runs_;
  const fs::path page_ = pages() / "single";

 public:
  // Members are initialized in the order of their declaration. The routes contain `page_`, so the
  // server has to be declared after it, which is why a second public part follows the private one.
  testing_support::HttpServer server{R"({"/online": {"body": "<html>online</html>"}, "/feed": {"file": ")" +
                                     page_.string() + R"("}, "/one.torrent": {"body": "d1:1e"}})"};
};

// A second instance on the same account, started with its status bar on the desktop's host, finds
// the first by its lock: it tells the user, checks nothing, shows no icon of its own and ends with
// status 0 and no sanitizer report.
TEST_F(EndToEnd, ASecondInstanceChecksNoFeedAndQuitsCleanly) {
  const OneItemFeed feed;
  const fs::path& downloads = feed.downloads();
  // Up before the program starts, so that its first notification is not missed.
  testing_support::NotificationServer notifications;
  testing_support::ChildProcess first({GULLRAKE_BUNDLE_DIR "/Gullrake"});
  EXPECT_EQ(first.readLine(60), "Gullrake started");
  ASSERT_TRUE(feed.landed());
  // Takes the first instance's notification off the queue, so the next one read below is the
  // second instance's.
  EXPECT_EQ(notifications.nextCall()->Value("summary").StringValue(), "New item");
  // The first icon must be listed before the second program starts. Otherwise the single icon
  // counted at the end could be the second one's.
  ASSERT_TRUE(tray_test::waitFor([&] { return desktop().items().size() == 1; })) << "the first one's icon";

  const testing_support::ScratchFolder reports{"sanitizer"};
  // Keeps the options that are already set and adds a log path, so that a sanitizer report becomes
  // a file in `reports`. The variables are set after the first instance has started, so only the
  // second one inherits them.
  const auto reportingTo = [&](const char* variable, const std::string& name) {
    const char* set = std::getenv(variable);
    return std::make_unique<testing_support::ScopedVariable>(
        variable, std::string(set ? set : "") + ":log_path=" + (reports / name).string());
  };
  const auto asan = reportingTo("ASAN_OPTIONS", "asan");
  const auto ubsan = reportingTo("UBSAN_OPTIONS", "ubsan");
  testing_support::ChildProcess second({GULLRAKE_BUNDLE_DIR "/Gullrake"});
  // This line comes in place of "Gullrake started".
  EXPECT_EQ(second.readLine(60), "Gullrake is running already: this one quits without checking the feeds");
  // This is the raw wait status, and 0 means both a normal exit and exit code 0.
  EXPECT_EQ(second.waitForExit(30), std::optional<int>(0));
  // A run without a report leaves the folder empty, so each file found is a failure, shown with
  // its text.
  for (const auto& report : fs::directory_iterator(reports.path()))
    ADD_FAILURE() << report.path().filename() << ":\n" << testing_support::readFile(report.path());
  auto call = notifications.nextCall();
  EXPECT_EQ(call->Value("call").StringValue(), "Notify");
  EXPECT_EQ(call->Value("summary").StringValue(), "Gullrake is running already");
  EXPECT_EQ(desktop().items().size(), 1u) << "the second one showed an icon";
  EXPECT_EQ(names(downloads), std::vector<std::string>{"One.torrent"});
  const auto tests = std::ranges::count_if(feed.server.requests(),
                                           [](const std::string& line) { return line.starts_with("GET\t/online"); });
  EXPECT_EQ(tests, 1) << "one connection test: the first instance's";
  EXPECT_EQ(WEXITSTATUS(first.stop()), 0);
}

// Settings in a read-only folder are read as they are (the feeds, the connection test's address):
// the program fetches the feed's item, tells the user once that its settings cannot be kept, and
// quits without touching their file.
TEST_F(EndToEnd, SettingsInAReadOnlyFolderAreReadAndTheUserIsTold) {
  const OneItemFeed feed;
  const fs::path folder = testing_support::Sandbox::current().defaults();
  // Kept to compare byte for byte after the program has quit.
  const std::string before = testing_support::readFile(folder / "com.kestly.gullrake.plist");
  testing_support::NotificationServer notifications;
  // Mounted only now, because OneItemFeed has just written its preferences into this folder and
  // could not do so afterwards.
  testing_support::PrivateMount readOnly(folder);
  if (!readOnly.mounted()) GTEST_SKIP() << "this process may not mount";

  testing_support::ChildProcess app({GULLRAKE_BUNDLE_DIR "/Gullrake"});
  EXPECT_EQ(app.readLine(60), "Gullrake started");
  EXPECT_TRUE(feed.landed()) << "the feeds and the connection test were read";
  std::vector<std::string> summaries;
  // The two notifications may arrive in either order, so they are collected and sorted before the
  // comparison.
  for (int i = 0; i < 2; ++i) summaries.push_back(notifications.nextCall()->Value("summary").StringValue());
  std::ranges::sort(summaries);
  EXPECT_EQ(summaries, (std::vector<std::string>{"New item", "Settings cannot be kept"}));
  const int status = app.stop();
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(testing_support::readFile(folder / "com.kestly.gullrake.plist"), before);
  EXPECT_ANY_THROW(notifications.nextCall()) << "told once";
}

// Settings that cannot be written at quit (a folder in the place of their file): the program ends
// cleanly, its static objects outliving nothing they use.
TEST_F(EndToEnd, SettingsThatCannotBeWrittenLeaveACleanExit) {
  const app_testing::ProgramRuns runs;
  testing_support::HttpServer server{R"({"/online": {"body": "<html>online</html>"}})"};
  app_testing::setAppPreference("ConnectivityTestURL", server.url("/online"));
  // A first start sets this to false, so there is a changed setting to write at quit.
  app_testing::setAppPreference("FirstBoot", true);
  const fs::path file = testing_support::Sandbox::current().defaults() / "com.kestly.gullrake.plist";
  const fs::path moved = file.string() + ".moved";
  testing_support::ChildProcess app({GULLRAKE_BUNDLE_DIR "/Gullrake"});
  EXPECT_EQ(app.readLine(60), "Gullrake started");
  // Moved only after the start line, when the program has already read its settings. The folder
  // made in its place lets no file be written under that name.
  fs::rename(file, moved);
  fs::create_directory(file);
  const int status = app.stop();
  // The real file is put back before the checks, since a failed ASSERT would leave the test
  // without doing it.
  fs::remove(file);
  fs::rename(moved, file);
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// A download a killed run left half done: its hidden partial file is removed at the next start, in
// the downloads folder and in the feeds' tag folders, and its item is fetched again; so is a history
// it was writing; the user's files that look alike stay.
TEST_F(EndToEnd, WhatAKilledRunLeftHalfDoneIsCleanedUpAndFetchedAtTheNextStart) {
  const app_testing::ProgramRuns runs;
  const fs::path page = pages() / "stalled";
  // The first answer for /s.torrent stalls and the second does not. The run to be killed is thus
  // caught in the middle of its download, and the next start can finish it.
  testing_support::HttpServer server{R"({"/online": {"body": "<html>online</html>"}, "/feed": {"file": ")" +
                                     page.string() + R"("}, "/s.torrent": [{"body": "d2:oke", "stall": 90}, {"body": "d2:oke"}]})"};
  std::ofstream(page) << "<rss version=\"2.0\"><channel><title>T</title><item><title>Stalled</title><link>" +
                             server.url("/s.torrent") + "</link></item></channel></rss>";
  const fs::path& downloads = runs.downloads();
  const fs::path tagged = downloads / "tv";
  auto entry = std::make_shared<Dictionary>();
  entry->Value("name", "feed");
  // Together with OrganizeByFeedTag this sends the feed's files to the "tv" folder inside the
  // downloads folder.
  entry->Value("tag", "tv");
  auto feeds = std::make_shared<Dictionary>();
  feeds->Value(server.url("/feed"), entry);
  app_testing::setAppPreference("RSSFeeds", Variant(feeds));
  app_testing::setAppPreference("DownloadsFolder", downloads.string());
  app_testing::setAppPreference("OrganizeByFeedTag", true);
  app_testing::setAppPreference("ConnectivityTestURL", server.url("/online"));
  app_testing::setAppPreference("FirstBoot", false);
  // A partial file has both a leading dot and the marker in its name. Only the downloads folder
  // and "tv" are looked at, so what lies in "mine" is never counted.
  const auto partials = [&] {
    std::vector<std::string> found;
    for (const auto& folder : {downloads, tagged})
      for (const auto& name : names(folder))
        if (name.starts_with('.') && name.find(".gullrake-partial-") != std::string::npos) found.push_back(name);
    return found;
  };
  const auto waitUntil = [](const std::function<bool()>& done) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Asked once more after the loop, so a condition met during the last pause still counts.
    return done();
  };
  {
    testing_support::ChildProcess app({GULLRAKE_BUNDLE_DIR "/Gullrake"});
    EXPECT_EQ(app.readLine(60), "Gullrake started");
    // The partial file is made before the request goes out: killed before the server has taken it,
    // the run would leave the stalling answer to the next start.
    const auto asked = [&] {
      return std::ranges::count_if(server.requests(),
                                   [](const std::string& line) { return line.starts_with("GET\t/s.torrent\t"); });
    };
    ASSERT_TRUE(waitUntil([&] { return !names(tagged).empty() && asked() == 1; }))
        << "the download has begun; the program's threads:\n" << app.stacks();
    ASSERT_EQ(kill(app.pid(), SIGKILL), 0);
    ASSERT_TRUE(app.waitForExit(20).has_value());
  }
  // The killed run must have left exactly one partial file, or the cleanup below would have
  // nothing of its making to remove.
  ASSERT_EQ(partials().size(), 1u);
  const fs::path user = testing_support::Sandbox::current().makeFolder("user");
  std::ofstream(downloads / ".Top.mp3.gullrake-partial-a1B2c3") << "left by a killed run too";
  const fs::path histories = testing_support::Sandbox::current().dataHome() / "Gullrake/History";
  const fs::path halfHistory = histories / ".0123abcd.plist.gullrake-partial-Zy9Xw8";
  fs::create_directories(histories);
  // Broken off inside a key, as a write cut short would leave it.
  std::ofstream(halfHistory) << "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>a half";
  // Each name lacks one of the two marks of a partial file: the first has no marker, the second no
  // leading dot.
  const std::vector<std::string> mine{".Stalled.torrent.AbC123", "Stalled.gullrake-partial-abcdef"};
  for (const auto& name : mine) std::ofstream(tagged / name) << "the user's";
  std::ofstream(user / "notes.txt") << "the user's";
  // The link's name has both marks, yet the link has to stay, and so does the file it points to.
  fs::create_symlink(user / "notes.txt", downloads / ".notes.gullrake-partial-abcdef");
  fs::create_directory(downloads / "mine");
  std::ofstream(downloads / "mine" / ".Own.gullrake-partial-abcdef") << "not a tag folder";

  testing_support::ChildProcess app({GULLRAKE_BUNDLE_DIR "/Gullrake"});
  EXPECT_EQ(app.readLine(60), "Gullrake started");
  // The link matches partials() as well and is never removed, so the list to wait for holds that
  // one name and is not empty.
  EXPECT_TRUE(waitUntil([&] {
    return partials() == std::vector<std::string>{".notes.gullrake-partial-abcdef"} &&
           fs::exists(tagged / "Stalled.torrent");
  })) << partials().size() << " partial files; the program's threads:\n" << app.stacks();
  EXPECT_EQ(WEXITSTATUS(app.stop()), 0);
  std::vector<std::string> kept = mine;
  kept.push_back("Stalled.torrent");
  // Sorted to match names(): the user's two files and the item fetched anew are all that "tv" may
  // hold.
  std::ranges::sort(kept);
  EXPECT_EQ(names(tagged), kept);
  EXPECT_TRUE(fs::is_symlink(downloads / ".notes.gullrake-partial-abcdef"));
  EXPECT_FALSE(fs::exists(halfHistory)) << "a history a killed run was writing";
  EXPECT_TRUE(fs::exists(user / "notes.txt"));
  EXPECT_TRUE(fs::exists(downloads / "mine" / ".Own.gullrake-partial-abcdef"));
}

// SIGTERM in the middle of a first check of one feed of 10,000 undated items (all of them new and
// fetched): the program ends well within the limit, and the history it leaves lists only items
// whose files are in place, so that the next start fetches the others.
TEST_F(EndToEnd, SigtermEndsALargeFirstCheckAndItsHistoryKeepsOnlyWhatArrived) {
  const app_testing::ProgramRuns runs;
  constexpr int kItems = 10000;
  const fs::path page = pages() / "large";
  // The delay holds back each download's answer, so the check is still far from its end when the
  // signal comes.
  testing_support::HttpServer server{R"({"/online": {"body": "<html>online</html>"}, "/feed": {"file": ")" +
                                     page.string() + R"("}, "/d.torrent": {"body": "d1:xe", "delay": 0.05}})"};
  std::string rss = R"(<?xml version="1.0"?><rss version="2.0"><channel><title>L</title>)";
  // The number in the query gives each item a link and an enclosure address of its own, while the
  // single route /d.torrent serves all the enclosures.
  for (int item = 0; item < kItems; ++item)
    rss += "<item><title>Item " + std::to_string(item) + "</title><link>" + server.url("/i?") + std::to_string(item) +
           "</link><enclosure url=\"" + server.url("/d.torrent?i=") + std::to_string(item) +
           "\" type=\"application/x-bittorrent\"/></item>";
  std::ofstream(page) << rss + "</channel></rss>";
  const fs::path& downloads = runs.downloads();
  auto feeds = std::make_shared<Dictionary>();
  feeds->Value(server.url("/feed"), std::make_shared<Dictionary>());
  app_testing::setAppPreference("RSSFeeds", Variant(feeds));
  app_testing::setAppPreference("DownloadsFolder", downloads.string());
  app_testing::setAppPreference("ConnectivityTestURL", server.url("/online"));
  app_testing::setAppPreference("FirstBoot", false);
  app_testing::setAppPreference("ShowNotifications", false);
  const auto downloadsAsked = [&] {
    // No tab follows the path in this prefix, so requests with a query such as "?i=17" are counted
    // too.
    return std::ranges::count_if(server.requests(),
                                 [](const std::string& line) { return line.starts_with("GET\t/d.torrent"); });
  };

  testing_support::ChildProcess app({GULLRAKE_BUNDLE_DIR "/Gullrake"});
  EXPECT_EQ(app.readLine(60), "Gullrake started");
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  // 20 requests out of 10,000 show that the downloads are under way while nearly all items are
  // still to come.
  while (downloadsAsked() < 20 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_GE(downloadsAsked(), 20) << "the downloads did not begin; the program's threads:\n"
                                  << app.stacks();
  // The signal is sent by hand rather than through stop(), so that the wait below can set its own
  // limit.
  ASSERT_EQ(kill(app.pid(), SIGTERM), 0);
  const std::optional<int> status = app.waitForExit(20);
  ASSERT_TRUE(status.has_value()) << "still running 20 s after SIGTERM";
  ASSERT_TRUE(WIFEXITED(*status)) << *status;
  EXPECT_EQ(WEXITSTATUS(*status), 0);

  auto history = std::make_shared<Dictionary>();
  const fs::path file = testing_support::Sandbox::current().dataHome() / "Gullrake/History" /
                        (StringLib::StringMD5(server.url("/feed")) + ".plist");
  // A missing file is allowed: the history then stays empty, and no item is listed without its
  // file.
  if (fs::exists(file)) {
    ASSERT_TRUE(XMLDictionary::LoadXML(history, FolderItem(file)));
  }
  EXPECT_LT(history->Count(), kItems) << "the items not fetched left it";
  for (const auto& key : history->Keys()) {
    // An entry without a title yields the path ".torrent", which is not there, so the entry fails
    // the check instead of slipping through.
    const std::string title = history->Value(key).As<Dictionary>()->Lookup("title", "").StringValue();
    EXPECT_TRUE(fs::exists(downloads / (title + ".torrent"))) << title << " is listed without its file";
  }
}

}  // namespace
