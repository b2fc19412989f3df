/*
 * Runs checks of the feed list end to end against a local HTTP server and looks at what they
 * leave: files in the downloads folder, a history per feed, the server's request log,
 * notifications and the calls a fake app received. A test writes its feed pages into a scratch
 * folder that the server reads, sets the feed list, starts a check and runs the event loop until
 * the engine's sockets, download timers and pending downloads are gone. Counting requests tells an
 * item that was fetched again from one that was left alone, which the folder by itself cannot
 * show. The engine's state is global, so settings changed for a test have to be put back, and page
 * files have to be written before the check that reads them.
 */
#include "engine/ChosenRecord.h"
#include "engine/DownloadTimer.h"
#include "engine/FeedHistory.h"
#include "engine/GurkCoreInternal.h"
#include "engine/GurkSocket.h"

#include "app/XMLDictionary.h"
#include "common/DatePro.h"
#include "common/NotificationCenter.h"
#include "common/StringLib.h"
#include "tests/common/LoggedSince.h"
#include "tests/engine/EngineTesting.h"
#include "tests/engine/FreshEngine.h"
#include "tests/platform/framework/GuiTesting.h"
#include "tests/support/HttpServer.h"
#include "tests/support/PrivateMount.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

namespace {

namespace fs = std::filesystem;
using engine_testing::runFor;
using engine_testing::runUntil;
using engine_testing::setPref;

// Gives the moment `seconds` before now as text, in the form the two kinds of feed carry: RFC 2822
// for an RSS pubDate, ISO 8601 for a JSON feed's date_published. Dates are relative to the run, so
// an item written as ten days old is ten days old whenever the tests run.
std::string datedAgo(double seconds, bool rfc) {
  DatePro date;
  date.UnixEpoch(date.UnixEpoch() - seconds);
  return rfc ? date.RFC2822() : date.ISO8601();
}

// Items 1 to 5 are ten days old but for item 4, an hour old; later items are new.
double ageOf(int number) { return number == 4 || number > 5 ? 3600 : 10 * 86400; }

// The members are set up in the order they are declared, and two of them lean on that: `server`
// builds its routes from the path of `pages`, and `downloads` refers into `fresh`. Keep the order
// when adding a member.
class CatchCycle : public testing::Test {
 protected:
  // Points the connection test at a page with a body, so that checks count as online unless a test
  // says otherwise, and sends downloads to this test's own folder. Tests that call setPref again
  // for either key override these values.
  void SetUp() override {
    setPref("ConnectivityTestURL", server.url("/online"));
    setPref("DownloadsFolder", downloads.string());
  }

  void write(const std::string& name, const std::string& text) const { std::ofstream(pages.path() / name) << text; }
  // A route serving the page file `name`.
  std::string page(const std::string& name) const {
    // The path goes into the JSON text unescaped, so `name` may hold no quote or backslash. The
    // file need not exist yet: the routes are built before a test writes its pages, and a page
    // rewritten between two checks is served with its new text.
    return "{\"file\": \"" + (pages.path() / name).string() + "\"}";
  }

