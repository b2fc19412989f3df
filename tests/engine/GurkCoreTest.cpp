#include "engine/GurkCore.h"

#include "app/QelSmartPreferences.h"
#include "app/XMLDictionary.h"
#include "common/NotificationCenter.h"
#include "common/StringLib.h"
#include "engine/FeedHistory.h"
#include "tests/common/LoggedSince.h"
#include "tests/engine/EngineTesting.h"
#include "tests/engine/FreshEngine.h"
#include "tests/platform/framework/HTTPTestSupport.h"
#include "tests/support/HttpServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

const char* kRoutes = R"({
  "/one.torrent": {"body": "d8:announce"},
  "/X.TORRENT": {"body": "d4:name"},
  "/b.mp3": {"body": "audio"},
  "/get.php": {"body": "php"},
  "/x.torrent": {"body": "d3:abc"},
  "/y.torrent": {"body": "d3:xyz"},
  "/x.desktop": {"body": "[Desktop Entry]"},
  "/missing.torrent": {"status": 404, "body": "<html>not here</html>"},
  "/stalled.torrent": {"body": "d3:abc", "stall": 60},
  "/download.php": {"body": "d8:announce8:http://t4:infod4:name1:a6:lengthi1eee"},
  "/torrent/123": {"body": "<binary>", "headers": {"Content-Type": "application/x-bittorrent"}},
  "/torrent/124": {"body": "d4:infod4:name1:bee", "headers": {"Content-Type": "text/html; charset=utf-8"}},
  "/episode": {"body": "ID3", "headers": {"Content-Type": "application/octet-stream"}},
  "/no-info.php": {"body": "d8:announce8:http://te"},
  "/cut.php": {"body": "d4:infod4:name1:ae"},
  "/trailing.php": {"body": "d4:infod4:name1:aeeXYZ"}
})";

const std::string kFeed = "http://feeds.example/rss";

// The settings GetLink reads; each case writes all of them.
struct LinkSettings {
  bool PreferMagnets = false;
  bool OrganizeByFeedTag = false;
  bool PrefixLinkType = false;
  bool PrefixFeedTag = false;
  bool AutoOpen = false;
  bool ShowNotifications = true;
};

class GurkCoreTest : public testing::Test {
 protected:
  void SetUp() override {
    engine_testing::setPref("DownloadsFolder", downloads.NativePath());
    tag("tv");
  }

  std::shared_ptr<Dictionary> item(std::initializer_list<std::pair<std::string, std::string>> values) {
    auto result = std::make_shared<Dictionary>();
    for (const auto& [key, value] : values) result->Value(key, value);
    return result;
  }
  // The feed list names `kFeed` with this tag.
  void tag(const std::string& text) {
    auto entry = std::make_shared<Dictionary>();
    entry->Value("tag", text);
    auto feeds = std::make_shared<Dictionary>();
    feeds->Value(kFeed, entry);
    GurkCore::RSSFeeds(feeds);
  }
  void apply(const LinkSettings& settings) {
    engine_testing::setPref("PreferMagnets", settings.PreferMagnets);
    engine_testing::setPref("OrganizeByFeedTag", settings.OrganizeByFeedTag);
    engine_testing::setPref("PrefixLinkType", settings.PrefixLinkType);
    engine_testing::setPref("PrefixFeedTag", settings.PrefixFeedTag);
    engine_testing::setPref("AutoOpen", settings.AutoOpen);
    engine_testing::setPref("ShowNotifications", settings.ShowNotifications);
  }
  // GetLink, then the event loop until its download has ended.
  void getLink(const std::shared_ptr<Dictionary>& entry) {
    GurkCore::GetLink(kFeed, entry);
    EXPECT_TRUE(engine_testing::runUntil([] { return GurkCore::PendingDownloads() == 0; }));
  }
  std::string url(const std::string& path) { return server.url(path); }
  // Every file under the downloads folder, relative to it, sorted.
  std::vector<std::string> files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(downloads.Path()))
      if (!entry.is_directory()) names.push_back(fs::relative(entry.path(), downloads.Path()).string());
    std::ranges::sort(names);
    return names;
  }
  std::string contents(const fs::path& file) const {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::string linkOf(const fs::path& file) const {
    auto record = std::make_shared<Dictionary>();
    EXPECT_TRUE(XMLDictionary::LoadXML(record, FolderItem(file)));
    EXPECT_EQ(record->Count(), 1);
    return record->Lookup("URL", "").StringValue();
  }
  // Whether a notification announced `title`.
  static bool announced(const std::string& title) {
    return std::ranges::any_of(NotificationCenter::m()->DeliveredNotifications(), [&](const auto& notification) {
      return notification->Title() == "New item" && notification->InformativeText() == title + " has been added!";
    });
  }

  engine_testing::FakeApp app;
  engine_testing::FreshEngine fresh;
  common_test::LoggedSince log;
  testing_support::HttpServer server{kRoutes};
  FolderItem downloads{fresh.downloads()};
};

