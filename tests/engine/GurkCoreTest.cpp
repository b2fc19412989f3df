/*
 * Drives GurkCore::GetLink against a local HTTP server and checks what lands in the downloads
 * folder: names, types, contents, notices and what a failure leaves. The fixture points the engine
 * at a scratch folder and a one-entry feed list. A test then writes the link settings, starts a
 * download and runs the event loop until no download is pending, as downloads end asynchronously.
 * Many tests run a table of cases in one folder, so names with a number such as "(2)" depend on
 * the order of the rows.
 */
#include "engine/GurkCoreInternal.h"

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
#include "tests/support/PrivateMount.h"
#include "tests/support/Sandbox.h"
#include "tests/support/UserLocales.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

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
  "/keyed.php": {"body": "d8:announce18:http://t/?key=12344:infod4:name1:a6:lengthi1ee7:comment4:minee"},
  "/torrent/123": {"body": "<binary>", "headers": {"Content-Type": "application/x-bittorrent"}},
  "/torrent/124": {"body": "d4:infod4:name1:bee", "headers": {"Content-Type": "text/html; charset=utf-8"}},
  "/episode": {"body": "episode", "headers": {"Content-Type": "application/octet-stream"}},
  "/no-info.php": {"body": "d8:announce8:http://te"},
  "/cut.php": {"body": "d4:infod4:name1:ae"},
  "/trailing.php": {"body": "d4:infod4:name1:aeeXYZ"}
})";

// The items sent with this feed carry absolute links or none, so the address serves as a key to
// the tag and the history file, not as a base for links.
const std::string kFeed = "http://feeds.example/rss";

// The settings GetLink reads; each case writes all of them.
struct LinkSettings {
  // Matters when an item has both an enclosure and a magnetURI: false downloads the enclosure,
  // true writes a link file for the magnet.
  bool PreferMagnets = false;
  bool OrganizeByFeedTag = false;
  // Puts [Torrent] or [WebLink] before the title. With PrefixFeedTag on too, the link type comes
  // first and the tag second.
  bool PrefixLinkType = false;
  bool PrefixFeedTag = false;
  bool AutoOpen = false;
  bool ShowNotifications = true;
};

// Every test gets a new fixture, and with it a new server and an empty downloads folder. SetUp
// does not write the link settings, so a test that depends on them calls apply before its first
// GetLink.
class GurkCoreTest : public testing::Test {
 protected:
  void SetUp() override {
    // FreshEngine makes the folder without storing it as the setting, so this is what sends the
    // downloads there.
    engine_testing::setPref("DownloadsFolder", downloads.NativePath());
    tag("tv");
  }