  // The feed list: each path of the server as a feed.
  void feeds(std::initializer_list<std::string> paths) {
    // The list is keyed by the feed's full URL, the same text historyName() hashes, while the
    // shown name is just the path. That is why messages in the tests below read "/malformed.rss
    // (http...)".
    auto list = std::make_shared<Dictionary>();
    for (const auto& path : paths) {
      auto entry = std::make_shared<Dictionary>();
      entry->Value("name", path);
      entry->Value("url", server.url(path));
      list->Value(server.url(path), entry);
    }
    GurkCore::RSSFeeds(list);
  }
  // Items `numbers` of each of the three feeds, newest first.
  void writeFeeds(const std::vector<int>& torrents, const std::vector<int>& others) {
    // Writes one page per way a download can be given: a link to a torrent, a JSON attachment and
    // a magnet URI. `torrents` fills the first page and `others` the two that follow, so a test
    // can add items to one feed and leave the rest unchanged.
    std::string rss = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><rss version=\"2.0\"><channel><title>T</title>";
    for (int n : torrents)
      rss += "<item><title>Torrent " + std::to_string(n) + "</title><link>" + server.url("/t/" + std::to_string(n)) +
             ".torrent</link><pubDate>" + datedAgo(ageOf(n), true) + "</pubDate></item>";
    write("torrents.rss", rss + "</channel></rss>");
    std::string json = R"({"version": "https://jsonfeed.org/version/1", "title": "J", "items": [)";
    for (int n : others) {
      // The comma is left out by value, not by position, so the first number must not occur again
      // in `others`. An empty list skips the loop and front() is not reached.
      if (n != others.front()) json += ",";
      json += R"({"id": "j)" + std::to_string(n) + R"(", "title": "Episode )" + std::to_string(n) +
              R"(", "url": ")" + server.url("/j/" + std::to_string(n)) + R"(", "date_published": ")" +
              datedAgo(ageOf(n), false) + R"(", "attachment": {"url": ")" + server.url("/e/" + std::to_string(n)) +
              R"(.mp3", "mime_type": "audio/mpeg"}})";
    }
    write("episodes.json", json + "]}");
    std::string magnets = "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>M</title>";
    // The link under /m/ has no route on the server. The item's file comes from the magnet URI,
    // which holds the item's number and so differs from item to item.
    for (int n : others)
      magnets += "<item><title>Magnet " + std::to_string(n) + "</title><link>" + server.url("/m/" + std::to_string(n)) +
                 "</link><magnetURI>magnet:?xt=urn:btih:" + std::to_string(n) + "</magnetURI><pubDate>" +
                 datedAgo(ageOf(n), true) + "</pubDate></item>";
    write("magnets.rss", magnets + "</channel></rss>");
  }
  // One check, waited for until its downloads have ended too; it ends once, whatever its
  // downloads do after.
  void check() {
    // Read before CheckNow(), as the end of this check is recognised by the count going beyond it.
    // A wait that runs out fails the test but returns from this helper alone, and the lines after
    // the call still run.
    int ended = app.checksEnded;
    GurkCore::CheckNow();
    ASSERT_TRUE(runUntil([&] {
      // A page's items pass from the socket to download timers and then to pending downloads, and
      // the check may end while downloads still run. Waiting for the count alone would let a test
      // look at the folder too early.
      return app.checksEnded > ended && GurkCore::DownloadTimers().empty() && GurkCore::PendingDownloads() == 0;
    }, 30));
    // More than one end for a single CheckNow() would satisfy the wait above, so the exact count
    // is checked apart.
    EXPECT_EQ(app.checksEnded, ended + 1);
    EXPECT_TRUE(GurkCore::TheSockets().empty());
  }
  // Lists the folder itself without its subfolders, partial files included, so a comparison with
  // it also proves that nothing else is there. Directory order is unspecified, hence the sort; it
  // goes by bytes, which puts "Magnet (2).inetloc" before "Magnet.inetloc", a space being lower
  // than a dot.
  std::vector<std::string> files(const fs::path& folder) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    return names;
  }
  std::vector<std::string> requestedPaths() const {
    std::vector<std::string> paths;
    // A logged request starts with "GET" and a tab, four characters, and the path runs up to the
    // next tab: from "GET\t/online\t" this takes "/online". A query stays part of the path, and
    // the order is that of the log.
    for (const auto& line : server.requests()) paths.push_back(line.substr(4, line.find('\t', 4) - 4));
    return paths;
  }
  // A feed's history file is named by the MD5 of its URL, so a test has to pass the very URL that
  // is in the feed list; one more character gives another file.
  static std::string historyName(const std::string& url) { return StringLib::StringMD5(url) + ".plist"; }
  // The titles the feed's history holds, sorted; none when it has no file.
  std::vector<std::string> historyTitles(const std::string& path) const {
    std::vector<std::string> titles;
    auto file = GurkCore::HistoryFolder()->Child(historyName(server.url(path)));
    auto history = std::make_shared<Dictionary>();
    // A file that cannot be read as a property list gives no titles either, so an empty result
    // alone does not prove that the file is gone.
    if (!file->Exists() || !XMLDictionary::LoadXML(history, *file)) return titles;
    for (const auto& key : history->Keys()) titles.push_back(history->Value(key).As<Dictionary>()->Value("title").StringValue());
    std::ranges::sort(titles);
    return titles;
  }
  // The page "flaky.rss": one item per name, titled by it, linking to /flaky/<name>.torrent.
  void writeFlaky(std::initializer_list<std::string> names) {
    // The items have no date, and their titles double as the last part of their links. A name
    // therefore needs a route under /flaky/, and its file is expected as "<name>.torrent".
    std::string rss = "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>F</title>";
    for (const auto& name : names)
      rss += "<item><title>" + name + "</title><link>" + server.url("/flaky/" + name + ".torrent") + "</link></item>";
    write("flaky.rss", rss + "</channel></rss>");
  }
  // Compares whole paths, so a request with a query is counted only when `path` has the same
  // query.
  long requestsOf(const std::string& path) const { return std::ranges::count(requestedPaths(), path); }
  // The page "many.rss": `count` undated items "Item 1" and on, each enclosing a torrent of /many.torrent.
  void writeMany(int count) {
    // One route serves the torrents of the whole page. The query "?i=3" is what tells the third
    // item's download from the others, and it is why manyRequests() looks at the start of a path.
    std::string rss = "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>N</title>";
    for (int item = 1; item <= count; ++item)
      rss += "<item><title>Item " + std::to_string(item) + "</title><link>" + server.url("/i/" + std::to_string(item)) +
             "</link><enclosure url=\"" +
             server.url("/many.torrent?i=" + std::to_string(item)) + "\" type=\"application/x-bittorrent\"/></item>";
    write("many.rss", rss + "</channel></rss>");
  }
  long manyRequests() const {
    return std::ranges::count_if(requestedPaths(), [](const std::string& path) { return path.starts_with("/many.torrent"); });
  }
  // Runs the event loop a pass at a time until the page "many.rss" is being read over several
  // passes: its socket queued, `atLeast` of its downloads chosen and recorded, none handed to a
  // timer, and its history not saved yet. False when that is never seen.
  bool untilReadingMany(std::size_t atLeast = 1) const {
    // The history file appearing is the sign that the page has been dealt with to its end, so its
    // absence is what proves the page is still being read.
    const fs::path history = GurkCore::HistoryFolder()->Path() / historyName(server.url("/many.rss"));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
      // A single pass without waiting, so that no state between two passes is skipped. A longer
      // run of the loop could go past the whole stretch this looks for.
      DoEvents(0);
      const std::size_t chosen = GurkCore::PendingDownloads();
      if (GurkCore::TheSockets().size() == 1 && chosen >= atLeast && GurkCore::DownloadTimers().empty())
        return !fs::exists(history) && ChosenRecord::Read().size() == chosen;
    }
    return false;
  }
  // The notifications delivered so far under `title`.
  static long notices(const std::string& title) {
    // Delivered notifications stay in the list, so a test that repeats a situation reads the count
    // beforehand and compares the growth.
    return std::ranges::count_if(NotificationCenter::m()->DeliveredNotifications(),
                                 [&](const auto& notification) { return notification->Title() == title; });
  }

  // Takes the engine's calls to the app and keeps them for the tests: how many checks ended, the
  // pictures shown in order, the troubles told and the timer toggles. HasNewItems may be set back
  // to false by a test, as the user would by marking items read.
  engine_testing::FakeApp app;
  engine_testing::FreshEngine fresh;
  common_test::LoggedSince log;
  // Has to stand before `server`, whose routes are built with page() while the fixture is being
  // constructed.
  testing_support::ScratchFolder pages{"pages"};
  // A route with a list of answers gives them in turn, one per request: /flaky/refused.torrent
  // fails with 500 at first and then serves a torrent, so one page can play a failed try and its
  // retry. Items need routes that match their numbers: torrents go up to 7 here, but episodes stop
  // at 5, which limits what `others` may hold in writeFeeds().
  testing_support::HttpServer server{R"({
    "/online": {"body": "<html>online</html>"},
    "/empty": {"body": ""},
    "/slow": {"body": "<html>slow</html>", "delay": 1},
    "/torrents.rss": )" + page("torrents.rss") + R"(,
    "/episodes.json": )" + page("episodes.json") + R"(,
    "/magnets.rss": )" + page("magnets.rss") + R"(,
    "/missing.rss": {"status": 404, "body": "<html>not here</html>"},
    "/broken.rss": {"status": 500, "body": "<rss><channel><item><link>http://x/1</link></item></channel></rss>"},
    "/stalled.rss": {"body": "<rss>", "stall": 90},
    "/dropped.rss": {"drop": true},
    "/dripping.rss": {"body": "<rss version=\"2.0\"><channel><title>D</title></channel></rss>", "drip": 0.2},
    "/malformed.rss": )" + page("malformed.rss") + R"(,
    "/flaky.rss": )" + page("flaky.rss") + R"(,
    "/flaky/fine.torrent": {"body": "d4:finee"},
    "/flaky/refused.torrent": [{"status": 500, "body": "d5:errore"}, {"body": "d7:refusede"}],
    "/flaky/dropped.torrent": [{"drop": true}, {"body": "d7:droppede"}],
    "/flaky/stalled.torrent": [{"body": "d7:stallede", "stall": 90}, {"body": "d7:stallede"}],
    "/flaky/trickling.torrent": [{"endless": 1, "drip": 0.05}, {"body": "d9:tricklinge"}],
    "/flaky/waiting.torrent": {"body": "d7:waitinge"},
    "/flaky/lost.torrent": {"status": 404, "body": "<html>gone</html>"},
    "/many.rss": )" + page("many.rss") + R"(, "/many.torrent": {"body": "d4:manye"},
    "/same-a.rss": )" + page("same-a.rss") + R"(, "/same-b.rss": )" + page("same-b.rss") + R"(,
    "/same-c.rss": )" + page("same-c.rss") + R"(,
    "/same/a/release.torrent": {"body": "d7:releasee"}, "/same/b/release.torrent": {"body": "d7:releasee"},
    "/same/c/release.torrent": {"body": "d5:othere"},
    "/same/a/get.php": {"body": "d4:infod1:ai1eee"}, "/same/b/get.php": {"body": "d4:infod1:ai1eee"},
    "/t/1.torrent": {"body": "d1:1e"}, "/t/2.torrent": {"body": "d1:2e"}, "/t/3.torrent": {"body": "d1:3e"},
    "/t/4.torrent": {"body": "d1:4e"}, "/t/5.torrent": {"body": "d1:5e"}, "/t/6.torrent": {"body": "d1:6e"},
    "/t/7.torrent": {"body": "d1:7e"},
    "/e/1.mp3": {"body": "mp3 1"}, "/e/2.mp3": {"body": "mp3 2"}, "/e/3.mp3": {"body": "mp3 3"},
    "/e/4.mp3": {"body": "mp3 4"}, "/e/5.mp3": {"body": "mp3 5"}
  })"};
  // A reference, not a copy: it is bound to what `fresh` holds, which therefore must be declared
  // above it.
  const fs::path& downloads = fresh.downloads();
};

