/*
 * Drives the engine's feed sockets and item downloads to their ends, then checks what was shown,
 * logged, opened and left in memory. A check is imitated by putting sockets in the engine's shared
 * queue and failing them by hand, with no network involved. Downloads go through GurkCore::GetLink
 * instead, against a local server or a refused address, and finish only while runUntil waits for
 * PendingDownloads to reach zero. The fixture gathers the outcome in three places: the fake app
 * counts ended checks and icon changes, the message presenter fills a list, and the log is counted
 * from the fixture's creation.
 */
#include "engine/GurkSocket.h"

#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/files/Opener.h"
#include "engine/FeedHistory.h"
#include "engine/GurkCoreInternal.h"
#include "tests/common/LoggedSince.h"
#include "tests/engine/EngineTesting.h"
#include "tests/engine/FreshEngine.h"
#include "tests/platform/framework/HTTPTestSupport.h"
#include "tests/support/HttpServer.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using engine_testing::runUntil;
using engine_testing::setPref;

// A feed socket whose request fails with the error number given.
class FailingSocket : public GurkSocket {
 public:
  // Goes through the socket's own error path, so what follows is the same handling a failed
  // request gets, run before this call returns.
  void Fail(int number) { Error(NetworkException("The Internet connection appears to be offline.", number)); }
};

// Members are built in the order declared, and that order matters: downloads is a reference into
// fresh, so it has to stay below it.
class GurkSocketTest : public testing::Test {
 protected:
  void SetUp() override {
    setPref("DownloadsFolder", downloads.string());
    // The presenter collects messages in the fixture in place of showing them, so a test can count
    // them.
    GurkCore::SetMessagePresenter([this](const std::string& message) { messages.push_back(message); });
  }
  // Puts new sockets in the engine's queue, as a running check would have them. The returned
  // vector shares ownership, so a test can still use a socket after the engine has dropped it from
  // the queue.
  std::vector<std::shared_ptr<FailingSocket>> queue(int count) {
    std::vector<std::shared_ptr<FailingSocket>> sockets;
    for (int i = 0; i < count; ++i) {
      sockets.push_back(std::make_shared<FailingSocket>());
      GurkCore::TheSockets().push_back(sockets.back());
    }
    return sockets;
  }
  long logged(const std::string& part) const { return log.count(part); }

  engine_testing::FakeApp app;
  engine_testing::FreshEngine fresh;
  common_test::LoggedSince log;
  std::vector<std::string> messages;
  const fs::path& downloads = fresh.downloads();
};

// Two rounds show that the once-only message is counted per check and not per process: the second
// round has to add a message of its own.
TEST_F(GurkSocketTest, AMissingConnectionIsShownOncePerCheckAndEveryFailureLeavesTheQueue) {
  for (int check = 1; check <= 2; ++check) {
    auto sockets = queue(3);
    // A different error comes first and the queue still holds two sockets, so the check must go
    // on. The two missing-connection failures that follow must not give a message each: the three
    // failures together add one.
    sockets[1]->Fail(-1004);
    for (const auto& socket : {sockets[0], sockets[2]}) socket->Fail(GurkSocket::kNotConnected);
    EXPECT_EQ(messages.size(), static_cast<std::size_t>(check)) << "check " << check;
    EXPECT_TRUE(GurkCore::TheSockets().empty());
    EXPECT_EQ(app.checksEnded, check) << "the check ends when the last socket leaves";
  }
  EXPECT_EQ(messages.front(), "The Internet connection appears to be offline.");
  // Both kNotConnected sockets are logged in both checks, 2 x 2 = 4, although the user sees one
  // message per check. The single -1004 per check gives 2.
  EXPECT_EQ(logged("(-1009)"), 4);
  EXPECT_EQ(logged("(-1004)"), 2);
  EXPECT_EQ(logged("Finished!"), 2);
  EXPECT_EQ(app.icons, (std::vector<bool>{false, false})) << "nothing new: the idle picture";
}

// The only socket fails, yet the flag set beforehand decides how the check ends: a failure must
// not put the idle picture over news found earlier in the same check.
TEST_F(GurkSocketTest, NewItemsSeenEarlierStillEndTheCheckAsNew) {
  app.HasNewItems = true;
  queue(1)[0]->Fail(-1001);
  EXPECT_TRUE(app.icons.empty()) << "MarkNew, not the idle picture";
  EXPECT_EQ(app.checksEnded, 1);
}