TEST_F(GurkCoreTest, ChoosesTheLinkAndNamesTheResult) {
  LinkSettings plain;
  LinkSettings magnets;
  magnets.PreferMagnets = true;
  LinkSettings prefixed;
  prefixed.PrefixLinkType = prefixed.PrefixFeedTag = prefixed.OrganizeByFeedTag = true;
  const std::string magnet = "magnet:?xt=urn:btih:abc";
  const struct {
    std::string name;
    std::shared_ptr<Dictionary> item;
    LinkSettings settings;
    std::string file;
    std::string content;  // the body downloaded, or the link file's URL
  } cases[] = {
      {"enclosure over magnet", item({{"title", "A"}, {"enclosure", url("/b.mp3")}, {"magnetURI", magnet}}), plain,
       "A.mp3", "audio"},
      {"magnet preferred", item({{"title", "B"}, {"enclosure", url("/b.mp3")}, {"magnetURI", magnet}}), magnets,
       "B.inetloc", magnet},
      {"magnet enclosure", item({{"title", "C"}, {"enclosure", magnet}}), plain, "C.inetloc", magnet},
      {"torrent in capitals", item({{"title", "D"}, {"link", "HTTP" + url("/X.TORRENT").substr(4)}}), plain,
       "D.TORRENT", "d4:name"},
      {"torrent with a query is a web link", item({{"title", "E"}, {"link", url("/one.torrent?key=1")}}), plain,
       "E.inetloc", url("/one.torrent?key=1")},
      {"web link prefixed", item({{"title", "F"}, {"link", url("/page")}}), prefixed, "tv/[WebLink] [tv] F.inetloc",
       url("/page")},
      {"both prefixes and subfolder", item({{"title", "Show: Part 1/2"}, {"link", url("/one.torrent")}}), prefixed,
       "tv/[Torrent] [tv] Show- Part 1 - 2.torrent", "d8:announce"},
      {"query sent, name from the path", item({{"title", "G"}, {"enclosure", url("/get.php?id=5")}}), plain, "G.bin",
       "php"},
      {"fragment cut", item({{"title", "H"}, {"enclosure", url("/x.torrent#.desktop")}}), plain, "H.torrent",
       "d3:abc"},
      {"undeclared type", item({{"title", "I"}, {"enclosure", url("/x.desktop")}}), plain, "I.bin",
       "[Desktop Entry]"},
  };
  for (const auto& c : cases) {
    apply(c.settings);
    getLink(c.item);
    fs::path file = downloads.Path() / c.file;
    ASSERT_TRUE(fs::exists(file)) << c.name;
    if (c.file.ends_with(".inetloc")) EXPECT_EQ(linkOf(file), c.content) << c.name;
    else EXPECT_EQ(contents(file), c.content) << c.name;
    EXPECT_TRUE(announced(c.item->Value("title").StringValue())) << c.name;
  }
  EXPECT_EQ(files().size(), std::size(cases)) << "nothing but the results is left";
  auto requests = server.requests();
  EXPECT_TRUE(std::ranges::any_of(requests, [](const std::string& line) {
    return line.starts_with("GET\t/get.php?id=5");
  }));
}