// The five items cover the cases of the first check. Items 1 to 3 are ten days old and still
// fetched, item 4 stands fourth but is an hour old and is fetched too, and item 5, old and fifth,
// is left. With three feeds that makes 4 x 3 = 12 files.
TEST_F(CatchCycle, TheFirstCheckFetchesWhatTheFirstCheckRuleSelectsAndTheNextOnlyWhatIsNew) {
  const std::vector<int> five{1, 2, 3, 4, 5};
  writeFeeds(five, five);
  feeds({"/torrents.rss", "/episodes.json", "/magnets.rss"});
  auto history = GurkCore::HistoryFolder();
  // A history whose feed is not in the list, which the check has to remove, beside a file that is
  // no history and has to stay.
  const std::string stale = historyName("http://gone.example/rss");
  std::ofstream(history->Path() / stale) << "<plist/>";
  std::ofstream(history->Path() / "notes.txt") << "mine";

  check();
  EXPECT_EQ(files(downloads),
            (std::vector<std::string>{"Episode 1.mp3", "Episode 2.mp3", "Episode 3.mp3", "Episode 4.mp3",
                                      "Magnet 1.inetloc", "Magnet 2.inetloc", "Magnet 3.inetloc", "Magnet 4.inetloc",
                                      "Torrent 1.torrent", "Torrent 2.torrent", "Torrent 3.torrent",
                                      "Torrent 4.torrent"}));
  std::vector<std::string> histories{historyName(server.url("/episodes.json")), historyName(server.url("/magnets.rss")),
                                     historyName(server.url("/torrents.rss")), "notes.txt"};
  std::ranges::sort(histories);
  EXPECT_EQ(files(history->Path()), histories) << "one history per feed; the stale one is gone";
  EXPECT_TRUE(app.HasNewItems);
  EXPECT_EQ(app.lastChecked, 3);
  EXPECT_EQ(app.icons, std::vector<bool>{true}) << "the check ends with the new-items picture";

  // Marks where the first check's requests end in the log, so that the part after it belongs to
  // the second check.
  std::size_t before = server.requests().size();
  // Items 7 and 6 go on top of the torrent feed while the other two feeds keep their items. Item
  // 5, passed over the first time, must stay unfetched: it is known from the history and is no
  // longer new.
  writeFeeds({7, 6, 1, 2, 3, 4, 5}, five);
  check();
  auto paths = requestedPaths();
  std::vector<std::string> fetched(paths.begin() + static_cast<std::ptrdiff_t>(before), paths.end());
  // Drops the connection test and the three feed pages, leaving item downloads. What remains may
  // arrive in either order, so it is sorted before the comparison.
  std::erase_if(fetched, [](const std::string& path) { return !path.starts_with("/t/") && !path.starts_with("/e/"); });
  std::ranges::sort(fetched);
  EXPECT_EQ(fetched, (std::vector<std::string>{"/t/6.torrent", "/t/7.torrent"}));
  // The 12 files of the first check and the two new torrents.
  EXPECT_EQ(files(downloads).size(), 14u);
  EXPECT_TRUE(fs::exists(downloads / "Torrent 6.torrent"));
  EXPECT_TRUE(fs::exists(downloads / "Torrent 7.torrent"));
}

// Four items with four fates: one succeeds, two fail once and then succeed, and one answers 404
// each time. The second check has to fetch the two, and the third and last try of the 404 comes
// with the third check.
TEST_F(CatchCycle, FailedDownloadsAreTriedAtTheNextTwoChecksAndNeverMakeItemsNew) {
  writeFlaky({"fine", "refused", "dropped", "lost"});
  feeds({"/flaky.rss"});
  check();
  EXPECT_EQ(files(downloads), std::vector<std::string>{"fine.torrent"});
  EXPECT_EQ(historyTitles("/flaky.rss"), (std::vector<std::string>{"dropped", "fine", "lost", "refused"}))
      << "an item whose download failed stays in the history";
  EXPECT_TRUE(app.HasNewItems);
  // Cleared by hand so that a retry which wrongly raised it again would show below; the successful
  // retries of the second check are the ones at risk.
  app.HasNewItems = false;  // "Mark as Read"

  check();
  EXPECT_EQ(files(downloads), (std::vector<std::string>{"dropped.torrent", "fine.torrent", "refused.torrent"}));
  // The third check asks for "lost" one last time and the fourth no longer does, which is what
  // keeps its count at 3 below.
  check();
  check();
  EXPECT_EQ(requestsOf("/flaky/fine.torrent"), 1);
  EXPECT_EQ(requestsOf("/flaky/refused.torrent"), 2);
  EXPECT_EQ(requestsOf("/flaky/dropped.torrent"), 2);
  EXPECT_EQ(requestsOf("/flaky/lost.torrent"), 3) << "tried at the check that found it and at the next two";
  EXPECT_EQ(historyTitles("/flaky.rss"), (std::vector<std::string>{"dropped", "fine", "lost", "refused"}));
  EXPECT_FALSE(app.HasNewItems) << "a retry is no new item";
  EXPECT_FALSE(app.icons.back());

  check();
  EXPECT_EQ(requestsOf("/flaky/lost.torrent"), 3);
  // Counted by check, with the test page and the feed in each: 2 + 4 items, 2 + 3 retries
  // (refused, dropped, lost), 2 + 1 (lost), then 2 and 2, or 18 in all.
  EXPECT_EQ(server.requests().size(), 6u + 5 + 3 + 2 + 2) << "the last checks fetch only their test page and feed";
}

TEST_F(CatchCycle, AReleaseSeveralFeedsCarryIsOneFileAndAnotherItemOfItsTitleStillGetsANumber) {
  // Feeds a and b carry one release as a torrent, as a script download that turns out to be one,
  // and as a magnet; feed c carries other items of the same titles.
  auto feedPage = [&](const std::string& feed, const std::string& magnet, bool script) {
    // `magnet` is the magnet's identity: feeds with the same value carry the same release, another
    // value makes another item of the same title. `script` adds the enclosure whose URL ends in a
    // query rather than in ".torrent".
    std::string rss = "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>" + feed + "</title>";
    rss += "<item><title>Release</title><link>" + server.url("/same/" + feed + "/release.torrent") + "</link></item>";
    rss += "<item><title>Magnet</title><link>" + server.url("/same/" + feed + "/m") + "</link><magnetURI>magnet:?xt=urn:btih:" +
           magnet + "</magnetURI></item>";
    if (script)
      rss += "<item><title>Script</title><link>" + server.url("/same/" + feed + "/s") + "</link><enclosure url=\"" +
             server.url("/same/" + feed + "/get.php") + "?id=1\" type=\"application/x-bittorrent\"/></item>";
    write("same-" + feed + ".rss", rss + "</channel></rss>");
  };
  feedPage("a", "same", true);
  feedPage("b", "same", true);
  feedPage("c", "other", false);
  feeds({"/same-a.rss", "/same-b.rss"});
  // Both feeds' items are new here and share their titles, yet three files are expected, not six,
  // and without any number in their names.
  check();
  EXPECT_EQ(files(downloads), (std::vector<std::string>{"Magnet.inetloc", "Release.torrent", "Script.torrent"}));
  feeds({"/same-a.rss", "/same-b.rss", "/same-c.rss"});
  const std::vector<std::string> expected{"Magnet (2).inetloc", "Magnet.inetloc", "Release (2).torrent",
                                          "Release.torrent", "Script.torrent"};
  // Reads both files and sorts the texts, so the comparison states that the two contents are there
  // without saying which file holds which.
  auto contents = [&](const std::string& first, const std::string& second) {
    std::vector<std::string> texts;
    for (const auto& name : {first, second}) {
      std::ifstream in(downloads / name);
      texts.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::ranges::sort(texts);
    return texts;
  };
  check();
  EXPECT_EQ(files(downloads), expected) << "the other items take the next names";
  EXPECT_EQ(contents("Release.torrent", "Release (2).torrent"), (std::vector<std::string>{"d5:othere", "d7:releasee"}));
  EXPECT_NE(contents("Magnet.inetloc", "Magnet (2).inetloc")[0], contents("Magnet.inetloc", "Magnet (2).inetloc")[1]);
  // One request each for a and b: the second copy is downloaded as well and recognised as the same
  // release afterwards, not skipped beforehand.
  EXPECT_EQ(requestsOf("/same/a/release.torrent"), 1);
  EXPECT_EQ(requestsOf("/same/b/release.torrent"), 1);

  // With the histories set aside (or the feeds removed and added again) every item is new once more.
  for (const auto& feed : {"/same-a.rss", "/same-b.rss", "/same-c.rss"})
    fs::remove(GurkCore::HistoryFolder()->Path() / historyName(server.url(feed)));
  // Items are fetched anew with their files still in the folder, so each has to be matched with a
  // file already there. That includes feed c's, whose earlier files carry the number: a match
  // against the unnumbered name alone would add a "(3)".
  check();
  EXPECT_EQ(files(downloads), expected) << "what is already there is not kept twice";
  EXPECT_EQ(requestsOf("/same/a/release.torrent"), 2);
  EXPECT_EQ(requestsOf("/same/c/release.torrent"), 2);
  EXPECT_EQ(historyTitles("/same-a.rss"), (std::vector<std::string>{"Magnet", "Release", "Script"}));

  // Had a dropped copy been noted as a failed download, this check would try it again and the
  // counts would go to 3.
  check();
  EXPECT_EQ(requestsOf("/same/a/release.torrent"), 2) << "a removed copy counts as downloaded, not as failed";
  EXPECT_EQ(requestsOf("/same/b/get.php?id=1"), 2);
}

TEST_F(CatchCycle, APagesItemsTakeNoNameTheFolderHoldsWhateverItHoldsThere) {
  // A file, a file whose name goes beyond ASCII, and a link to nothing, there before the check.
  std::ofstream(downloads / "Plain.torrent") << "before";
  // The accented letters take more than one byte each in UTF-8, so this name is found taken only
  // if the folder's names and the item's title are compared in the same encoding.
  std::ofstream(downloads / "\u00c9t\u00e9.torrent") << "before";
  // A link whose target does not exist: a test for existence that follows links would call the
  // name free, and writing through it would create "nowhere". The full listing below would show
  // such a file.
  fs::create_symlink(downloads / "nowhere", downloads / "Link.torrent");
  std::string rss = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><rss version=\"2.0\"><channel><title>F</title>";
  // Raised before use, so "Plain" links to /t/1.torrent and "Free" to /t/4.torrent; the titles,
  // not the links, are what can collide.
  int number = 0;
  for (const std::string title : {"Plain", "\u00c9t\u00e9", "Link", "Free"})
    rss += "<item><title>" + title + "</title><link>" + server.url("/t/" + std::to_string(++number) + ".torrent") +
           "</link></item>";
  write("flaky.rss", rss + "</channel></rss>");
  feeds({"/flaky.rss"});
  check();
  // "Free" shows that a name nobody holds gets no number. The accented names come last since their
  // first byte is above the ASCII range.
  EXPECT_EQ(files(downloads), (std::vector<std::string>{"Free.torrent", "Link (2).torrent", "Link.torrent",
                                                        "Plain (2).torrent", "Plain.torrent", "\u00c9t\u00e9 (2).torrent",
                                                        "\u00c9t\u00e9.torrent"}));
  // The earlier file must keep its own text; the listing alone could not tell it from one that was
  // overwritten.
  std::ifstream plain(downloads / "Plain.torrent");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(plain), {}), "before");
  EXPECT_TRUE(fs::is_symlink(downloads / "Link.torrent"));
}