// Runs ten items through GetLink with a shell script standing in for the system's opener, and
// compares what the script was given. The title of an item names both its downloaded file and the
// folder its opener calls are recorded in, so titles must differ between cases.
TEST_F(GurkSocketTest, ReceivedTorrentsAreOpenedOnlyWhenTheyAreTorrents) {
  // Every call of the opener leaves one file in $OPENED_FOLDER holding its argument, renamed into
  // place once written.
  const testing_support::ScratchFolder opened("opened");
  fs::path opener = opened.path() / "opener";
  // The stream is a temporary, closed at the end of this statement. The script is therefore
  // complete, and no longer open for writing, when it is first run.
  std::ofstream(opener) << "#!/bin/sh\n"
                           "call=$(mktemp \"$OPENED_FOLDER/.call.XXXXXX\") || exit 1\n"
                           "printf '%s\\n' \"$1\" > \"$call\" && mv \"$call\" \"$call.done\"\n";
  fs::permissions(opener, fs::perms::owner_all);
  const testing_support::ScopedVariable openWith("GULLRAKE_OPENER", opener.string());
  // Reads back the recorded arguments, each ending in the newline printf adds. Files still being
  // written lack the .done ending and are passed over. Folder order is unspecified and the names
  // are random, hence the sort.
  auto calls = [](const fs::path& folder) {
    std::vector<std::string> arguments;
    for (const auto& file : fs::directory_iterator(folder)) {
      if (file.path().extension() != ".done") continue;
      std::ifstream in(file.path());
      std::stringstream text;
      text << in.rdbuf();
      arguments.push_back(text.str());
    }
    std::ranges::sort(arguments);
    return arguments;
  };
  const std::string marker = "x-test:after-the-case";
  // The bodies decide the cases more than the names do. "d8:announce" and "d4:info" start as a
  // bencoded dictionary does, a "d" and then a length; "d mp3" shares only the first letter.
  // download.php has no torrent ending but a torrent's content, and missing.torrent has the right
  // content under an error status.
  testing_support::HttpServer server(R"({
    "/good.torrent": {"body": "d8:announce"},
    "/fake.torrent": {"body": "<html>"},
    "/missing.torrent": {"status": 404, "body": "d8:announce"},
    "/b.mp3": {"body": "d mp3"},
    "/download.php": {"body": "d4:infod4:name1:jee"}
  })");
  auto entry = [](const std::string& title, const std::string& key, const std::string& link) {
    auto item = std::make_shared<Dictionary>();
    item->Value("title", title);
    item->Value(key, link);
    return item;
  };
  const struct {
    std::shared_ptr<Dictionary> item;
    bool autoOpen;
    std::string opened;  // what the opener is given, "" for nothing
  } cases[] = {
      {entry("A", "enclosure", server.url("/good.torrent")), true, (downloads / "A.torrent").string()},
      {entry("B", "enclosure", server.url("/good.torrent")), false, ""},
      {entry("C", "enclosure", server.url("/fake.torrent")), true, ""},
      {entry("D", "enclosure", server.url("/missing.torrent")), true, ""},
      {entry("E", "enclosure", server.url("/b.mp3")), true, ""},
      {entry("F", "enclosure", server.url("/good.torrent") + "#.desktop"), true, (downloads / "F.torrent").string()},
      {entry("J", "enclosure", server.url("/download.php?id=7")), true, (downloads / "J.torrent").string()},
      {entry("G", "magnetURI", "magnet:?xt=urn:btih:abc"), true, "magnet:?xt=urn:btih:abc"},
      {entry("H", "magnetURI", "magnet:?xt=urn:btih:abc"), false, ""},
      {entry("I", "link", "http://x/page"), true, ""},
  };
  // Traced for A: the download is saved as A.torrent, the opener is given that path, and the
  // folder ends up with two records, the path and the marker. For B, with AutoOpen off, the marker
  // alone is expected. F shows that the link's fragment has no part in the file name.
  for (const auto& c : cases) {
    const std::string title = c.item->Value("title").StringValue();
    const fs::path folder = opened.path() / title;
    fs::create_directory(folder);
    // The opener inherits this variable when it is started, so it must be set before GetLink. A
    // folder per case keeps one case's calls out of the next one's count.
    const testing_support::ScopedVariable openedFolder("OPENED_FOLDER", folder.string());
    setPref("AutoOpen", c.autoOpen);
    GurkCore::GetLink("http://feeds.example/rss", c.item);
    ASSERT_TRUE(runUntil([] { return GurkCore::PendingDownloads() == 0; })) << title;
    // Any opener the case started was started before this one: once this one is recorded, so is
    // the case's.
    ASSERT_TRUE(ShowURL(marker));
    std::vector<std::string> expected{marker + "\n"};
    if (!c.opened.empty()) expected.push_back(c.opened + "\n");
    std::ranges::sort(expected);
    // Openers are separate processes and may finish in either order, so the wait needs both the
    // marker and the expected number of records. The exact comparison afterwards also catches a
    // call too many.
    EXPECT_TRUE(runUntil([&] {
      auto seen = calls(folder);
      return seen.size() >= expected.size() && std::ranges::find(seen, marker + "\n") != seen.end();
    }, 10)) << title;
    EXPECT_EQ(calls(folder), expected) << title;
  }
  EXPECT_FALSE(fs::exists(downloads / "D.torrent")) << "an error answer leaves no file";
}