  // A key given an empty string is set, not left out: the table of file types passes an empty
  // enclosure_type for the items that declare none.
  std::shared_ptr<Dictionary> item(std::initializer_list<std::pair<std::string, std::string>> values) {
    auto result = std::make_shared<Dictionary>();
    for (const auto& [key, value] : values) result->Value(key, value);
    return result;
  }
  // The feed list names `kFeed` with this tag.
  void tag(const std::string& text) {
    // Replaces the whole feed list, so a second call within a test changes the tag and leaves no
    // older feed behind.
    auto entry = std::make_shared<Dictionary>();
    entry->Value("tag", text);
    auto feeds = std::make_shared<Dictionary>();
    feeds->Value(kFeed, entry);
    GurkCore::RSSFeeds(feeds);
  }
  // Writes every field, so nothing set by an earlier call in the same test carries over. apply({})
  // stands for the defaults above: all off but notifications.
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
    // This waits for the engine's count of all downloads, not just the one started here. A test
    // that keeps a stalled download pending has to call GurkCore::GetLink itself.
    EXPECT_TRUE(engine_testing::runUntil([] { return GurkCore::PendingDownloads() == 0; }));
  }
  std::string url(const std::string& path) { return server.url(path); }
  // Every file under the downloads folder, relative to it, sorted.
  std::vector<std::string> files() const {
    std::vector<std::string> names;
    // Partial files are listed as well, so a count or an empty list from here also shows that none
    // was left behind.
    for (const auto& entry : fs::recursive_directory_iterator(downloads.Path()))
      if (!entry.is_directory()) names.push_back(fs::relative(entry.path(), downloads.Path()).string());
    std::ranges::sort(names);
    return names;
  }
  // A file that cannot be opened reads as an empty string, so callers first check that it exists
  // or compare with text that is not empty.
  std::string contents(const fs::path& file) const {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // A link file is an XML dictionary with URL as its only entry; one that does not load or holds
  // more entries fails the test that asked.
  std::string linkOf(const fs::path& file) const {
    auto record = std::make_shared<Dictionary>();
    EXPECT_TRUE(XMLDictionary::LoadXML(record, FolderItem(file)));
    EXPECT_EQ(record->Count(), 1);
    return record->Lookup("URL", "").StringValue();
  }
  // Whether a notification announced `title`.
  static bool announced(const std::string& title) {
    // Delivered notifications add up over a test, so a title used twice would be found from its
    // first use. Tables that check this give each case a title of its own.
    return std::ranges::any_of(NotificationCenter::m()->DeliveredNotifications(), [&](const auto& notification) {
      return notification->Title() == "New item" && notification->InformativeText() == title + " has been added!";
    });
  }

  // The order of these members counts. app is built first and destroyed last, so it is still there
  // when fresh shuts the engine down, and downloads is initialised from fresh, which must come
  // before it.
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
  // With all three on, "Show: Part 1/2" from the tv feed becomes "tv/[Torrent] [tv] Show- Part 1 -
  // 2.torrent": a folder for the tag, both prefixes, then the title with its colon turned into a
  // hyphen and its slash into a spaced hyphen.
  prefixed.PrefixLinkType = prefixed.PrefixFeedTag = prefixed.OrganizeByFeedTag = true;
  const std::string magnet = "magnet:?xt=urn:btih:abc";
  // An enclosure is downloaded whatever its address looks like, and gets .bin when nothing tells
  // its type. A plain link is downloaded only when it ends in .torrent, in either case; with a
  // query after it, it is saved as a web link. The fragment row would end in .desktop if the part
  // after # counted towards the name.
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
    // Magnets and web links are not downloaded, so their result is a link file whose URL is
    // compared instead of its bytes.
    if (c.file.ends_with(".inetloc")) EXPECT_EQ(linkOf(file), c.content) << c.name;
    else EXPECT_EQ(contents(file), c.content) << c.name;
    EXPECT_TRUE(announced(c.item->Value("title").StringValue())) << c.name;
  }
  EXPECT_EQ(files().size(), std::size(cases)) << "nothing but the results is left";
  auto requests = server.requests();
  // The name G.bin cannot show whether the query was sent, so the server's own record is searched;
  // its lines start with the method, a tab and the path.
  EXPECT_TRUE(std::ranges::any_of(requests, [](const std::string& line) {
    return line.starts_with("GET\t/get.php?id=5");
  }));
}

TEST_F(GurkCoreTest, ADownloadWhoseAddressNamesNoTypeTakesTheTypeOfWhatArrived) {
  apply({});
  // The rows give the order of evidence. A body that is one whole bencoded dictionary with an info
  // key is a torrent, whatever the feed or the answer says. Otherwise a specific Content-Type
  // decides, while application/octet-stream leaves the choice to the enclosure's type, and an
  // unknown type ends as .bin.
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
  // This torrent's info names b where the first one's names a, so it counts as another torrent and
  // both files stay.
  EXPECT_EQ(contents(downloads.Path() / "A (2).torrent"), "d4:infod4:name1:bee");
  getLink(item({{"title", "A"}, {"enclosure", url("/download.php?id=3")}}));
  EXPECT_EQ(contents(downloads.Path() / "A.torrent"), "d8:announce8:http://t4:infod4:name1:a6:lengthi1eee");
  EXPECT_EQ(files().size(), std::size(cases) + 1) << "the same torrent again leaves no file";
  // The same release with a tracker's own key and comment: its info dictionary is the same.
  getLink(item({{"title", "A"}, {"enclosure", url("/keyed.php")}}));
  EXPECT_EQ(contents(downloads.Path() / "A.torrent"), "d8:announce8:http://t4:infod4:name1:a6:lengthi1eee");
  EXPECT_EQ(files().size(), std::size(cases) + 1) << "the same release again leaves no file";
}

