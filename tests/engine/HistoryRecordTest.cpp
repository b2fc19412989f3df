/*
 * Checks the small record file kept beside a large feed history, which lets a start avoid reading
 * the history itself. The main test writes history and record in this process, spoils one of them,
 * then runs a helper process that lists the recent items and compares the same page. The helper's
 * output must not depend on the damage, while the set of files it opened tells which way it went.
 * The other test follows the record as a history crosses the size limit in both directions.
 */
#include "engine/HistoryRecord.h"

#include "engine/FeedHistory.h"
#include "engine/FeedPage.h"
#include "engine/GurkCore.h"
#include "common/StringLib.h"
#include "tests/common/TimeZone.h"
#include "tests/engine/EngineTesting.h"
#include "tests/engine/FreshEngine.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/OpenedFiles.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

namespace {

namespace fs = std::filesystem;

const std::string kFeed = "http://feeds.example/rss";

// An RSS page of `count` items, the newest (the highest number) first, a minute apart.
std::string rssPage(int count) {
  // Item numbers count minutes from the start of 1 January. Item 1199 gives day 1 + 0, hour 19 and
  // minute 59, so a higher number is a later date. The day stays within the month for up to 31 x
  // 1440 = 44640 items.
  std::string page = R"(<?xml version="1.0"?><rss version="2.0"><channel><title>Large</title>)";
  for (int item = count - 1; item >= 0; --item) {
    char date[64];
    std::snprintf(date, sizeof date, "Wed, %02d Jan 2018 %02d:%02d:00 +0000", 1 + item / 1440, item / 60 % 24, item % 60);
    page += "<item><title>Item " + std::to_string(item) + "</title><link>http://feeds.example/" + std::to_string(item) +
            "</link><pubDate>" + date + "</pubDate></item>";
  }
  return page + "</channel></rss>";
}

// The feed is registered without a name or other settings. The time zone is fixed so that dates do
// not depend on the machine running the test.
class HistoryRecordTest : public testing::Test {
 protected:
  void SetUp() override {
    auto feeds = std::make_shared<Dictionary>();
    feeds->Value(kFeed, std::make_shared<Dictionary>());
    GurkCore::RSSFeeds(feeds);
  }
  engine_testing::FakeApp app;
  engine_testing::FreshEngine fresh;
  common_test::TimeZone zone{"Europe/Berlin"};
};

// A start (a process of its own) lists the recent items and compares a page that changes nothing
// from the record beside a large history without opening the history; without a record that
// stands for the file it reads the history whole, and both come out the same.
TEST_F(HistoryRecordTest, AStartUsesTheRecordOfALargeHistoryAndFallsBackToTheHistory) {
  const auto folder = GurkCore::HistoryFolder();
  const auto history = FeedHistory::HistoryFile(*folder, kFeed)->Path();
  const fs::path record = HistoryRecord::PathFor(history);
  // Well above the limit, so the history surely gets a record. The same bytes are compared here
  // and in the helper, which is what makes the helper's page one that changes nothing.
  const std::string bytes = rssPage(static_cast<int>(HistoryRecord::kLeastEntries) + 200);
  const fs::path pageFile = testing_support::Sandbox::current().root() / "page.rss";
  std::ofstream(pageFile) << bytes;
  // Overwrites a single byte in place. Opening for both reading and writing keeps the rest of the
  // file and its length, so the damage cannot be told from the size.
  auto garble = [&](std::uintmax_t at) {
    std::fstream file(record, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(static_cast<std::streamoff>(at));
    file.put('\x5a');
  };
  const struct {
    const char* name;
    std::function<void()> change;
    bool recordUsed;
  } cases[] = {
      {"its record", [] {}, true},
      {"no record", [&] { fs::remove(record); }, false},
      {"a record cut short", [&] { fs::resize_file(record, fs::file_size(record) / 2); }, false},
      {"a record garbled in its keys", [&] { garble(200); }, false},
      {"a record garbled in its entries", [&] { garble(fs::file_size(record) - 100); }, false},
      {"the history replaced by a copy", [&] {
         fs::copy_file(history, history.string() + ".copy");
         fs::rename(history.string() + ".copy", history);
       }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Removing the file and releasing what is held in memory makes the comparison below write
    // history and record anew, so no case inherits the damage of the one before.
    fs::remove(history);
    FeedHistory::Release();
    const auto items = FeedPage::ProcessPage(kFeed, bytes, "application/rss+xml");
    ASSERT_TRUE(FeedHistory::CompareHistory(*folder, kFeed, items).saved.value_or(false));
    ASSERT_TRUE(fs::exists(record));
    EXPECT_LT(fs::file_size(record), fs::file_size(history) / 4);
    std::string expected;
    // The expected titles are taken before the change, while history and record agree, and joined
    // just as the helper joins them.
    for (const auto& recent : GurkCore::GatherArticlesChronologically()->Values())
      expected += (expected.empty() ? "" : "|") + recent.As<Dictionary>()->Value("title").StringValue();
    // Guards against comparing two empty or wrongly ordered lists: the first 19 characters are two
    // titles of nine and the bar between them.
    ASSERT_EQ(expected.substr(0, 19), "Item 1199|Item 1198");
    c.change();

    // Watching starts after the change, so the copying done by the last case is not mistaken for
    // the helper reading the history.
    testing_support::OpenedFiles opened(folder->Path());
    ASSERT_TRUE(opened.watching());
    testing_support::ChildProcess start({HISTORY_START_HELPER, pageFile.string(), kFeed});
    EXPECT_EQ(start.readLine(60), expected);
    // Without the record the page is compared in full and still yields no new item, hence the
    // zero.
    EXPECT_EQ(start.readLine(60), c.recordUsed ? "unchanged" : "compared 0");
    EXPECT_EQ(start.waitForExit(60), 0);
    EXPECT_EQ(opened.names().contains(history.filename().string()), !c.recordUsed);
  }
}

// A history too small for a record has none; one that shrinks below the size loses its record.
TEST_F(HistoryRecordTest, OnlyALargeHistoryHasARecord) {
  const auto folder = GurkCore::HistoryFolder();
  const auto history = FeedHistory::HistoryFile(*folder, kFeed)->Path();
  const int large = static_cast<int>(HistoryRecord::kLeastEntries);
  // One entry below the limit gives no record. The next page adds a single item and reaches the
  // limit exactly, so the limit itself counts as large.
  FeedHistory::CompareHistory(*folder, kFeed, FeedPage::ProcessPage(kFeed, rssPage(large - 1), "application/rss+xml"));
  EXPECT_FALSE(fs::exists(HistoryRecord::PathFor(history)));
  FeedHistory::CompareHistory(*folder, kFeed, FeedPage::ProcessPage(kFeed, rssPage(large), "application/rss+xml"));
  EXPECT_TRUE(fs::exists(HistoryRecord::PathFor(history)));
  // Entries are keyed by the MD5 of their link, so the keys are rebuilt from the links rssPage
  // writes. Forgetting two leaves the history two below the limit.
  for (int item = 0; item < 2; ++item) {
    FeedHistory::Forget(*folder, kFeed, StringLib::StringMD5("http://feeds.example/" + std::to_string(item)));
  }
  EXPECT_FALSE(fs::exists(HistoryRecord::PathFor(history)));
}

}  // namespace