TEST_F(GurkCoreTest, ADownloadWhoseAddressNamesNoTypeTakesTheTypeOfWhatArrived) {
  apply({});
  const struct {
    std::string name;
    std::shared_ptr<Dictionary> item;
    std::string file;
  } cases[] = {
      {"a torrent's bytes", item({{"title", "A"}, {"enclosure", url("/download.php?id=1")}}), "A.torrent"},
      {"bytes over the enclosure's type",
       item({{"title", "B"}, {"enclosure", url("/download.php?id=2")}, {"enclosure_type", "audio/mpeg"}}),
       "B.torrent"},
      {"bytes over the Content-Type", item({{"title", "C"}, {"enclosure", url("/torrent/124")}}), "C.torrent"},
      {"the Content-Type", item({{"title", "D"}, {"enclosure", url("/torrent/123")}}), "D.torrent"},
      {"the enclosure's type", item({{"title", "E"}, {"enclosure", url("/episode")}, {"enclosure_type", "audio/mpeg"}}),
       "E.mp3"},
      {"a dictionary without info", item({{"title", "F"}, {"enclosure", url("/no-info.php")}}), "F.bin"},
      {"a dictionary cut short", item({{"title", "G"}, {"enclosure", url("/cut.php")}}), "G.bin"},
      {"bytes after the dictionary", item({{"title", "H"}, {"enclosure", url("/trailing.php")}}), "H.bin"},
      {"an unknown type", item({{"title", "I"}, {"enclosure", url("/episode")}, {"enclosure_type", "x/y"}}), "I.bin"},
  };
  for (const auto& c : cases) {
    getLink(c.item);
    EXPECT_TRUE(fs::exists(downloads.Path() / c.file)) << c.name;
    EXPECT_TRUE(announced(c.item->Value("title").StringValue())) << c.name;
  }
  EXPECT_EQ(files().size(), std::size(cases)) << "no file is left under its first name";
  // A taken name is not overwritten: another torrent of the title takes the next name, the same
  // torrent again none.
  getLink(item({{"title", "A"}, {"enclosure", url("/torrent/124")}}));
  EXPECT_EQ(contents(downloads.Path() / "A (2).torrent"), "d4:infod4:name1:bee");
  getLink(item({{"title", "A"}, {"enclosure", url("/download.php?id=3")}}));
  EXPECT_EQ(contents(downloads.Path() / "A.torrent"), "d8:announce8:http://t4:infod4:name1:a6:lengthi1eee");
  EXPECT_EQ(files().size(), std::size(cases) + 1) << "the same torrent again leaves no file";
}

TEST_F(GurkCoreTest, RelativeLinksAreReadAgainstTheFeedsAddress) {
  apply({});
  const std::string feed = url("/feeds/rss?passkey=1");
  const struct {
    std::shared_ptr<Dictionary> item;
    std::string file;
    std::string content;  // the body downloaded, or the link file's URL
  } cases[] = {
      {item({{"title", "A"}, {"enclosure", "/one.torrent"}}), "A.torrent", "d8:announce"},
      {item({{"title", "B"}, {"link", " ../x.torrent"}}), "B.torrent", "d3:abc"},
      {item({{"title", "C"}, {"enclosure", url("/b.mp3").substr(5)}}), "C.mp3", "audio"},
      {item({{"title", "D"}, {"link", "page?id=4"}}), "D.inetloc", url("/feeds/page?id=4")},
  };
  for (const auto& c : cases) {
    GurkCore::GetLink(feed, c.item);
    ASSERT_TRUE(engine_testing::runUntil([] { return GurkCore::PendingDownloads() == 0; }));
    fs::path file = downloads.Path() / c.file;
    ASSERT_TRUE(fs::exists(file)) << c.file;
    if (c.file.ends_with(".inetloc")) EXPECT_EQ(linkOf(file), c.content) << c.file;
    else EXPECT_EQ(contents(file), c.content) << c.file;
  }
  EXPECT_EQ(cases[0].item->Value("enclosure").StringValue(), "/one.torrent") << "the item keeps its link as written";
}

TEST_F(GurkCoreTest, ItemsWithoutAUsableLinkOrAFailedDownloadLeaveNoFileAndNoNotice) {
  const std::shared_ptr<Dictionary> items[] = {
      item({{"title", "nothing"}, {"description", "no links here"}}),
      item({{"title", "404"}, {"enclosure", url("/missing.torrent")}}),
      item({{"title", "refused"}, {"enclosure", http_test::refusedURL() + "a.torrent"}}),
  };
  for (const auto& entry : items) {
    getLink(entry);
    EXPECT_FALSE(announced(entry->Value("title").StringValue())) << entry->Value("title").StringValue();
  }
  EXPECT_TRUE(files().empty()) << "no file and no partial file is left";
  const auto lines = log.lines();
  EXPECT_TRUE(std::ranges::any_of(lines, [](const std::string& line) {
    return line.ends_with("Failed to download or create link");
  }));
}

TEST_F(GurkCoreTest, NoticesFollowTheSettingAndShowTheRawTitle) {
  LinkSettings quiet;
  quiet.ShowNotifications = false;
  apply(quiet);
  getLink(item({{"title", "Quiet"}, {"link", "http://x/quiet"}}));
  EXPECT_TRUE(fs::exists(downloads.Path() / "Quiet.inetloc"));
  EXPECT_FALSE(announced("Quiet"));
  apply({});
  getLink(item({{"title", "Show: Part 1/2"}, {"enclosure", url("/b.mp3")}}));
  EXPECT_TRUE(fs::exists(downloads.Path() / "Show- Part 1 - 2.mp3"));
  EXPECT_TRUE(announced("Show: Part 1/2"));
}