// The bytes of a literal, its NULs included.
template <std::size_t N>
std::string bytes(const char (&text)[N]) {
  // N counts the terminating NUL, hence N - 1. The length has to be passed: from the pointer
  // alone, the mp3 body "ID3\x03\x00..." would end after four bytes.
  return std::string(text, N - 1);
}

// The start of a zip archive whose first member is `firstName` holding `firstBytes`, stored.
std::string zipStarting(const std::string& firstName, const std::string& firstBytes) {
  const std::string header = bytes("PK\x03\x04\x0A\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00");
  // Writes the lowest byte first, as zip does. The 8 letters of "mimetype" in two bytes give 08
  // 00, and the 20 bytes of "application/epub+zip" in four give 14 00 00 00.
  auto little = [](std::size_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
  };
  // Both size fields take the same number, because a stored member is as long packed as unpacked.
  // Then come the length of the name, a zero for the extra field, the name and the content, with
  // nothing between them.
  return header + little(firstBytes.size(), 4) + little(firstBytes.size(), 4) + little(firstName.size(), 2) +
         little(0, 2) + firstName + firstBytes;
}

TEST_F(GurkCoreTest, EveryFileTypeKeepsItsTypeButNoneThatRunsWhenOpened) {
  apply({});
  // The keys only let a case pick its body and never reach the engine. It sees the bytes, the
  // address and the types that the case gives, so the same shell script can be served as run.sh,
  // run.py or an opaque download.
  const std::map<std::string, std::string> bodies{
      {"torrent", "d8:announce14:http://tracker4:infod6:lengthi5e4:name5:a.mkv12:piece lengthi16384e6:pieces0:ee"},
      {"nzb", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE nzb PUBLIC \"-//newzBin//DTD NZB 1.1//EN\" "
              "\"http://www.newzbin.com/DTD/nzb/nzb-1.1.dtd\">\n<nzb xmlns=\"http://www.newzbin.com/DTD/2003/nzb\">"
              "<file poster=\"a\" date=\"1\" subject=\"show\"><groups><group>alt.binaries.x</group></groups>"
              "</file></nzb>\n"},
      {"epub", zipStarting("mimetype", "application/epub+zip") + "PK\x01\x02"},
      {"pdf", "%PDF-1.4\n1 0 obj << /Type /Catalog >> endobj\ntrailer << /Root 1 0 R >>\n%%EOF\n"},
      {"srt", "1\n00:00:01,000 --> 00:00:04,000\nHello.\n\n2\n00:00:05,000 --> 00:00:06,000\nBye.\n"},
      {"cbz", zipStarting("page001.jpg", "\xFF\xD8\xFF\xE0") + "PK\x01\x02"},
      {"mkv", bytes("\x1A\x45\xDF\xA3\x9F\x42\x86\x81\x01\x42\xF7\x81\x01\x42\xF2\x81\x04\x42\xF3\x81\x08"
                          "\x42\x82\x88matroska\x42\x87\x81\x04\x42\x85\x81\x02")},
      {"mp3", bytes("ID3\x03\x00\x00\x00\x00\x00\x0FTIT2\x00\x00\x00\x05\x00\x00\x00Show")},
      {"desktop", "[Desktop Entry]\nType=Application\nName=Show\nExec=sh -c 'echo ran'\n"},
      {"sh", "#!/bin/sh\necho ran\n"},
      {"elf", bytes("\x7F" "ELF\x02\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x3E\x00")},
      {"exe", bytes("MZ\x90\x00\x03\x00\x00\x00\x04\x00\x00\x00\xFF\xFF\x00\x00")},
  };
  // The bodies are served from files because raw NULs and bytes such as \xFF cannot stand in the
  // JSON text of the routes.
  const fs::path folder = testing_support::Sandbox::current().makeFolder("bodies");
  std::string routes = "{";
  auto route = [&](const std::string& path, const std::string& body, const std::string& contentType) {
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the server is made.
    std::ofstream(folder / fs::path(path).filename(), std::ios::binary) << bodies.at(body);
    // Only the opening brace means no route yet, so the first one gets no comma. Path and type go
    // in unescaped: a case may not put a quote or a backslash in them.
    routes += (routes.size() > 1 ? ",\"" : "\"") + path + "\": {\"file\": \"" +
              (folder / fs::path(path).filename()).string() + "\", \"headers\": {\"Content-Type\": \"" + contentType +
              "\"}}";
  };
  // Bytes beat a generic or wrong answer: the torrent and the nzb are served as text/html and
  // still keep their types. The cbz shows the limit of this, since its bytes say only zip, and it
  // takes the comic-book Content-Type to make it .cbz. A script called run.sh but sent as
  // text/plain becomes .txt; the other files that would run become .bin.
  const struct {
    std::string path;  // served from the route of its name, whatever the query
    std::string body;
    std::string contentType;
    std::string declaredType;
    std::string file;
  } cases[] = {
      // Named by their address: the name's type, whatever the answer says.
      {"/show.torrent", "torrent", "application/octet-stream", "", "show.torrent"},
      {"/show.nzb?apikey=1", "nzb", "application/x-nzb", "application/x-nzb", "show.nzb"},
      {"/book.epub", "epub", "application/epub+zip", "", "book.epub"},
      {"/paper.pdf", "pdf", "application/octet-stream", "", "paper.pdf"},
      {"/show.en.srt", "srt", "text/plain", "", "show.en.srt"},
      {"/issue.cbz", "cbz", "application/zip", "", "issue.cbz"},
      {"/Episode.MKV", "mkv", "video/x-matroska", "", "Episode.MKV"},
      {"/episode.mp3", "mp3", "audio/mpeg", "audio/mpeg", "episode.mp3"},
      // An opaque address: what the bytes show, else what the answer or the feed says.
      {"/download.php?id=1", "torrent", "text/html", "", "id1.torrent"},
      {"/download.php?id=2", "nzb", "text/html", "", "id2.nzb"},
      {"/download.php?id=3", "epub", "application/octet-stream", "", "id3.epub"},
      {"/download.php?id=4", "pdf", "", "", "id4.pdf"},
      {"/download.php?id=5", "srt", "", "", "id5.srt"},
      {"/download.php?id=6", "cbz", "", "", "id6.zip"},
      {"/download.php?id=7", "cbz", "application/vnd.comicbook+zip", "", "id7.cbz"},
      {"/download.php?id=8", "mkv", "", "video/x-matroska", "id8.mkv"},
      {"/download.php?id=9", "mp3", "application/octet-stream", "", "id9.mp3"},
      // What runs when opened keeps no extension of its own, by name, bytes or type.
      {"/run.desktop", "desktop", "application/x-desktop", "", "run.bin"},
      {"/run.sh", "sh", "text/plain", "", "run.txt"},
      {"/run.py", "sh", "", "", "run2.bin"},
      {"/download.php?id=10", "desktop", "application/x-desktop", "application/x-desktop", "id10.bin"},
      {"/download.php?id=11", "elf", "application/x-executable", "", "id11.bin"},
      {"/setup.exe", "exe", "application/x-ms-dos-executable", "", "setup.bin"},
      {"/download.php?id=12", "sh", "application/x-shellscript", "application/x-sh", "id12.bin"},
  };
  for (const auto& c : cases) {
    // A route is found by its path alone, so the query is cut. Without a question mark find gives
    // npos, and substr then keeps the whole path.
    const std::string path = c.path.substr(0, c.path.find('?'));
    if (path != "/download.php") route(path, c.body, c.contentType);
  }
  // The opaque address answers each case in turn.
  routes += ",\"/download.php\": [";
  bool first = true;
  // Answers are paired with requests by order alone. The loop below walks the same table and
  // getLink waits for each download, so the first opaque case meets the first answer; running
  // cases side by side would give bodies to the wrong names.
  for (const auto& c : cases) {
    if (!c.path.starts_with("/download.php")) continue;
    // The prefix keeps these bodies apart from those that route writes into the same folder.
    const fs::path body = folder / ("opaque-" + c.file);
    std::ofstream(body, std::ios::binary) << bodies.at(c.body);
    routes += std::string(first ? "" : ",") + "{\"file\": \"" + body.string() + "\", \"headers\": {\"Content-Type\": \"" +
              c.contentType + "\"}}";
    first = false;
  }
  routes += "]}";
  testing_support::HttpServer types(routes);
  for (const auto& c : cases) {
    // The title is taken from the expected file, so what the case really tests is the extension.
    // "show.en.srt" gives "show.en", since stem drops only the last part. /run.py expects run2
    // because /run.desktop has already taken run.bin.
    const std::string title = fs::path(c.file).stem().string();
    getLink(item({{"title", title}, {"enclosure", types.url(c.path)}, {"enclosure_type", c.declaredType}}));
    const fs::path file = downloads.Path() / c.file;
    ASSERT_TRUE(fs::exists(file)) << c.path << " should give " << c.file << "; the folder holds "
                                  << testing::PrintToString(files());
    EXPECT_EQ(contents(file), bodies.at(c.body)) << c.path;
  }
  EXPECT_EQ(files().size(), std::size(cases)) << "no file is left under its first name";
}

