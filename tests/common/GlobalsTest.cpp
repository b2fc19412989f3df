/*
 * Downloads files from a local HTTP server into a scratch folder and checks the file saved, the
 * item returned, the log line and the notification. The fixture sets the process's notification
 * centre aside, registers a new one before each test and restores the old one at the end. An item
 * does not prove success: a failed download can return one whose file does not exist, while a
 * refused name returns null. The last test needs no server and checks how downloaded bytes become
 * text.
 */
#include "common/Globals.h"
#include "common/NotificationCenter.h"
#include "platform/framework/files/SpecialFolder.h"
#include "tests/common/CentreScope.h"
#include "tests/common/LoggedSince.h"
#include "tests/platform/framework/HTTPTestSupport.h"
#include "tests/support/HttpServer.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// The stall is far longer than the limit the test passes, so only that limit can end the download
// in time.
const char* kRoutes = R"({
  "/files/show.torrent": {"body": "d8:announce"},
  "/files/download": {"body": "enclosure"},
  "/missing.torrent": {"status": 404, "body": "<html>not here</html>"},
  "/stall.torrent": {"stall": 30, "size": 10}
})";

class GlobalsTest : public testing::Test {
 protected:
  // The centre, as start-up makes it.
  void SetUp() override { NotificationCenter::Register(); }
  std::string contents(const fs::path& file) const {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::vector<std::string> namesIn(const fs::path& path) const {
    std::vector<std::string> names;
    for (const auto& item : fs::directory_iterator(path)) names.push_back(item.path().filename().string());
    std::ranges::sort(names);
    return names;
  }

  // Declared first, so it saves the old centre before SetUp registers a new one, and puts it back
  // after the other members are gone.
  common_test::CentreScope centre;
  common_test::LoggedSince log;
  testing_support::HttpServer server{kRoutes};
  // The downloads folder (its name is told in notices), beside local files to fetch.
  testing_support::ScratchFolder scratch{"globals"};
  // The initialiser uses scratch, so this member must stay below it.
  std::shared_ptr<FolderItem> folder = [this] {
    fs::create_directory(scratch.path() / "downloads");
    return std::make_shared<FolderItem>(scratch.path() / "downloads");
  }();
  std::shared_ptr<HTTPSocket> socket;
};

// With no name given, the last part of the path is used without the query, which keeps the passkey
// out of the file name. A torrent gets its extension if the name lacks it, whatever the case:
// "Show" gains ".torrent", "Upper.TORRENT" stays.
TEST_F(GlobalsTest, SavesAWholeAnswerUnderTheChosenName) {
  const struct {
    std::string path;
    std::string name;
    std::string saved;
  } cases[] = {
      {"/files/show.torrent?passkey=secret", "", "show.torrent"},
      {"/files/show.torrent", "Show", "Show.torrent"},
      {"/files/show.torrent", "Upper.TORRENT", "Upper.TORRENT"},
      {"/files/download?id=5", "Episode.mp3", "Episode.mp3"},
  };
  for (const auto& c : cases) {
    auto item = Globals::DownloadFile(server.url(c.path), folder, c.name, socket);
    ASSERT_TRUE(item) << c.path;
    EXPECT_EQ(item->Name(), c.saved);
    EXPECT_TRUE(item->Exists()) << c.saved;
    EXPECT_EQ(contents(item->Path()), c.path.starts_with("/files/show") ? "d8:announce" : "enclosure");
  }
  ASSERT_TRUE(socket);
  // Both show.torrent and Show.torrent are expected, so the scratch folder must be on a file
  // system that tells case apart. Sorting goes by bytes, capitals first.
  EXPECT_EQ(namesIn(folder->Path()), (std::vector<std::string>{"Episode.mp3", "Show.torrent", "Upper.TORRENT", "show.torrent"}));
}

TEST_F(GlobalsTest, AnErrorAnswerOrAStallLeavesNoFile) {
  auto missing = Globals::DownloadFile(server.url("/missing.torrent"), folder, "", socket);
  ASSERT_TRUE(missing);
  EXPECT_FALSE(missing->Exists());
  EXPECT_TRUE(log.holds("HTTP status 404"));

  auto started = std::chrono::steady_clock::now();
  // The last argument is the time limit in seconds. Ten seconds are allowed for a limit of one,
  // well below the server's 30, so a slow machine does not fail the test.
  auto stalled = Globals::DownloadFile(server.url("/stall.torrent"), folder, "", socket, 1);
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
  ASSERT_TRUE(stalled);
  EXPECT_FALSE(stalled->Exists());
  EXPECT_TRUE(namesIn(folder->Path()).empty());
}

TEST_F(GlobalsTest, AFailedDownloadIsAnnouncedAndLogged) {
  const fs::path readable = scratch.path() / "readable.torrent";
  std::ofstream(readable) << "local contents";
  // A name with a slash is logged but not announced. The last row is there twice on purpose: the
  // second time the file is already in place, which must not count as a failure either.
  const struct {
    std::string url;
    std::string name;
    bool failed;     // logged with its error code
    bool announced;  // and told the user
  } cases[] = {
      {server.url("/missing.torrent"), "", true, true},
      {http_test::refusedURL() + "show.torrent", "", true, true},
      {"file://" + readable.string(), "copy", true, true},
      {server.url("/files/download"), "a/b.torrent", true, false},
      {server.url("/files/show.torrent"), "", false, false},
      {server.url("/files/show.torrent"), "", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url + " as " + c.name);
    // Notifications pile up over the rows, so each row compares with the count before it.
    const std::size_t before = NotificationCenter::m()->DeliveredNotifications().size();
    const common_test::LoggedSince since;
    Globals::DownloadFile(c.url, folder, c.name, socket);
    // Read after the download, as the same socket serves each row and holds the code of its last
    // transfer.
    const std::string code = std::to_string(socket->LastErrorCode());
    const auto lines = since.lines();
    // Only the end of the line is compared, since what comes before the bracket varies. Both sides
    // are truth values, so a failure line in a row that should succeed fails too.
    EXPECT_EQ(!lines.empty() && lines.back().ends_with("] Failed to download image, Error: " + code), c.failed);
    auto delivered = NotificationCenter::m()->DeliveredNotifications();
    ASSERT_EQ(delivered.size(), before + (c.announced ? 1 : 0));
    if (!c.announced) continue;
    EXPECT_EQ(delivered.back()->Title(), "downloads Error: " + code);
    EXPECT_EQ(delivered.back()->Subtitle(), "");
    EXPECT_EQ(delivered.back()->InformativeText(), "Connection Time Out");
  }
  EXPECT_EQ(namesIn(folder->Path()), std::vector<std::string>{"show.torrent"});
}

// A name that would leave the folder gives null. A file URL gives an item, but nothing is copied.
// No request may reach the server, which shows that the names are checked before anything is
// fetched.
TEST_F(GlobalsTest, HostileNamesAndSchemesAreRefused) {
  fs::path outside = folder->Path().parent_path();
  for (const char* name : {"../evil.torrent", "a/b.torrent", "..", "."})
    EXPECT_FALSE(Globals::DownloadFile(server.url("/files/download"), folder, name, socket)) << name;
  EXPECT_FALSE(fs::exists(outside / "evil.torrent"));

  const fs::path readable = scratch.path() / "readable.txt";
  std::ofstream(readable) << "local contents";
  auto local = Globals::DownloadFile("file://" + readable.string(), folder, "copy.txt", socket);
  ASSERT_TRUE(local);
  EXPECT_FALSE(local->Exists());
  EXPECT_FALSE(Globals::DownloadFile("", folder, "x", socket));
  EXPECT_TRUE(namesIn(folder->Path()).empty());
  EXPECT_TRUE(server.requests().empty());
}

// 300 letters and the 8 characters of ".torrent" make 308, more than the 255 bytes common file
// systems allow for a name. The letters are cut to 247 and the extension is kept whole.
TEST_F(GlobalsTest, AnOverlongNameIsShortenedKeepingTheExtension) {
  auto item = Globals::DownloadFile(server.url("/files/show.torrent"), folder, std::string(300, 'n'), socket);
  ASSERT_TRUE(item);
  EXPECT_TRUE(item->Exists());
  EXPECT_EQ(item->Name().size(), 255u);
  EXPECT_TRUE(item->Name().ends_with("n.torrent"));
}

// The early file has other contents than the server's answer, so they show which of the two was
// returned.
TEST_F(GlobalsTest, ExistingTargetInAGivenFolderIsAnsweredWithoutFetching) {
  std::ofstream(folder->Path() / "show.torrent") << "earlier";
  auto item = Globals::DownloadFile(server.url("/files/show.torrent"), folder, "", socket);
  ASSERT_TRUE(item);
  EXPECT_EQ(contents(item->Path()), "earlier");
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(GlobalsTest, WithoutFolderThePrivateTemporaryFolderIsUsedAfresh) {
  fs::path own = SpecialFolder::Temporary()->Path() / "com.kestly.gullrake";
  fs::create_directories(own);
  // With no folder given, an existing file must be fetched again and replaced, the opposite of the
  // rule for a folder the caller names.
  std::ofstream(own / "show.torrent") << "stale";
  auto item = Globals::DownloadFile(server.url("/files/show.torrent"), nullptr, "", socket);
  ASSERT_TRUE(item);
  EXPECT_EQ(item->Path(), own / "show.torrent");
  EXPECT_EQ(contents(item->Path()), "d8:announce");
  // The mask leaves the rights of other users, none of which may be set on the temporary folder.
  EXPECT_EQ(fs::status(SpecialFolder::Temporary()->Path()).permissions() & fs::perms::others_all, fs::perms::none);
  // This folder lies outside the scratch folder, so the test has to remove it itself.
  fs::remove_all(own);
}

TEST(GlobalsText, MemoryBlockToTextReadsUTF8ElseLatin1) {
  EXPECT_EQ(Globals::MemoryBlockToText(MemoryBlock(std::string("caf\xC3\xA9"))), "caf\u00e9");
  // 0xE9 starts a longer sequence in UTF-8, but a space follows, so the whole block is read again
  // one byte per character. 0x80 becomes the euro sign as in Windows-1252; strict Latin-1 has a
  // control character there.
  EXPECT_EQ(Globals::MemoryBlockToText(MemoryBlock(std::string("caf\xE9 \x80"))), "caf\u00e9 \u20ac");
  EXPECT_EQ(Globals::MemoryBlockToText(MemoryBlock(std::string())), "");
}

}  // namespace