TEST_F(CatchCycle, ADownloadsFolderThatCannotBeWrittenFailsItsItemsOnceToldAndLaterChecksFetchThem) {
  // Covers the downloads folder with a read-only mount for the length of the test. Mounting needs
  // rights that not every environment grants, so the test is skipped without them instead of
  // failing.
  testing_support::PrivateMount readOnly(downloads);
  if (!readOnly.mounted()) GTEST_SKIP() << "this process may not mount";
  writeFlaky({"fine", "waiting"});
  feeds({"/flaky.rss"});
  check();
  check();
  EXPECT_TRUE(files(downloads).empty());
  // Two items fail in each of the two checks, so a notice per item would give 4.
  EXPECT_EQ(notices("Downloads failed"), 2) << "once per check";
  EXPECT_EQ(historyTitles("/flaky.rss"), (std::vector<std::string>{"fine", "waiting"}));
  app.HasNewItems = false;

  // With the mount gone the folder beneath it can be written again, and the third check fetches
  // both items as retries. They were new two checks ago, so they must not raise the new-items flag
  // that was just cleared.
  readOnly.unmount();
  check();
  EXPECT_EQ(files(downloads), (std::vector<std::string>{"fine.torrent", "waiting.torrent"}));
  EXPECT_EQ(notices("Downloads failed"), 2);
  EXPECT_FALSE(app.HasNewItems);
}

// The downloads folder's disk not there (the folder holding it missing), or full: each check tells
// it once, in a notification and no box, no item counts a try however many checks meet it, and once
// the folder is there with room every item lands, once.
TEST_F(CatchCycle, ADownloadsFolderWithoutItsDiskOrOnAFullDiskLosesNothing) {
  // The names' lengths go into the bencoded bodies, where a string is preceded by its length:
  // "one" gives d4:infod4:name3:oneee. Each torrent thus has contents of its own.
  const std::vector<std::string> names{"one", "two", "three", "four"};
  std::string routes = "{";
  for (const char* feed : {"missing", "full"}) {
    routes += std::string("\"/") + feed + ".rss\": " + page(std::string(feed) + ".rss") + ",";
    for (const auto& name : names)
      routes += std::string("\"/") + feed + "/" + name + ".torrent\": {\"body\": \"d4:infod4:name" +
                std::to_string(name.size()) + ":" + name + "ee\"},";
  }
  // The fixture's routes are fixed when it is built, so this test starts a server of its own for
  // its feeds. The last comma is cut off, as JSON does not allow one before the closing brace.
  testing_support::HttpServer disk(routes.substr(0, routes.size() - 1) + "}");
  std::vector<std::string> boxes;
  // Collects messages instead of showing them; the test expects none, since this trouble is told
  // by notification.
  GurkCore::SetMessagePresenter([&](const std::string& message) { boxes.push_back(message); });
  auto checkAndWait = [&] {
    const int ended = app.checksEnded;
    GurkCore::CheckNow();
    ASSERT_TRUE(runUntil([&] {
      return app.checksEnded > ended && GurkCore::DownloadTimers().empty() && GurkCore::PendingDownloads() == 0;
    }, 30));
  };
  // The tab after the path ends the match, so a longer path with the same beginning is not
  // counted.
  auto requested = [&](const std::string& path) {
    return std::ranges::count_if(disk.requests(), [&](const std::string& line) { return line.starts_with("GET\t" + path + "\t"); });
  };
  for (const std::string feed : {"missing", "full"}) {
    SCOPED_TRACE(feed);
    std::string rss = "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>" + feed + "</title>";
    for (const auto& name : names)
      rss += "<item><title>" + name + "</title><link>" + disk.url("/" + feed + "/" + name + ".torrent") + "</link></item>";
    write(feed + ".rss", rss + "</channel></rss>");
    auto entry = std::make_shared<Dictionary>();
    entry->Value("name", feed);
    auto list = std::make_shared<Dictionary>();
    list->Value(disk.url("/" + feed + ".rss"), entry);
    GurkCore::RSSFeeds(list);
    // A folder of this run's own, so that no earlier run's files stand in it.
    const testing_support::ScratchFolder disk_folder{"disk"};
    const fs::path own = disk_folder.path();
    const fs::path unplugged = own / "unplugged";
    // For "missing" the folder's parent does not exist either, as when a disk is not plugged in.
    // For "full" the folder is the scratch folder itself, which gets a small mount below.
    const fs::path folder = feed == "missing" ? unplugged / "Downloads" : own;
    setPref("DownloadsFolder", folder.string());
    std::optional<testing_support::PrivateMount> small;
    if (feed == "full") {
      // A mount limited to 64 KiB, and the filler asks for just as much, so no room is left for
      // even a small torrent.
      small.emplace(own, 64 * 1024);
      if (!small->mounted()) GTEST_SKIP() << "this process may not mount";
      std::ofstream(own / "filler") << std::string(64 * 1024, 'x');
    }
    const long told = notices("Downloads failed");
    // Four checks, one more than the three tries an item gets when its own download fails. Were
    // these failures counted as tries, the items would be given up before the folder comes back.
    for (int check = 1; check <= 4; ++check) {
      checkAndWait();
      EXPECT_EQ(notices("Downloads failed"), told + check) << "one notification per check";
    }
    ASSERT_FALSE(NotificationCenter::m()->DeliveredNotifications().empty());
    const auto last = NotificationCenter::m()->DeliveredNotifications().back();
    EXPECT_EQ(last->InformativeText(), "Downloads cannot be saved in " + folder.string() + " (" +
                                           (feed == "missing" ? "the folder holding it is missing" : "the disk is full") +
                                           "). Later checks try them again.");
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    // The engine must not create the path to a disk that is not there: the files would land on
    // whatever disk holds the parent.
    if (feed == "missing") EXPECT_FALSE(fs::exists(unplugged));
    else EXPECT_EQ(files(own), std::vector<std::string>{"filler"}) << "no partial file is left";

    // Only the parent is made. "Downloads" inside it has to be created by the check that follows,
    // or listing it below would fail.
    if (feed == "missing") fs::create_directory(unplugged);
    else fs::remove(own / "filler");
    checkAndWait();
    std::vector<std::string> landed;
    for (const auto& name : names) landed.push_back(name + ".torrent");
    std::ranges::sort(landed);
    EXPECT_EQ(files(folder), landed);
    checkAndWait();
    // On the full disk each item was asked for at the four failing checks and once more with
    // success, 5 in all. With the folder missing, nothing was requested until it could be saved,
    // so there is 1. The last check adds none to either.
    for (const auto& name : names) EXPECT_EQ(requested("/" + feed + "/" + name + ".torrent"), feed == "full" ? 5 : 1) << name;
    EXPECT_EQ(notices("Downloads failed"), told + 4);
    if (small) small->unmount();
  }
  GurkCore::SetMessagePresenter(nullptr);
}