TEST_F(GurkCoreTest, RelativeLinksAreReadAgainstTheFeedsAddress) {
  apply({});
  const std::string feed = url("/feeds/rss?passkey=1");
  // Against /feeds/rss?passkey=1, "/one.torrent" starts at the root, and " ../x.torrent" loses its
  // space and climbs out of /feeds/ to /x.torrent. The substr(5) drops "http:" and leaves an
  // address starting with //, which takes the feed's scheme. "page?id=4" gives /feeds/page?id=4,
  // without the feed's own query.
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
    // The fixture's getLink would pass kFeed, whose host is not the server's, so this calls the
    // engine directly with a feed address on the server.
    GurkCore::GetLink(feed, c.item);
    ASSERT_TRUE(engine_testing::runUntil([] { return GurkCore::PendingDownloads() == 0; }));
    fs::path file = downloads.Path() / c.file;
    ASSERT_TRUE(fs::exists(file)) << c.file;
    if (c.file.ends_with(".inetloc")) EXPECT_EQ(linkOf(file), c.content) << c.file;
    else EXPECT_EQ(contents(file), c.content) << c.file;
  }
  EXPECT_EQ(cases[0].item->Value("enclosure").StringValue(), "/one.torrent") << "the item keeps its link as written";
}

// A scheme is ASCII's: "\xc3\xaa:" begins no absolute link in a Latin-1 locale either.
TEST_F(GurkCoreTest, LinksAreTakenForRelativeAlikeInEveryLocale) {
  if (const auto missing = testing_support::UnbuiltLocales()) GTEST_SKIP() << *missing;
  apply({});
  const std::string feed = url("/feeds/rss");
  int index = 0;
  for (const std::string& locale : testing_support::UserLocales()) {
    const testing_support::ScopedLocale in(locale);
    const std::string title = "E" + std::to_string(++index);
    // In a Latin-1 locale the byte \xc3 counts as a letter, so a check that follows the locale
    // would take the text before the colon for a scheme. Read as relative, the link of the first
    // locale becomes /feeds/%c3%aa:page?id=E1. The number in the title gives each locale a file of
    // its own.
    GurkCore::GetLink(feed, item({{"title", title}, {"link", "\xc3\xaa:page?id=" + title}}));
    ASSERT_TRUE(engine_testing::runUntil([] { return GurkCore::PendingDownloads() == 0; }));
    const fs::path file = downloads.Path() / (title + ".inetloc");
    ASSERT_TRUE(fs::exists(file)) << testing::PrintToString(files());
    EXPECT_EQ(linkOf(file), url("/feeds/%c3%aa:page?id=" + title));
  }
}