TEST_F(GurkCoreTest, NoticesShowTheTitleOnOneLineOrTheFileMadeForIt) {
  apply({});
  const struct {
    std::string title, file, shown;
  } cases[] = {
      {"Tabs\tand\nlines", "Tabsandlines.inetloc", "Tabs and lines"},
      {std::string("Before\0after", 12), "Beforeafter.inetloc", "Beforeafter"},
  };
  for (const auto& c : cases) {
    getLink(item({{"title", c.title}, {"link", "http://x/" + c.shown}}));
    EXPECT_TRUE(fs::exists(downloads.Path() / c.file)) << c.shown;
    EXPECT_TRUE(announced(c.shown)) << c.shown;
  }
  // A title of controls only: the notice names the file made for the item.
  getLink(item({{"title", "\x01\x7f"}, {"link", "http://x/blank"}}));
  const auto all = files();
  ASSERT_EQ(all.size(), 3u);
  const auto made = std::ranges::find_if(all, [&](const std::string& name) {
    return std::ranges::none_of(cases, [&](const auto& c) { return c.file == name; });
  });
  ASSERT_NE(made, all.end());
  EXPECT_TRUE(announced(*made)) << *made;
}

TEST_F(GurkCoreTest, ShutdownEndsTheDownloadsUnderWayAndTheirPartialFilesGo) {
  apply({});
  GurkCore::GetLink(kFeed, item({{"title", "Cut short"}, {"enclosure", url("/stalled.torrent")}}));
  ASSERT_EQ(GurkCore::PendingDownloads(), 1u);
  ASSERT_TRUE(engine_testing::runUntil([&] { return !files().empty(); })) << "the partial file is made";
  GurkCore::Shutdown();
  EXPECT_EQ(GurkCore::PendingDownloads(), 0u);
  EXPECT_TRUE(files().empty()) << files().front();
  EXPECT_FALSE(announced("Cut short"));
}

TEST_F(GurkCoreTest, AfterAKillOnlyTheDownloadsThatDidNotCompleteAreFetchedAgain) {
  apply({});
  auto page = std::make_shared<Dictionary>();
  page->Value("done", item({{"title", "Done"}}));
  page->Value("cut", item({{"title", "Cut"}}));
  page->Value("typed", item({{"title", "Typed"}}));
  auto historyFolder = GurkCore::HistoryFolder();
  FeedHistory::CompareHistory(*historyFolder, kFeed, page);
  const fs::path record = QelSmartPreferences::AppSupportFolder("Gullrake", true)->Child("Unfinished Downloads")->Path();
  GurkCore::GetLink(kFeed, item({{"title", "Cut"}, {"enclosure", url("/stalled.torrent")}}), "cut");
  GurkCore::GetLink(kFeed, item({{"title", "Done"}, {"enclosure", url("/x.torrent")}}), "done");
  GurkCore::GetLink(kFeed, item({{"title", "Typed"}, {"enclosure", url("/download.php?id=4")}}), "typed");
  ASSERT_TRUE(engine_testing::runUntil([] { return GurkCore::PendingDownloads() == 1; }));
  ASSERT_TRUE(fs::exists(downloads.Path() / "Done.torrent"));
  ASSERT_TRUE(fs::exists(downloads.Path() / "Typed.torrent"));
  // What a kill now leaves: the record as it stands, the histories as they are.
  std::vector<std::pair<fs::path, std::string>> left;
  for (const auto& file : fs::directory_iterator(record)) left.emplace_back(file.path(), contents(file.path()));
  ASSERT_FALSE(left.empty()) << "the choices are recorded";
  auto history = FeedHistory::Stored(*FeedHistory::HistoryFile(*historyFolder, kFeed));
  ASSERT_TRUE(history);
  ASSERT_EQ(history->Count(), 3);
  GurkCore::Shutdown();
  for (const auto& [file, text] : left) std::ofstream(file) << text;
  ASSERT_TRUE(XMLDictionary::SaveXML(history, *FeedHistory::HistoryFile(*historyFolder, kFeed), true, true));

  GurkCore::ForgetUnfinishedDownloads();
  history = FeedHistory::Stored(*FeedHistory::HistoryFile(*historyFolder, kFeed));
  ASSERT_TRUE(history);
  EXPECT_EQ(history->Keys(), (std::vector<Variant>{"done", "typed"}))
      << "the completed downloads stay, their files in place, a renamed one too";
  EXPECT_TRUE(fs::is_empty(record));
}