// No socket is put in the queue here, so the download fails with no check running. Its error is
// logged, but it must not count as the last socket of a check: no end, no icon, no message.
TEST_F(GurkSocketTest, ADownloadThatFailsAfterTheCheckEndedEndsNoCheck) {
  auto item = std::make_shared<Dictionary>();
  item->Value("title", "refused");
  item->Value("enclosure", http_test::refusedURL() + "a.torrent");
  GurkCore::GetLink("http://feeds.example/rss", item);
  ASSERT_TRUE(runUntil([] { return GurkCore::PendingDownloads() == 0; }));
  EXPECT_TRUE(log.holds("GurkSocket.Error :: ")) << "the download failed";
  EXPECT_EQ(app.checksEnded, 0);
  EXPECT_EQ(logged("Finished!"), 0);
  EXPECT_TRUE(app.icons.empty());
  EXPECT_TRUE(messages.empty());
}

TEST_F(GurkSocketTest, NothingHoldsAHistoryOnceTheCheckAndItsDownloadsHaveEnded) {
  const std::string feed = "http://feeds.example/rss";
  auto folder = GurkCore::HistoryFolder();
  const auto file = FeedHistory::HistoryFile(*folder, feed);
  // The passes share one history file. The first stores entry "a" and downloads nothing; the
  // second adds "b" and tries to download it, which is why two entries are stored at the end.
  for (const bool download : {false, true}) {
    SCOPED_TRACE(download ? "a download ends after the check" : "nothing to download");
    auto item = std::make_shared<Dictionary>();
    item->Value("title", "refused");
    item->Value("enclosure", http_test::refusedURL() + "a.torrent");
    auto items = std::make_shared<Dictionary>();
    items->Value(download ? "b" : "a", item);
    // A weak pointer watches the compared history without keeping it alive. The inner block
    // matters for the same reason: it ends the test's own share, leaving just those the engine
    // holds.
    std::weak_ptr<Dictionary> compared;
    {
      auto comparison = FeedHistory::CompareHistory(*folder, feed, items);
      ASSERT_EQ(comparison.saved, true);
      compared = comparison.history;
      GurkCore::CheckedHistories()[file->Name()] = comparison.history;
    }
    // Gathering here also takes the recent items past the held history, so a reference they kept
    // would show in the expiry check below.
    EXPECT_EQ(GurkCore::GatherArticlesChronologically()->Count(), 0) << "no dated entry";
    if (download) GurkCore::GetLink(feed, item, "b");
    // The check ends before the test waits for the download, so in the second pass the failure has
    // to be recorded after the check has let its histories go.
    GurkCore::CheckEnded();
    ASSERT_TRUE(runUntil([] { return GurkCore::PendingDownloads() == 0; }));
    EXPECT_TRUE(compared.expired());
  }
  auto stored = FeedHistory::Stored(*file);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->Count(), 2);
  // The failed try is counted in the stored file, so letting go of the history in memory did not
  // lose it.
  EXPECT_EQ(FeedHistory::FailedTries(*stored->Value("b").As<Dictionary>()), 1) << "read again from its file";
}

}  // namespace