TEST_F(GurkCoreTest, ItemsWithoutAUsableLinkOrAFailedDownloadLeaveNoFileAndNoNotice) {
  // Three ways to fail: no link at all, an answer of 404 whose HTML body must not be kept as a
  // torrent, and a connection that is refused.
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
  // One such line is enough, whichever item wrote it. Only the ending is compared, so whatever the
  // log puts before the message does not matter.
  EXPECT_TRUE(std::ranges::any_of(lines, [](const std::string& line) {
    return line.ends_with("Failed to download or create link");
  }));
}

TEST_F(GurkCoreTest, NoticesFollowTheSettingAndShowTheRawTitle) {
  LinkSettings quiet;
  quiet.ShowNotifications = false;
  apply(quiet);
  // A web link is written to a file and not fetched, so its host need not exist. The setting
  // silences the notice only: the file is still made.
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
  // The file name drops tabs, newlines and NULs, while the notice turns a tab or a newline into a
  // space and drops the NUL. The length 12 counts the NUL between the 6 letters of "Before" and
  // the 5 of "after"; without it the title would end at "Before".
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
  // The name made from such a title is not fixed by this test. It is found as the one file that no
  // case above expects, and the notice must show it in full, extension included.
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
  // Without this wait Shutdown could come before the partial file exists, and the check that it is
  // gone would pass with nothing to remove.
  ASSERT_TRUE(engine_testing::runUntil([&] { return !files().empty(); })) << "the partial file is made";
  GurkCore::Shutdown();
  EXPECT_EQ(GurkCore::PendingDownloads(), 0u);
  // The message is evaluated only when the check fails, and then the list has a first element to
  // show.
  EXPECT_TRUE(files().empty()) << files().front();
  EXPECT_FALSE(announced("Cut short"));
}