TEST_F(GurkCoreTest, SameNamedDownloadsUnderWayGetTheirOwnFiles) {
  apply({});
  auto wait = [] { ASSERT_TRUE(engine_testing::runUntil([] { return GurkCore::PendingDownloads() == 0; })); };
  GurkCore::GetLink(kFeed, item({{"title", "Same"}, {"enclosure", url("/x.torrent")}}));
  GurkCore::GetLink(kFeed, item({{"title", "Same"}, {"enclosure", url("/one.torrent")}}));
  wait();
  GurkCore::GetLink(kFeed, item({{"title", "Same"}, {"enclosure", url("/y.torrent")}}));
  wait();
  EXPECT_EQ(files(), (std::vector<std::string>{"Same (2).torrent", "Same (3).torrent", "Same.torrent"}));
  EXPECT_EQ(contents(downloads.Path() / "Same (3).torrent"), "d3:xyz");
  EXPECT_EQ(contents(downloads.Path() / "Same.torrent"), "d3:abc");
  EXPECT_EQ(contents(downloads.Path() / "Same (2).torrent"), "d8:announce");
}

TEST_F(GurkCoreTest, AMissingDownloadsFolderIsReported) {
  std::vector<std::string> messages;
  GurkCore::SetMessagePresenter([&](const std::string& message) { messages.push_back(message); });
  engine_testing::setPref("DownloadsFolder", (downloads.Path() / "gone/deeper").string());
  GurkCore::GetLink(kFeed, item({{"title", "Lost: 1"}, {"link", "http://x/page"}}));
  EXPECT_EQ(messages, (std::vector<std::string>{"Failed to download item\n\n"}));
  EXPECT_FALSE(announced("Lost: 1"));
  EXPECT_FALSE(fs::exists(downloads.Path() / "gone"));
  GurkCore::SetMessagePresenter(nullptr);
}

TEST_F(GurkCoreTest, NamesFromFeedContentStayInsideTheirFolder) {
  const struct {
    std::string title;
    std::string tag;
    std::string file;
  } cases[] = {
      {"../../x", "", " - .. - x.inetloc"},
      {std::string("a\0b\tc\nd\x7f\xc2\x85", 10) + "e", "", "abcde.inetloc"},
      {"", "", StringLib::StringMD5("http://x/page") + ".inetloc"},
      {"...", "", StringLib::StringMD5("http://x/page") + " (2).inetloc"},
      {".hidden", "", "hidden.inetloc"},
      {"same", "", "same.inetloc"},
      {"same", "", "same (2).inetloc"},
      {"tagged", "..", "tagged.inetloc"},
      {"tagged", "a/b", "a - b/tagged.inetloc"},
  };
  LinkSettings organize;
  organize.OrganizeByFeedTag = true;
  apply(organize);
  for (const auto& c : cases) {
    tag(c.tag);
    // One id, so that the titles that clean to nothing give one name; links of their own, so that
    // the link files differ.
    getLink(item({{"title", c.title}, {"id", "http://x/page"}, {"link", "http://x/page#" + c.file}}));
    EXPECT_TRUE(fs::exists(downloads.Path() / c.file)) << c.file;
  }
  EXPECT_EQ(files().size(), std::size(cases));
  tag("");
  getLink(item({{"title", std::string(400, 'x') + "\u00e9"}, {"link", "http://x/p"}}));
  auto longest = std::ranges::max(files(), {}, &std::string::size);
  EXPECT_LE(longest.size(), 255u);
  EXPECT_TRUE(longest.ends_with("x.inetloc")) << longest;
  EXPECT_EQ(longest.find('/'), std::string::npos);
}

TEST_F(GurkCoreTest, TheFeedTagComesFromTheFeedListOrTheHost) {
  auto feeds = std::make_shared<Dictionary>();
  auto tagged = std::make_shared<Dictionary>();
  tagged->Value("tag", "tv");
  feeds->Value("http://a.example/rss", tagged);
  feeds->Value("http://b.example/rss", std::make_shared<Dictionary>());
  EXPECT_EQ(GurkCore::GetFeedTag(feeds, "http://a.example/rss"), "tv");
  EXPECT_EQ(GurkCore::GetFeedTag(feeds, "http://b.example/rss"), "");
  EXPECT_EQ(GurkCore::GetFeedTag(feeds, "http://www.c.example/rss"), "c.example");
  EXPECT_EQ(GurkCore::GetFeedTag(nullptr, "https://d.example/x"), "d.example");
}

}  // namespace