// A history folder that cannot be written, read-only or on a full disk: no new item is fetched, as
// it would be new again at every check, and the user is told once, until a history is saved.
TEST_F(CatchCycle, WithoutAWritableHistoryNothingNewIsFetchedAndTheUserIsToldOnce) {
  // Runs twice with the same pages, first on a read-only history folder and then on a full one, so
  // each round has to undo what the one before left behind.
  const std::vector<int> five{1, 2, 3, 4, 5};
  writeFeeds(five, five);
  feeds({"/torrents.rss", "/magnets.rss"});
  const fs::path history = GurkCore::HistoryFolder()->Path();
  for (bool full : {false, true}) {
    SCOPED_TRACE(full ? "a full disk" : "read-only");
    // The first round ends with eight files landed; they would spoil the second round's check that
    // nothing was downloaded.
    for (const auto& file : fs::directory_iterator(downloads)) fs::remove(file.path());
    // A size gives a small writable mount, to be filled below; without one the mount is read-only.
    // Either way it hides the histories beneath it, so the items look new again to the check.
    std::optional<testing_support::PrivateMount> mounted;
    if (full) mounted.emplace(history, 64 * 1024);
    else mounted.emplace(history);
    if (!mounted->mounted()) GTEST_SKIP() << "this process may not mount";
    if (full) std::ofstream(history / "filler") << std::string(64 * 1024, 'x');
    const auto told = notices("Feed histories cannot be saved");
    // The same trouble is met by two checks, and the count below may grow by one for both.
    check();
    check();
    EXPECT_TRUE(files(downloads).empty()) << files(downloads).front();
    EXPECT_EQ(notices("Feed histories cannot be saved"), told + 1);
    ASSERT_FALSE(app.troubles.empty());
    EXPECT_EQ(app.troubles.back(), "Not downloading: the histories cannot be saved");

    mounted->unmount();
    // After unmounting, the folder shows the histories saved by the round before. Left there, they
    // would make the items known and the check below would fetch nothing.
    for (const auto& file : fs::directory_iterator(history)) fs::remove(file.path());
    check();
    EXPECT_EQ(files(downloads),
              (std::vector<std::string>{"Magnet 1.inetloc", "Magnet 2.inetloc", "Magnet 3.inetloc", "Magnet 4.inetloc",
                                        "Torrent 1.torrent", "Torrent 2.torrent", "Torrent 3.torrent",
                                        "Torrent 4.torrent"}));
    EXPECT_EQ(app.troubles.back(), "") << "the status menu no longer tells it";
  }
  // Two entries per round, the trouble and the empty text that takes it back. The second failing
  // check of a round adds none.
  EXPECT_EQ(app.troubles.size(), 4u);
}

// With "TimeOut" of a second, a feed that sends a byte now and then and a download that stalls both
// end: the check ends, and the stalled item counts a failed try, to be fetched again.
TEST_F(CatchCycle, AnEndlessPageAndAStalledDownloadEndAfterTheTimeOut) {
  // The page has 60 bytes and sends one every 0.2 seconds, about 12 seconds in all. No single
  // pause reaches a second, so what ends it is a limit on the whole transfer, not on the silence
  // between two bytes.
  setPref("TimeOut", 1);
  feeds({"/dripping.rss"});
  check();
  const auto lines = log.lines();
  // The code and the feed's name must be on one line of the log, so that the time-out is known to
  // be that of this page.
  EXPECT_TRUE(std::ranges::any_of(lines, [](const std::string& line) {
    return line.find("(-1001)") != std::string::npos && line.find("dripping.rss") != std::string::npos;
  }));
  // The route stalls at its first request and answers at once at the second. The first check must
  // therefore end without a file but with the item in the history, and the next one fetches it.
  writeFlaky({"stalled"});
  feeds({"/flaky.rss"});
  check();
  EXPECT_TRUE(files(downloads).empty());
  EXPECT_EQ(historyTitles("/flaky.rss"), std::vector<std::string>{"stalled"});
  check();
  EXPECT_EQ(files(downloads), std::vector<std::string>{"stalled.torrent"});
}

// A download that trickles (20 bytes a second, without end) below the floor for its period ends as
// a failed try, and the item is fetched at the next check.
TEST_F(CatchCycle, ADownloadSlowerThanTheFloorEndsAsAFailedTry) {
  // Raises the limit for this test so that 20 bytes a second falls below it soon. The setting is
  // static and would reach later tests, so the destructor puts the usual value back, even when a
  // failed assertion leaves the test early.
  struct Floor {
    Floor() { GurkSocket::SlowDownloads = {100, 2}; }
    ~Floor() { GurkSocket::SlowDownloads = GurkSocket::kSlowestDownload; }
  } floor;
  writeFlaky({"trickling"});
  feeds({"/flaky.rss"});
  check();
  EXPECT_TRUE(files(downloads).empty());
  EXPECT_TRUE(log.holds("(-1001)"));
  EXPECT_EQ(historyTitles("/flaky.rss"), std::vector<std::string>{"trickling"});
  check();
  EXPECT_EQ(files(downloads), std::vector<std::string>{"trickling.torrent"});
  EXPECT_EQ(requestsOf("/flaky/trickling.torrent"), 2);
}

TEST_F(CatchCycle, ItemsWhoseDownloadsShutdownEndedAreFetchedAgainAtTheNextCheck) {
  writeFlaky({"fine", "stalled"});
  feeds({"/flaky.rss"});
  // CheckNow() and a wait of its own, as check() would wait for the stalled download to end. The
  // state wanted is one download saved and one still running after the check itself is over.
  GurkCore::CheckNow();
  ASSERT_TRUE(runUntil([&] {
    return app.checksEnded == 1 && GurkCore::DownloadTimers().empty() && GurkCore::PendingDownloads() == 1 &&
           fs::exists(downloads / "fine.torrent");
  }));
  // An item whose timer has not fired yet, as a page's handling leaves it.
  auto waiting = std::make_shared<Dictionary>();
  waiting->Value("title", "waiting");
  waiting->Value("link", server.url("/flaky/waiting.torrent"));
  // Repeats by hand what happens to a page with a new item: items are keyed by the MD5 of their
  // link, CompareHistory() picks those to fetch and enters them in the history, and a timer is
  // started with the key it gave. The event loop is not run after that, so the timer cannot fire
  // before Shutdown().
  auto items = std::make_shared<Dictionary>();
  items->Value(StringLib::StringMD5(waiting->Value("link").StringValue()), waiting);
  auto comparison = FeedHistory::CompareHistory(*GurkCore::HistoryFolder(), server.url("/flaky.rss"), items);
  ASSERT_EQ(comparison.toDownload.size(), 1u);
  std::make_shared<DownloadTimer>()->Start(server.url("/flaky.rss"), waiting, comparison.toDownload.front().key);
  EXPECT_EQ(historyTitles("/flaky.rss"), (std::vector<std::string>{"fine", "stalled", "waiting"}));

  // Three items in three states: saved, downloading, and waiting for its timer. The last two must
  // leave the history, for an item that stays there is known and would not be fetched as new
  // again.
  GurkCore::Shutdown();
  EXPECT_EQ(files(downloads), std::vector<std::string>{"fine.torrent"}) << "the partial file is gone";
  EXPECT_EQ(historyTitles("/flaky.rss"), std::vector<std::string>{"fine"});
  EXPECT_EQ(requestsOf("/flaky/waiting.torrent"), 0);

  writeFlaky({"fine", "stalled", "waiting"});
  // The page now lists the waiting item as well. "stalled" gets its second, prompt answer, and
  // "fine", still in the history, is not asked for again.
  check();
  EXPECT_EQ(files(downloads), (std::vector<std::string>{"fine.torrent", "stalled.torrent", "waiting.torrent"}));
  EXPECT_EQ(historyTitles("/flaky.rss"), (std::vector<std::string>{"fine", "stalled", "waiting"}));
  EXPECT_EQ(requestsOf("/flaky/fine.torrent"), 1);
  EXPECT_EQ(requestsOf("/flaky/stalled.torrent"), 2);
}