TEST_F(GurkCoreTest, AfterAKillOnlyTheDownloadsThatDidNotCompleteAreFetchedAgain) {
  apply({});
  // These keys are passed again to GetLink as its third argument. That ties each download to its
  // history entry, so an unfinished one can be taken out without touching the others.
  auto page = std::make_shared<Dictionary>();
  page->Value("done", item({{"title", "Done"}}));
  page->Value("cut", item({{"title", "Cut"}}));
  page->Value("typed", item({{"title", "Typed"}}));
  auto historyFolder = GurkCore::HistoryFolder();
  FeedHistory::CompareHistory(*historyFolder, kFeed, page);
  const fs::path record = QelSmartPreferences::AppSupportFolder("Gullrake", true)->Child("Unfinished Downloads")->Path();
  // This one stalls, so it is still pending when the other two have ended; the wait below
  // therefore stops at one and not at zero.
  GurkCore::GetLink(kFeed, item({{"title", "Cut"}, {"enclosure", url("/stalled.torrent")}}), "cut");
  GurkCore::GetLink(kFeed, item({{"title", "Done"}, {"enclosure", url("/x.torrent")}}), "done");
  GurkCore::GetLink(kFeed, item({{"title", "Typed"}, {"enclosure", url("/download.php?id=4")}}), "typed");
  ASSERT_TRUE(engine_testing::runUntil([] { return GurkCore::PendingDownloads() == 1; }));
  ASSERT_TRUE(fs::exists(downloads.Path() / "Done.torrent"));
  ASSERT_TRUE(fs::exists(downloads.Path() / "Typed.torrent"));
  // What a kill now leaves: the record as it stands, the histories as they are.
  std::vector<std::pair<fs::path, std::string>> left;
  // A kill gives the engine no chance to tidy up, but the test can only stop it with Shutdown. So
  // the record and the history are copied while "cut" is still under way and put back after
  // Shutdown, which leaves the next start what a kill would have left.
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
  // "cut" has lost its history entry, so a later check sees it as new and fetches it again.
  // "typed" shows that a download renamed after its bytes arrived still counts as complete.
  EXPECT_EQ(history->Keys(), (std::vector<Variant>{"done", "typed"}))
      << "the completed downloads stay, their files in place, a renamed one too";
  EXPECT_TRUE(fs::is_empty(record));
}

