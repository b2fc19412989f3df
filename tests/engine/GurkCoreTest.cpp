#include "engine/GurkCore.h"

#include "app/XMLDictionary.h"
#include "tests/support/HttpServer.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using Kind = GurkCore::LinkResult::Kind;

const char* kRoutes = R"({
  "/one.torrent": {"body": "d8:announce"},
  "/X.TORRENT": {"body": "d4:name"},
  "/b.mp3": {"body": "audio"},
  "/get.php": {"body": "php"},
  "/x.torrent": {"body": "d3:abc"},
  "/x.desktop": {"body": "[Desktop Entry]"},
  "/missing.torrent": {"status": 404, "body": "<html>not here</html>"}
})";

class GurkCoreTest : public testing::Test {
 protected:
  std::shared_ptr<Dictionary> item(std::initializer_list<std::pair<std::string, std::string>> values) {
    auto result = std::make_shared<Dictionary>();
    for (const auto& [key, value] : values) result->Value(key, value);
    return result;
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
  std::string linkOf(const FolderItem& file) const {
    auto record = std::make_shared<Dictionary>();
    EXPECT_TRUE(XMLDictionary::LoadXML(record, file));
    EXPECT_EQ(record->Count(), 1);
    return record->Lookup("URL", "").StringValue();
  }

  testing_support::HttpServer server{kRoutes};
  FolderItem downloads{testing_support::Sandbox::current().makeFolder("downloads")};
};

TEST_F(GurkCoreTest, ChoosesTheLinkAndNamesTheResult) {
  GurkCore::LinkSettings plain;
  GurkCore::LinkSettings magnets;
  magnets.PreferMagnets = true;
  GurkCore::LinkSettings prefixed;
  prefixed.PrefixLinkType = prefixed.PrefixFeedTag = prefixed.OrganizeByFeedTag = true;
  const std::string magnet = "magnet:?xt=urn:btih:abc";
  const struct {
    std::string name;
    std::shared_ptr<Dictionary> item;
    GurkCore::LinkSettings settings;
    Kind kind;
    std::string file;
    std::string content;  // the body downloaded, or the link file's URL
  } cases[] = {
      {"enclosure over magnet", item({{"title", "A"}, {"enclosure", url("/b.mp3")}, {"magnetURI", magnet}}), plain,
       Kind::Downloaded, "A.mp3", "audio"},
      {"magnet preferred", item({{"title", "B"}, {"enclosure", url("/b.mp3")}, {"magnetURI", magnet}}), magnets,
       Kind::LinkFile, "B.inetloc", magnet},
      {"magnet enclosure", item({{"title", "C"}, {"enclosure", magnet}}), plain, Kind::LinkFile, "C.inetloc", magnet},
      {"torrent in capitals", item({{"title", "D"}, {"link", "HTTP" + url("/X.TORRENT").substr(4)}}), plain,
       Kind::Downloaded, "D.TORRENT", "d4:name"},
      {"torrent with a query is a web link", item({{"title", "E"}, {"link", url("/one.torrent?key=1")}}), plain,
       Kind::LinkFile, "E.inetloc", url("/one.torrent?key=1")},
      {"web link prefixed", item({{"title", "F"}, {"link", url("/page")}}), prefixed, Kind::LinkFile,
       "tv/[WebLink] [tv] F.inetloc", url("/page")},
      {"both prefixes and subfolder", item({{"title", "Show: Part 1/2"}, {"link", url("/one.torrent")}}), prefixed,
       Kind::Downloaded, "tv/[Torrent] [tv] Show- Part 1 - 2.torrent", "d8:announce"},
      {"query sent, name from the path", item({{"title", "G"}, {"enclosure", url("/get.php?id=5")}}), plain,
       Kind::Downloaded, "G.bin", "php"},
      {"fragment cut", item({{"title", "H"}, {"enclosure", url("/x.torrent#.desktop")}}), plain, Kind::Downloaded,
       "H.torrent", "d3:abc"},
      {"undeclared type", item({{"title", "I"}, {"enclosure", url("/x.desktop")}}), plain, Kind::Downloaded, "I.bin",
       "[Desktop Entry]"},
  };
  for (const auto& c : cases) {
    auto result = GurkCore::GetLink("KEY", *c.item, "tv", downloads, c.settings);
    ASSERT_EQ(result.kind, c.kind) << c.name;
    ASSERT_TRUE(result.file) << c.name;
    EXPECT_EQ(fs::relative(result.file->Path(), downloads.Path()).string(), c.file) << c.name;
    if (c.kind == Kind::LinkFile) {
      EXPECT_EQ(linkOf(*result.file), c.content) << c.name;
      EXPECT_EQ(result.magnet, c.content == magnet ? magnet : "") << c.name;
    } else {
      EXPECT_EQ(contents(result.file->Path()), c.content) << c.name;
    }
  }
  EXPECT_EQ(files().size(), std::size(cases)) << "nothing but the results is left";
  auto requests = server.requests();
  EXPECT_TRUE(std::ranges::any_of(requests, [](const std::string& line) {
    return line.starts_with("GET\t/get.php?id=5");
  }));
}

TEST_F(GurkCoreTest, ItemsWithoutAUsableLinkOrAFailedDownloadLeaveNoFile) {
  const std::shared_ptr<Dictionary> items[] = {
      item({{"title", "nothing"}, {"description", "no links here"}}),
      item({{"title", "404"}, {"enclosure", url("/missing.torrent")}}),
      item({{"title", "refused"}, {"enclosure", "http://127.0.0.1:1/a.torrent"}}),
  };
  for (const auto& entry : items) {
    auto result = GurkCore::GetLink("KEY", *entry, "", downloads, {});
    EXPECT_EQ(result.kind, Kind::Failed);
    EXPECT_FALSE(result.file);
  }
  EXPECT_TRUE(files().empty()) << "no file and no partial file is left";
}

TEST_F(GurkCoreTest, NamesFromFeedContentStayInsideTheirFolder) {
  const struct {
    std::string title;
    std::string tag;
    std::string file;
  } cases[] = {
      {"../../x", "", " - .. - x.inetloc"},
      {std::string("a\0b\tc\nd\x7f\xc2\x85", 10) + "e", "", "abcde.inetloc"},
      {"", "", "KEY.inetloc"},
      {"...", "", "KEY (2).inetloc"},
      {".hidden", "", "hidden.inetloc"},
      {"same", "", "same.inetloc"},
      {"same", "", "same (2).inetloc"},
      {"tagged", "..", "tagged.inetloc"},
      {"tagged", "a/b", "a - b/tagged.inetloc"},
  };
  GurkCore::LinkSettings organize;
  organize.OrganizeByFeedTag = true;
  for (const auto& c : cases) {
    auto result = GurkCore::GetLink("KEY", *item({{"title", c.title}, {"link", "http://x/page"}}), c.tag, downloads,
                                    organize);
    ASSERT_EQ(result.kind, Kind::LinkFile) << c.file;
    EXPECT_EQ(fs::relative(result.file->Path(), downloads.Path()).string(), c.file);
  }
  auto result = GurkCore::GetLink("KEY", *item({{"title", std::string(400, 'x') + "\u00e9"}, {"link", "http://x/p"}}),
                                  "", downloads, {});
  ASSERT_EQ(result.kind, Kind::LinkFile);
  std::string name = result.file->Name();
  EXPECT_LE(name.size(), 255u);
  EXPECT_TRUE(name.ends_with("x.inetloc")) << name;
  EXPECT_EQ(result.file->Parent()->NativePath(), downloads.NativePath());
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