// Each pass of the event loop chooses one download of a page.
struct OneChoicePerPass {
  // With no time to spend on a page, a pass stops after the first choice, so 20 items need about
  // 20 passes and a test can step in between. The setting is static, hence the restoring
  // destructor.
  OneChoicePerPass() { GurkSocket::PageSlice = std::chrono::milliseconds(0); }
  ~OneChoicePerPass() { GurkSocket::PageSlice = GurkSocket::kPageSlice; }
};

std::vector<std::string> manyFiles(int count) {
  std::vector<std::string> names;
  for (int item = 1; item <= count; ++item) names.push_back("Item " + std::to_string(item) + ".torrent");
  // Sorted as text to match files(): "Item 10.torrent" comes before "Item 2.torrent".
  std::ranges::sort(names);
  return names;
}

// A page whose downloads take several passes to choose: they are recorded as they are chosen, the
// history is saved and the check ends once all are, and each item is fetched once.
TEST_F(CatchCycle, APageChosenOverSeveralPassesIsSavedAndEndsTheCheckOnceAllAreChosen) {
  // Lives until the end of the test, so the slices stay short for the whole page.
  const OneChoicePerPass slices;
  writeMany(20);
  feeds({"/many.rss"});
  GurkCore::CheckNow();
  ASSERT_TRUE(untilReadingMany());
  // The page has arrived, but the check must not count as ended while its downloads are still
  // being chosen.
  EXPECT_EQ(app.checksEnded, 0);
  ASSERT_TRUE(runUntil([&] {
    return app.checksEnded == 1 && GurkCore::DownloadTimers().empty() && GurkCore::PendingDownloads() == 0;
  }, 30));
  EXPECT_EQ(files(downloads), manyFiles(20));
  EXPECT_EQ(historyTitles("/many.rss").size(), 20u);
  EXPECT_EQ(manyRequests(), 20);
  // Once the history is saved it takes over from the record, which must be empty again.
  EXPECT_TRUE(ChosenRecord::Read().empty());
}

// Quit while a page's downloads are chosen, or once all are and its history waits for the next
// pass: its history is not saved, nothing is fetched, the record is cleared, and the next check
// fetches every item.
TEST_F(CatchCycle, AShutdownWhileAPagesDownloadsAreChosenLeavesItsItemsNewForTheNextCheck) {
  // Two moments for the shutdown: after the first choice, and with all 20 chosen but the history
  // not yet saved. The second is the narrower one, as a single pass later the page would be
  // finished.
  const OneChoicePerPass slices;
  writeMany(20);
  feeds({"/many.rss"});
  for (const std::size_t chosen : {1, 20}) {
    SCOPED_TRACE("shut down with " + std::to_string(chosen) + " chosen");
    for (const auto& file : fs::directory_iterator(downloads)) fs::remove(file.path());
    // The first round ends with a saved history, which would make the items known to the second.
    // The request count is taken afresh for the same reason.
    fs::remove_all(GurkCore::HistoryFolder()->Path() / historyName(server.url("/many.rss")));
    const long asked = manyRequests();
    GurkCore::CheckNow();
    ASSERT_TRUE(untilReadingMany(chosen));
    GurkCore::Shutdown();
    EXPECT_TRUE(historyTitles("/many.rss").empty());
    EXPECT_TRUE(ChosenRecord::Read().empty());
    EXPECT_EQ(GurkCore::PendingDownloads(), 0u);
    // Gives a timer or download that outlived the shutdown time to show itself; looking at once
    // could miss it.
    runFor(0.2);
    EXPECT_TRUE(files(downloads).empty());
    EXPECT_EQ(manyRequests(), asked);

    check();
    EXPECT_EQ(files(downloads), manyFiles(20));
    EXPECT_EQ(historyTitles("/many.rss").size(), 20u);
    // Twenty more than before the shutdown: the choices that were dropped made no request, and the
    // next check asked for each item once.
    EXPECT_EQ(manyRequests(), asked + 20);
  }
}

// A second check while a page of the feed is still being chosen leaves that page to be saved
// first: no item is chosen twice.
TEST_F(CatchCycle, ACheckWhileAPagesDownloadsAreChosenFetchesNoItemTwice) {
  // Sixty items at one per pass leave plenty to choose when the second check starts, right after
  // the first choices were seen.
  const OneChoicePerPass slices;
  writeMany(60);
  feeds({"/many.rss"});
  GurkCore::CheckNow();
  ASSERT_TRUE(untilReadingMany());
  GurkCore::CheckNow();
  // Waits for the queues to be empty instead of a number of ended checks, as two checks are under
  // way and the point is what they fetched together.
  ASSERT_TRUE(runUntil([&] {
    return GurkCore::TheSockets().empty() && GurkCore::DownloadTimers().empty() && GurkCore::PendingDownloads() == 0;
  }, 30));
  EXPECT_EQ(files(downloads), manyFiles(60));
  EXPECT_EQ(manyRequests(), 60);
  EXPECT_EQ(historyTitles("/many.rss").size(), 60u);
}

// The status menu's tracking runs the loop in its own mode only, as GNUstep's menus do: the
// check's requests, its download timers and its downloads go on meanwhile.
TEST_F(CatchCycle, ACheckGoesOnWhileOnlyTheMenuTrackingModeRuns) {
  const std::vector<int> five{1, 2, 3, 4, 5};
  writeFeeds(five, five);
  feeds({"/torrents.rss", "/episodes.json", "/magnets.rss"});
  GurkCore::CheckNow();
  // CheckNow() returns with the pages still to come: the three feeds are queued and nothing has
  // been read yet.
  ASSERT_EQ(GurkCore::TheSockets().size(), 3u);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  const auto done = [&] {
    return app.checksEnded == 1 && GurkCore::DownloadTimers().empty() && GurkCore::PendingDownloads() == 0;
  };
  // Drives the loop by hand in the tracking mode alone, so work scheduled for the default mode
  // only would stand still and the deadline would pass. The wait of 0.05 seconds keeps the
  // condition and the deadline looked at often, and the pool frees the dates and events of each
  // round.
  while (!done() && std::chrono::steady_clock::now() < deadline) {
    objc::AutoreleasePool pool;
    id until = objc::send<id, "dateWithTimeIntervalSinceNow:">(objc::cls<"NSDate">(), 0.05);
    objc::send<id, "nextEventMatchingMask:untilDate:inMode:dequeue:">(gui_testing::app(), ~0UL, until,
                                                                      NSEventTrackingRunLoopMode, appkit::yes);
  }
  ASSERT_TRUE(done());
  EXPECT_EQ(app.lastChecked, 3) << "every page arrived";
  // Four items from each of the three feeds, as at any first check of these pages.
  EXPECT_EQ(files(downloads).size(), 12u) << "and every download landed";
}