// Whether the user `nobody` can read the file `name` of `folder`: a child that drops to that user
// tells through a pipe (the folder's parents need not be open to it).
bool readableByNobody(const fs::path& folder, const std::string& name) {
  const passwd* nobody = getpwnam("nobody");
  if (nobody == nullptr) throw std::runtime_error("there is no user nobody");
  int answer[2];
  if (pipe(answer) != 0) throw std::runtime_error("no pipe");
  // Opened before the fork, while the process may still reach the folder. The child then opens the
  // file relative to this descriptor, for which it needs search permission on the folder itself
  // but not on its parents.
  const int directory = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const pid_t child = fork();
  if (child == 0) {
    char read = '0';
    // The groups go first and the user last: once setuid has given up root, the process may no
    // longer change its groups.
    if (directory >= 0 && setgroups(0, nullptr) == 0 && setgid(nobody->pw_gid) == 0 && setuid(nobody->pw_uid) == 0) {
      const int file = openat(directory, name.c_str(), O_RDONLY | O_CLOEXEC);
      char byte = 0;
      // One byte must really be read, so an empty file would count as unreadable.
      if (file >= 0 && ::read(file, &byte, 1) == 1) read = '1';
    }
    (void)!write(answer[1], &read, 1);
    // Leaves without running the exit handlers and destructors that the child copied from the test
    // program.
    _exit(0);
  }
  // With the parent's write end closed, a child that dies without answering gives the read below
  // an end of file; otherwise it would block for good.
  close(answer[1]);
  char read = '0';
  const bool told = child > 0 && ::read(answer[0], &read, 1) == 1;
  close(answer[0]);
  if (directory >= 0) close(directory);
  if (child > 0) waitpid(child, nullptr, 0);
  // Thrown only after the descriptors are closed and the child is reaped. A failed fork also ends
  // here, so it is not mistaken for a file that cannot be read.
  if (!told) throw std::runtime_error("the child told nothing");
  return read == '1';
}

TEST_F(GurkCoreTest, DownloadsAreReadableByOtherUsersAsTheUmaskAllows) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can read a file as another user";
  apply({});
  // Others may search the folder but not list it, which is just enough to open a file in it by
  // name. The mode of the file then decides the answer.
  fs::permissions(downloads.Path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  // The expected modes are 0666 less the umask: 022 leaves 0644, which nobody can read, and 077
  // leaves 0600, which only the owner can.
  const struct {
    mode_t umask;
    std::string title;
    fs::perms mode;
    bool readable;
  } cases[] = {
      {022, "shared", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read, true},
      {077, "private", fs::perms::owner_read | fs::perms::owner_write, false},
  };
  for (const auto& c : cases) {
    const mode_t before = umask(c.umask);
    getLink(item({{"title", c.title}, {"enclosure", url("/b.mp3")}}));
    // The umask belongs to the whole process, so it is put back before the ASSERT below, which
    // could leave the test early and pass the mask on to later ones.
    umask(before);
    const fs::path file = downloads.Path() / (c.title + ".mp3");
    ASSERT_TRUE(fs::exists(file)) << c.title;
    EXPECT_EQ(fs::status(file).permissions(), c.mode) << c.title;
    EXPECT_EQ(readableByNobody(downloads.Path(), file.filename().string()), c.readable) << c.title;
  }
}

TEST_F(GurkCoreTest, SameNamedDownloadsUnderWayGetTheirOwnFiles) {
  apply({});
  auto wait = [] { ASSERT_TRUE(engine_testing::runUntil([] { return GurkCore::PendingDownloads() == 0; })); };
  GurkCore::GetLink(kFeed, item({{"title", "Same"}, {"enclosure", url("/x.torrent")}}));
  // Started before the first has ended, so "Same.torrent" is already taken though its download is
  // not complete. The names follow the order of the calls: this one gets (2), and the one started
  // after both have ended gets (3).
  GurkCore::GetLink(kFeed, item({{"title", "Same"}, {"enclosure", url("/one.torrent")}}));
  wait();
  GurkCore::GetLink(kFeed, item({{"title", "Same"}, {"enclosure", url("/y.torrent")}}));
  wait();
  // files() sorts by bytes, and a space comes before a dot, so the numbered names stand ahead of
  // "Same.torrent".
  EXPECT_EQ(files(), (std::vector<std::string>{"Same (2).torrent", "Same (3).torrent", "Same.torrent"}));
  EXPECT_EQ(contents(downloads.Path() / "Same (3).torrent"), "d3:xyz");
  EXPECT_EQ(contents(downloads.Path() / "Same.torrent"), "d3:abc");
  EXPECT_EQ(contents(downloads.Path() / "Same (2).torrent"), "d8:announce");
}