TEST_F(CatchCycle, FailingFeedsEachLeaveTheQueueAndTheCheckEndsOnce) {
  // Shortens the stalled feed's wait, whose answer would otherwise hang for 90 seconds, and makes
  // it the last to leave the queue.
  setPref("TimeOut", 5);  // the stalled page's end, well after every other answer
  writeFeeds({1}, {1});
  feeds({"/missing.rss", "/broken.rss", "/stalled.rss", "/dropped.rss", "/torrents.rss"});
  int ended = app.checksEnded;
  GurkCore::CheckNow();
  // Four feeds that fail in different ways and one that works; all five must be queued before the
  // first of them fails.
  EXPECT_EQ(GurkCore::TheSockets().size(), 5u);
  ASSERT_TRUE(runUntil([&] { return app.checksEnded > ended; }, 100));
  // Runs on for a moment, so that a second end of the same check would be caught by the exact
  // count.
  runFor(0.5);
  EXPECT_EQ(app.checksEnded, ended + 1);
  EXPECT_TRUE(GurkCore::TheSockets().empty());
  auto history = GurkCore::HistoryFolder();
  EXPECT_TRUE(fs::exists(history->Path() / historyName(server.url("/torrents.rss"))));
  EXPECT_FALSE(fs::exists(history->Path() / historyName(server.url("/missing.rss")))) << "an error page is no feed";
  // The body of this answer is well-formed RSS with an item in it, so the status 500 is what has
  // to keep it from being read.
  EXPECT_FALSE(fs::exists(history->Path() / historyName(server.url("/broken.rss"))));
  // The 404, the 500 and the good feed. The stalled and the dropped one gave no answer and are not
  // counted.
  EXPECT_EQ(app.lastChecked, 3) << "the feeds that answered, error pages too";
  const auto lines = log.lines();
  EXPECT_TRUE(std::ranges::any_of(lines, [](const std::string& line) { return line.ends_with("Finished!"); }));
  EXPECT_TRUE(log.holds("HTTP status 404 for"));
  EXPECT_TRUE(log.holds("(-1001)"));
}

TEST_F(CatchCycle, AMalformedFeedIsShownOnceAtATimeAndTheCheckEndsMeanwhile) {
  writeFeeds({1}, {1});
  write("malformed.rss", "<?xml version=\"1.0\"?>\n<rss><channel><item>\n<link>" + server.url("/t/1") + "</link>");
  feeds({"/malformed.rss", "/torrents.rss"});
  const std::string shown = "Could not process feed due to malformed XML\n\n/malformed.rss (" +
                            server.url("/malformed.rss") + ")\n\nLine 3: Premature end of data in tag item line 2";
  std::vector<std::string> messages;
  bool endedWhileShown = false;
  GurkCore::SetMessagePresenter([&](const std::string& message) {
    messages.push_back(message);
    // Guards against recursion: the steps below start another check, and a later message must
    // simply be recorded.
    if (messages.size() > 1) return;
    // The event loop runs while a message box is up: the check ends, and a second check reads the
    // same page again.
    endedWhileShown = runUntil([&] { return app.checksEnded == 1; });
    // A second check from within the first box reads the same broken page. It has to end as well,
    // without opening a box on top of the one that is up.
    GurkCore::CheckNow();
    ASSERT_TRUE(runUntil([&] { return app.checksEnded == 2; }));
  });
  GurkCore::CheckNow();
  ASSERT_TRUE(runUntil([&] { return !messages.empty() && app.checksEnded == 2; }, 30));
  EXPECT_TRUE(endedWhileShown);
  EXPECT_EQ(messages, std::vector<std::string>{shown}) << "no second box for the feed while one is up";
  EXPECT_EQ(app.lastChecked, 2) << "only the well-formed feed, in both checks";
  EXPECT_FALSE(fs::exists(GurkCore::HistoryFolder()->Path() / historyName(server.url("/malformed.rss"))));
  EXPECT_TRUE(fs::exists(GurkCore::HistoryFolder()->Path() / historyName(server.url("/torrents.rss"))));

  // By now the first box has been closed, so the feed may be shown again. The message can come
  // after the check has ended, hence the wait that follows.
  check();
  EXPECT_TRUE(runUntil([&] { return messages.size() == 2; }));
  EXPECT_EQ(messages, (std::vector<std::string>{shown, shown})) << "once closed, the next check shows it again";
  GurkCore::SetMessagePresenter(nullptr);
}

TEST_F(CatchCycle, MalformedFeedsAreShownOneAtATimeWhileTheOtherFeedsItemsLand) {
  // Every feed answers at the same moment, so that the pages arrive together.
  const fs::path answer = pages.path() / "answer-now";
  const fs::path& landing = downloads;
  constexpr int kFeeds = 20;
  // Numbers up to 20 name well-formed pages, 21 and 22 the malformed ones: "feed-20.rss", then
  // "bad-21.rss".
  auto name = [&](int n) { return (n > kFeeds ? "bad-" : "feed-") + std::to_string(n) + ".rss"; };
  std::string routes = "{";
  for (int n = 1; n <= kFeeds + 2; ++n)
    routes += "\"/" + name(n) + "\": {\"file\": \"" + (pages.path() / name(n)).string() + "\", \"hold\": \"" +
              answer.string() + "\"}, \"/d/" + std::to_string(n) + ".torrent\": {\"body\": \"d4:infod1:ai" +
              std::to_string(n) + "eee\"},";
  // The routes hold their answers back until the file `answer` exists, and each torrent has a
  // number of its own in its contents.
  testing_support::HttpServer feedsServer(routes.substr(0, routes.size() - 1) + "}");
  auto list = std::make_shared<Dictionary>();
  for (int n = 1; n <= kFeeds + 2; ++n) {
    const std::string rss = "<?xml version=\"1.0\"?>\n<rss version=\"2.0\"><channel><title>F</title><item><title>Item " +
                            std::to_string(n) + "</title><link>" + feedsServer.url("/d/" + std::to_string(n)) +
                            ".torrent</link></item>";
    // A malformed page holds a control character on line 3 and is cut short after it.
    write(name(n), n > kFeeds ? rss + "\n<item><title>a\x01</title></item>\n</channel>" : rss + "</channel></rss>");
    auto entry = std::make_shared<Dictionary>();
    entry->Value("name", name(n));
    list->Value(feedsServer.url("/" + name(n)), entry);
  }
  GurkCore::RSSFeeds(list);

  std::vector<std::string> messages;
  int up = 0, mostUp = 0;
  std::size_t landedBeforeOK = 0;
  GurkCore::SetMessagePresenter([&](const std::string& message) {
    // Raised on entry and lowered on return, so a box opened while another is up would bring the
    // maximum to 2.
    mostUp = std::max(mostUp, ++up);
    messages.push_back(message);
    if (messages.size() == 1) {
      // Stays in the first box until the 20 good items have landed. The number is kept apart
      // because the wait may also run out, and it must be read before the box closes.
      runUntil([&] { return files(landing).size() == kFeeds; });
      landedBeforeOK = files(landing).size();
    }
    --up;
  });
  GurkCore::CheckNow();
  // All 22 pages must have been asked for before they are released; otherwise some would come
  // later than the others and the box might open with few pages at hand.
  ASSERT_TRUE(runUntil([&] {
    return std::ranges::count_if(feedsServer.requests(), [](const std::string& line) {
             return line.find(".rss\t") != std::string::npos;
           }) == kFeeds + 2;
  }));
  // Creating the empty file releases the held answers.
  std::ofstream{answer};
  ASSERT_TRUE(runUntil([&] { return messages.size() == 2 && GurkCore::PendingDownloads() == 0; }, 30));
  EXPECT_EQ(landedBeforeOK, std::size_t{kFeeds}) << "every well-formed feed's item lands while the first box is up";
  EXPECT_EQ(mostUp, 1) << "one box at a time";
  for (const auto& message : messages)
    EXPECT_NE(message.find("\n\nLine 3: "), std::string::npos) << "the first fault, not a later one: " << message;
  EXPECT_EQ(files(landing).size(), std::size_t{kFeeds});
  // The presenter refers to variables of this test, so it is taken out before they go.
  GurkCore::SetMessagePresenter(nullptr);
}

TEST_F(CatchCycle, TheMalformedXMLMessageNamesTheFeedAsTheUserDidWithoutItsQuery) {
  // "nbsp" is an entity of HTML, while XML without a declaration for it knows just five names, so
  // the parser stops at it.
  write("malformed.rss", "<?xml version=\"1.0\"?><rss><channel><title>T &nbsp;</title></channel></rss>");
  auto entry = std::make_shared<Dictionary>();
  entry->Value("name", "My tracker");
  auto list = std::make_shared<Dictionary>();
  // The query is part of the key and is sent with the request, but the message compared below
  // shows the address up to the question mark, beside the name the user gave.
  list->Value(server.url("/malformed.rss?passkey=secret"), entry);
  GurkCore::RSSFeeds(list);
  std::vector<std::string> messages;
  GurkCore::SetMessagePresenter([&](const std::string& message) { messages.push_back(message); });
  check();
  EXPECT_TRUE(runUntil([&] { return !messages.empty(); }));
  EXPECT_EQ(messages, std::vector<std::string>{"Could not process feed due to malformed XML\n\nMy tracker (" +
                                               server.url("/malformed.rss") + ")\n\nLine 1: Entity 'nbsp' not defined"});
  GurkCore::SetMessagePresenter(nullptr);
}

TEST_F(CatchCycle, TheMalformedXMLMessageIsAModalBox) {
  // No presenter is set here, so the message takes its usual way to a real box.
  write("malformed.rss", "<rss><channel>");
  feeds({"/malformed.rss"});
  std::string texts;
  // Arranged before the check, since the modal box holds up the code that opens it until the
  // button is pressed.
  gui_testing::readModalAndPressOK(texts);
  check();
  EXPECT_TRUE(runUntil([&] { return !texts.empty(); }));
  // The box's message, then its explanation below it: a text field each.
  EXPECT_NE(texts.find("Could not process feed due to malformed XML\n/malformed.rss (" + server.url("/malformed.rss") +
                       ")\n\nLine 1: Premature end of data in tag channel line 1"),
            std::string::npos)
      << texts;
}

TEST_F(CatchCycle, OfflineTheUserIsToldAndTheTimerIsToggled) {
  // The connection test counts a page without a body as offline, although the server did answer.
  setPref("ConnectivityTestURL", server.url("/empty"));
  writeFeeds({1}, {1});
  feeds({"/torrents.rss"});
  auto history = GurkCore::HistoryFolder();
  // The history of a feed that is not listed, which a check online would remove. Offline the check
  // has to stop before that step.
  std::ofstream(history->Path() / historyName("http://gone.example/rss")) << "<plist/>";
  std::vector<std::string> messages;
  GurkCore::SetMessagePresenter([&](const std::string& message) { messages.push_back(message); });

  // Starts the timer, which checks at once, so the message and the pause have happened by the time
  // this returns.
  GurkCore::StartTimer();
  EXPECT_EQ(messages, std::vector<std::string>{"The Internet connection appears to be offline."});
  EXPECT_EQ(app.icons, (std::vector<bool>{true, false}));
  EXPECT_EQ(app.timerToggles, 1);
  EXPECT_EQ(GurkCore::TheTimer()->Mode(), Timer::Modes::Off) << "a running timer is paused";
  EXPECT_TRUE(GurkCore::TheSockets().empty());
  EXPECT_TRUE(fs::exists(history->Path() / historyName("http://gone.example/rss"))) << "no clean-up offline";
  auto paths = requestedPaths();
  EXPECT_EQ(std::ranges::count(paths, "/torrents.rss"), 0);

  // Paused, a check that finds the connection back resumes the timer with a check of its own.
  messages.clear();
  // The setting changes while the message is up: the check begins offline, and the one the resumed
  // timer makes right after it meets the page with a body.
  GurkCore::SetMessagePresenter([&](const std::string& message) {
    messages.push_back(message);
    setPref("ConnectivityTestURL", server.url("/online"));
  });
  GurkCore::CheckNow();
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(app.timerToggles, 2);
  EXPECT_EQ(GurkCore::TheTimer()->Mode(), Timer::Modes::Multiple) << "resumed";
  EXPECT_EQ(GurkCore::TheSockets().size(), 1u) << "the resumed timer checked at once";
  GurkCore::SetMessagePresenter(nullptr);
}

// The timer fires under the offline message and its check finds the connection back: once the
// message is closed the timer keeps running and that check ends as any other.
TEST_F(CatchCycle, OfflineAndBackWhileTheMessageIsUpTheTimerKeepsRunning) {
  setPref("ConnectivityTestURL", server.url("/empty"));
  writeFeeds({1}, {1});
  feeds({"/torrents.rss"});
  std::vector<std::string> messages;
  // Calls the timer's action from within the message, as its firing would while the box is open.
  // That inner check finds the connection and queues the feed before the outer one goes on.
  GurkCore::SetMessagePresenter([&](const std::string& message) {
    messages.push_back(message);
    setPref("ConnectivityTestURL", server.url("/online"));
    GurkCore::TheTimer()->Action();
  });
  GurkCore::StartTimer();
  EXPECT_EQ(messages, std::vector<std::string>{"The Internet connection appears to be offline."});
  // Pausing now would stop a timer whose own check has just succeeded, so the outer check must
  // notice that the connection is back and leave it alone.
  EXPECT_EQ(app.timerToggles, 0);
  EXPECT_EQ(GurkCore::TheTimer()->Mode(), Timer::Modes::Multiple) << "still running";
  EXPECT_EQ(GurkCore::TheSockets().size(), 1u);
  ASSERT_TRUE(runUntil([&] { return app.checksEnded == 1 && GurkCore::PendingDownloads() == 0; }));
  EXPECT_EQ(app.icons, (std::vector<bool>{true, true})) << "no idle picture over the check's own";
  EXPECT_EQ(files(downloads), std::vector<std::string>{"Torrent 1.torrent"});
  GurkCore::SetMessagePresenter(nullptr);
}

TEST_F(CatchCycle, ACheckWhileTheConnectionTestWaitsIsIgnored) {
  // The page answers after a second, and the timer below fires after 200 milliseconds, well inside
  // the wait.
  setPref("ConnectivityTestURL", server.url("/slow"));
  Timer during;
  during.Period(200);
  // The event loop runs during the connection test, so this second call enters CheckNow() while
  // the first has not returned.
  during.Action = [] { GurkCore::CheckNow(); };
  during.Mode(Timer::Modes::Single);
  GurkCore::CheckNow();
  EXPECT_EQ(during.Mode(), Timer::Modes::Off) << "the timer fired while the test waited";
  // One request and one picture for two calls: the inner one was turned away before it did
  // anything.
  EXPECT_EQ(std::ranges::count(requestedPaths(), "/slow"), 1);
  EXPECT_EQ(app.icons, std::vector<bool>{true});
}

TEST_F(CatchCycle, TheCheckIntervalIsReadAndKeptAtFiveMinutesOrMore) {
  // The setting is in minutes and the period in milliseconds: 15 becomes 900000 and the text "7.5"
  // becomes 450000. An absent or unreadable value gives 30 minutes, and 2 is raised to 5. The
  // upper bound is 35791 minutes, or 2147460000 ms, as one minute more would not fit a 32-bit int.
  const struct {
    const char* what;
    Variant stored;
    int period;
  } cases[] = {
      {"absent", Variant(), 1800000}, {"15", 15, 900000}, {"\"7.5\"", "7.5", 450000},
      {"\"abc\"", "abc", 1800000},    {"2", 2, 300000},  {"1e9", 1e9, 35791 * 60000},
  };
  for (const auto& c : cases) {
    // An empty value stands for the setting not being there, so it is removed instead of stored as
    // something empty.
    if (c.stored.IsNull()) AppSettings::Prefs().Remove("CheckInterval");
    else setPref("CheckInterval", c.stored);
    GurkCore::StartTimer();
    ASSERT_NE(GurkCore::TheTimer(), nullptr);
    EXPECT_EQ(GurkCore::TheTimer()->Period(), c.period) << c.what;
    EXPECT_EQ(GurkCore::TheTimer()->Mode(), Timer::Modes::Multiple) << c.what;
  }
  // Each of the six starts makes one connection test, also when the timer was already running from
  // the case before.
  EXPECT_EQ(std::ranges::count(requestedPaths(), "/online"), static_cast<long>(std::size(cases)))
      << "every start checks at once";
}

}  // namespace