TEST_F(GurkCoreTest, ATagFolderThatCannotBeMadeIsToldByANotificationNotABox) {
  LinkSettings organized;
  organized.OrganizeByFeedTag = true;
  apply(organized);
  // A read-only mount stops root as well, which permission bits would not, so making the tag's
  // folder fails whoever runs the test.
  testing_support::PrivateMount readOnly(downloads.Path());
  if (!readOnly.mounted()) GTEST_SKIP() << "this process may not mount";
  std::vector<std::string> messages;
  GurkCore::SetMessagePresenter([&](const std::string& message) { messages.push_back(message); });
  GurkCore::GetLink(kFeed, item({{"title", "Tagged"}, {"link", url("/one.torrent")}}));
  // The presenter refers to the local vector, which is gone before fresh clears the presenter, so
  // it is taken away here. No event loop has run: the notice is there as soon as GetLink returns.
  GurkCore::SetMessagePresenter(nullptr);
  EXPECT_TRUE(messages.empty()) << messages.front();
  EXPECT_TRUE(std::ranges::any_of(NotificationCenter::m()->DeliveredNotifications(), [&](const auto& notification) {
    return notification->Title() == "Downloads failed" &&
           notification->InformativeText() == "Downloads cannot be saved in " + downloads.NativePath() +
                                                  " (the folder cannot be written). Later checks try them again.";
  }));
  EXPECT_FALSE(announced("Tagged"));
}

TEST_F(GurkCoreTest, AMissingDownloadsFolderIsReported) {
  std::vector<std::string> messages;
  GurkCore::SetMessagePresenter([&](const std::string& message) { messages.push_back(message); });
  // Neither level exists, and the last check of the test makes sure that GetLink creates neither
  // of them.
  const std::string gone = (downloads.Path() / "gone/deeper").string();
  engine_testing::setPref("DownloadsFolder", gone);
  GurkCore::GetLink(kFeed, item({{"title", "Lost: 1"}, {"link", "http://x/page"}}));
  EXPECT_TRUE(messages.empty()) << "a notification tells it, no box";
  EXPECT_TRUE(std::ranges::any_of(NotificationCenter::m()->DeliveredNotifications(), [&](const auto& notification) {
    return notification->Title() == "Downloads failed" && notification->InformativeText().find(gone) != std::string::npos;
  }));
  EXPECT_FALSE(announced("Lost: 1"));
  EXPECT_FALSE(fs::exists(downloads.Path() / "gone"));
  GurkCore::SetMessagePresenter(nullptr);
}

TEST_F(GurkCoreTest, NamesFromFeedContentStayInsideTheirFolder) {
  // "../../x" first becomes ".. - .. - x" as its slashes are replaced, then loses its leading
  // dots, which leaves " - .. - x". Control characters vanish, among them \xc2\x85, one control in
  // two bytes, and a byte that is not UTF-8 becomes U+FFFD. A title that cleans to nothing is
  // named by the MD5 of the item's id, so "..." gets (2) after the empty title. The tag ".." makes
  // no folder.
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
      {"a:b\xff/c", "", "a-b\uFFFD - c.inetloc"},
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
  // The last case left the tag "a/b", whose folder would add its own length and a slash to the
  // relative names measured below.
  tag("");
  getLink(item({{"title", std::string(400, 'x') + "\u00e9"}, {"link", "http://x/p"}}));
  auto longest = std::ranges::max(files(), {}, &std::string::size);
  EXPECT_LE(longest.size(), 255u);
  EXPECT_TRUE(longest.ends_with("x.inetloc")) << longest;
  EXPECT_EQ(longest.find('/'), std::string::npos);
  // 300 bytes of three-byte characters: the cut backs off to the character it would split.
  std::string wide;
  for (int count = 0; count < 100; ++count) wide += "\u8a9e";
  getLink(item({{"title", wide}, {"link", "http://x/wide"}}));
  // ".inetloc" takes 8 of the 255 bytes a name may have, which leaves 247. 82 characters fill 246
  // of them, and the one byte left over cannot hold part of the next character, so the name ends
  // at 254.
  EXPECT_TRUE(fs::exists(downloads.Path() / (wide.substr(0, 82 * 3) + ".inetloc")));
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
