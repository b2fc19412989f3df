/*
 * Runs checks of a feed's page against the history file kept for that feed, and looks at what is
 * chosen for download, what is tried again and what lands on the disk. Most tests call
 * CompareHistory several times in one scratch folder, so the file left by one check decides the
 * outcome of the next. Others take the steps apart: Unchanged judges a page by its keys or its
 * stamp, Compare judges its items, and Commit finishes either result. Between checks the tests
 * forget items, report failed downloads, or alter the file directly.
 */
#include "engine/FeedHistory.h"

#include "app/XMLDictionary.h"
#include "common/DatePro.h"
#include "common/Helpers.h"
#include "common/StringLib.h"
#include "tests/common/LoggedSince.h"
#include "tests/engine/EngineTesting.h"
#include "tests/engine/FreshEngine.h"
#include "tests/support/PrivateMount.h"
#include "tests/support/Sandbox.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>

namespace {

namespace fs = std::filesystem;

const std::string kFeed = "http://feeds.example/rss";

// "pubDate" `seconds` before now, as the feed reader writes it.
std::string secondsAgo(double seconds) {
  DatePro date;
  date.UnixEpoch(date.UnixEpoch() - seconds);
  return date.ISO8601();
}

class FeedHistoryTest : public testing::Test {
 protected:
  // A page of items "t<from>" .. "t<to - 1>", each dated by `date` (nullopt: undated).
  std::shared_ptr<Dictionary> page(int from, int to, const std::function<std::optional<std::string>(int)>& date) {
    // The range is half open, so page(0, 5) holds t0 to t4 and page(0, 0) is an empty dictionary,
    // not null.
    auto items = std::make_shared<Dictionary>();
    for (int index = from; index < to; ++index) {
      auto item = std::make_shared<Dictionary>();
      item->Value("title", "t" + std::to_string(index));
      item->Value("link", "http://feeds.example/" + std::to_string(index));
      if (auto text = date(index)) item->Value("pubDate", *text);
      // The key comes from the link alone, so t4 has the same key in each page that holds it,
      // whatever its title or date. That is how a later page is recognised as bringing a known
      // item.
      items->Value(StringLib::StringMD5(item->Value("link").StringValue()), item);
    }
    return items;
  }
  // Ten days is well beyond the one day that counts as recent, so a first check can choose such
  // items only for being among the first three.
  std::shared_ptr<Dictionary> oldItems(int from, int to) {
    return page(from, to, [](int) { return secondsAgo(10 * 86400); });
  }

  // Keeps the order in which the items were chosen, so comparing titles checks the order too.
  static std::vector<std::string> titles(const std::vector<FeedHistory::NewItem>& items) {
    std::vector<std::string> result;
    for (const auto& [key, item] : items) result.push_back(item->Value("title").StringValue());
    return result;
  }

  // Reads the history from the disk, not from a comparison's answer, so the two can be held
  // against each other. A failed load is reported but does not end the test, as gtest's ASSERT
  // macros cannot be used in a function that returns a value.
  std::shared_ptr<Dictionary> saved() {
    auto history = std::make_shared<Dictionary>();
    auto file = FeedHistory::HistoryFile(folder, kFeed);
    EXPECT_TRUE(XMLDictionary::LoadXML(history, *file)) << file->NativePath();
    return history;
  }

  engine_testing::FreshEngine fresh;
  common_test::LoggedSince log;
  testing_support::ScratchFolder historyRoot{"History"};
  // Built from the path of historyRoot, so it must stay declared after it: members are initialised
  // in the order of their declaration.
  FolderItem folder{historyRoot.path()};
};

// The items t0, t1 and t2 are older than a day and chosen for their place. Of the rest, t4 is an
// hour old, and t6 and t7 have no usable date, so these three are chosen as recent, while t3, t5,
// t8 and t9 are too old.
TEST_F(FeedHistoryTest, AFirstCheckFetchesTheFirstThreeAndTheRecentItems) {
  auto items = page(0, 10, [](int index) -> std::optional<std::string> {
    switch (index) {
      case 4: return secondsAgo(3600);
      case 5: return secondsAgo(86400);      // exactly a day: not recent
      case 6: return std::nullopt;            // undated counts as recent
      case 7: return "sometime last week";    // unreadable counts as undated
      case 8: return "Mon, 01 May 2017 09:04:05 GMT";
      default: return secondsAgo(86400 + 60);
    }
  });
  auto comparison = FeedHistory::CompareHistory(folder, kFeed, items);
  EXPECT_TRUE(comparison.hasNewItems);
  EXPECT_EQ(titles(comparison.toDownload), (std::vector<std::string>{"t0", "t1", "t2", "t4", "t6", "t7"}));
  auto history = saved();
  ASSERT_EQ(history->Count(), 10);
  // Every entry gets the "downloaded" field, including those passed over such as t3 and t5. Being
  // recorded is what keeps a later check from taking them for new.
  for (const auto& key : history->Keys())
    EXPECT_FALSE(history->Value(key).As<Dictionary>()->Lookup("downloaded", "").StringValue().empty());
}

TEST_F(FeedHistoryTest, LaterChecksFetchEveryNewItemAndKeepStoredEntries) {
  FeedHistory::CompareHistory(folder, kFeed, oldItems(0, 10));
  auto first = saved();

  auto again = oldItems(0, 10);
  // Puts another item under the first key. As the key is already held, the item is not new, and
  // the stored entry keeps its title "t0" instead of taking over "changed".
  again->Value(again->Key(0), [] {
    auto changed = std::make_shared<Dictionary>();
    changed->Value("title", "changed");
    return changed;
  }());
  auto comparison = FeedHistory::CompareHistory(folder, kFeed, again);
  EXPECT_FALSE(comparison.hasNewItems);
  EXPECT_TRUE(comparison.toDownload.empty());
  auto second = saved();
  ASSERT_EQ(second->Count(), 10);
  for (const auto& key : first->Keys())
    EXPECT_EQ(second->Value(key).As<Dictionary>()->Value("downloaded").StringValue(),
              first->Value(key).As<Dictionary>()->Value("downloaded").StringValue());
  EXPECT_EQ(second->Value(again->Key(0)).As<Dictionary>()->Value("title").StringValue(), "t0");

  // The items t2 to t9 are known, so only t10 and t11 are fetched, although they are ten days old:
  // neither age nor place counts after the first check. The history keeps t0 and t1, which have
  // left the page, and so grows from 10 to 12.
  comparison = FeedHistory::CompareHistory(folder, kFeed, oldItems(2, 12));
  EXPECT_EQ(titles(comparison.toDownload), (std::vector<std::string>{"t10", "t11"}));
  EXPECT_EQ(saved()->Count(), 12);
}

TEST_F(FeedHistoryTest, TheHistoryKeepsOlderEntriesUpToTheCap) {
  FeedHistory::CompareHistory(folder, kFeed, oldItems(0, 250));
  EXPECT_EQ(saved()->Count(), 250) << "a page is always recorded whole";
  FeedHistory::CompareHistory(folder, kFeed, oldItems(0, 5));
  EXPECT_EQ(saved()->Count(), 200) << "over the cap, a page that adds nothing still saves the history trimmed";
  // The twenty items of this page take their places first, which leaves room for 180 older entries
  // under the cap of 200. Trimming must not drop an item still on the page, or the next check
  // would take it for new.
  FeedHistory::CompareHistory(folder, kFeed, oldItems(245, 265));
  auto history = saved();
  EXPECT_EQ(history->Count(), 200);
  for (int index = 245; index < 265; ++index)
    EXPECT_TRUE(history->HasKey(StringLib::StringMD5("http://feeds.example/" + std::to_string(index)))) << index;
}

TEST_F(FeedHistoryTest, AnUnreadableHistoryIsMovedAsideAndTreatedAsAFirstCheck) {
  auto file = FeedHistory::HistoryFile(folder, kFeed);
  // XML that breaks off inside a key cannot be loaded. The check sets the file aside under the
  // added suffix ".bad" and goes on as if there were no history, so the first three items are
  // chosen and a new file of ten entries is written.
  std::ofstream(file->Path()) << "<plist><dict><key>unterminated";
  auto comparison = FeedHistory::CompareHistory(folder, kFeed, oldItems(0, 10));
  EXPECT_EQ(titles(comparison.toDownload), (std::vector<std::string>{"t0", "t1", "t2"}));
  EXPECT_TRUE(fs::exists(file->Path().string() + ".bad"));
  EXPECT_EQ(saved()->Count(), 10);
  const auto lines = log.lines();
  bool loggedError = std::ranges::any_of(lines, [](const std::string& line) {
    return line.starts_with("<error>") && line.find("Unreadable history file") != std::string::npos;
  });
  EXPECT_TRUE(loggedError);
}

TEST_F(FeedHistoryTest, APageWithoutItemsWritesNoEmptyHistory) {
  // A null page and an empty one are treated alike: nothing new, no file made, and a line in the
  // log.
  for (const auto& items : {std::shared_ptr<Dictionary>(), std::make_shared<Dictionary>()}) {
    auto comparison = FeedHistory::CompareHistory(folder, kFeed, items);
    EXPECT_FALSE(comparison.hasNewItems);
    EXPECT_FALSE(FeedHistory::HistoryFile(folder, kFeed)->Exists());
    EXPECT_NE(Helpers::LogMessages().back().find("No feeditems available in " + kFeed), std::string::npos);
  }
}

TEST_F(FeedHistoryTest, AHistoryIsSavedOnlyWhenTheCheckChangedIt) {
  const struct {
    const char* name;
    int from, to;  // the second page's items
    bool saved;
  } cases[] = {
      {"the same page", 0, 5, false},
      {"an empty page", 0, 0, false},
      {"a new item", 0, 6, true},
      {"the first item gone: the page's items come first", 1, 5, true},
  };
  const auto file = FeedHistory::HistoryFile(folder, kFeed)->Path();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without the file each case begins with a first check, so the history is t0 to t4 whatever
    // the case before left.
    fs::remove(file);
    FeedHistory::CompareHistory(folder, kFeed, oldItems(0, 5));
    // Sets the file's time back an hour, so that a save shows even if it comes within the clock
    // resolution of the file system.
    const auto before = fs::last_write_time(file) - std::chrono::hours(1);
    fs::last_write_time(file, before);
    auto comparison = FeedHistory::CompareHistory(folder, kFeed, oldItems(c.from, c.to));
    EXPECT_EQ(fs::last_write_time(file) != before, c.saved);
    ASSERT_TRUE(comparison.history);
    EXPECT_EQ(comparison.history->Keys(), saved()->Keys()) << "the history answered is the one in the file";
  }
}

TEST_F(FeedHistoryTest, AForgottenItemIsNewAgainAndAHistoryLeftEmptyGoes) {
  auto key = [](int index) { return Variant(StringLib::StringMD5("http://feeds.example/" + std::to_string(index))); };
  // The item t4 is old and fifth on the page, so a first check would pass it over. Fetched after
  // being forgotten, it shows that the remaining four entries still make this a later check.
  FeedHistory::CompareHistory(folder, kFeed, oldItems(0, 5));
  EXPECT_TRUE(FeedHistory::Forget(folder, kFeed, key(4)));
  EXPECT_FALSE(FeedHistory::Forget(folder, kFeed, key(4))) << "no longer held";
  EXPECT_EQ(saved()->Count(), 4);
  auto comparison = FeedHistory::CompareHistory(folder, kFeed, oldItems(0, 5));
  EXPECT_EQ(titles(comparison.toDownload), std::vector<std::string>{"t4"}) << "no first check: fetched whatever its date";
  EXPECT_EQ(saved()->Count(), 5);

  // Forgetting the last entry removes the file itself. The next check then finds no history and
  // applies the first-check rule, choosing three items instead of all five.
  for (int index = 0; index < 5; ++index) EXPECT_TRUE(FeedHistory::Forget(folder, kFeed, key(index))) << index;
  EXPECT_FALSE(FeedHistory::HistoryFile(folder, kFeed)->Exists()) << "never left empty";
  comparison = FeedHistory::CompareHistory(folder, kFeed, oldItems(0, 5));
  EXPECT_EQ(titles(comparison.toDownload), (std::vector<std::string>{"t0", "t1", "t2"})) << "a first check again";

  const auto file = FeedHistory::HistoryFile(folder, kFeed)->Path();
  // Forget answers false for a file it cannot read and leaves it in place, unlike CompareHistory,
  // which moves such a file aside.
  std::ofstream(file) << "<plist><dict><key>unterminated";
  EXPECT_FALSE(FeedHistory::Forget(folder, kFeed, key(0)));
  std::ifstream in(file);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "<plist><dict><key>unterminated") << "left as it was";
}

// Each round of the loop reports one failure and then checks, and t1 is offered in toRetry, apart
// from the new items. The failure reported after the loop brings the count to kFetchTries, and
// from then on the item is no longer offered but stays in the history.
TEST_F(FeedHistoryTest, AFailedDownloadIsTriedAtTheNextTwoChecksThenLeftAsNotDownloaded) {
  const Variant key = StringLib::StringMD5("http://feeds.example/1");
  FeedHistory::CompareHistory(folder, kFeed, oldItems(0, 3));
  for (int tries = 1; tries < FeedHistory::kFetchTries; ++tries) {
    ASSERT_TRUE(FeedHistory::Failed(folder, kFeed, key));
    auto comparison = FeedHistory::CompareHistory(folder, kFeed, oldItems(0, 3));
    EXPECT_EQ(titles(comparison.toRetry), std::vector<std::string>{"t1"}) << tries;
    EXPECT_TRUE(comparison.toDownload.empty());
    EXPECT_FALSE(comparison.hasNewItems) << "a retry is no new item";
    EXPECT_FALSE(FeedHistory::Forget(folder, kFeed, key)) << "a failed item stays, to be tried again";
  }
  ASSERT_TRUE(FeedHistory::Failed(folder, kFeed, key));
  auto comparison = FeedHistory::CompareHistory(folder, kFeed, oldItems(0, 3));
  EXPECT_TRUE(comparison.toRetry.empty()) << "tried often enough";
  EXPECT_EQ(FeedHistory::FailedTries(*saved()->Value(key).As<Dictionary>()), FeedHistory::kFetchTries);
  EXPECT_EQ(saved()->Count(), 3);

  // A failure can still be reported once the limit is reached. Fetched then sets the count back to
  // zero, so the entry is an ordinary one again and is not retried.
  ASSERT_TRUE(FeedHistory::Failed(folder, kFeed, key));
  EXPECT_TRUE(FeedHistory::Fetched(folder, kFeed, key));
  EXPECT_EQ(FeedHistory::FailedTries(*saved()->Value(key).As<Dictionary>()), 0) << "its file arrived";
  EXPECT_TRUE(FeedHistory::CompareHistory(folder, kFeed, oldItems(0, 3)).toRetry.empty());
  EXPECT_FALSE(FeedHistory::Failed(folder, kFeed, Variant("not held")));
}

// A history that cannot be written whole leaves the old one as it was, and no other file.
TEST_F(FeedHistoryTest, AHistoryThatDoesNotFitOnTheDiskLeavesTheOldOne) {
  // Mounts a small disk of 64 KiB over the history folder. The first history of five short items
  // fits, while 145 items with descriptions of 1000 characters need more than 145,000 bytes and
  // cannot.
  testing_support::PrivateMount disk(folder.Path(), 64 * 1024);
  if (!disk.mounted()) GTEST_SKIP() << "this process may not mount";
  FeedHistory::CompareHistory(folder, kFeed, oldItems(0, 5));
  const auto file = FeedHistory::HistoryFile(folder, kFeed)->Path();
  const std::string before = testing_support::readFile(file);
  ASSERT_FALSE(before.empty());
  auto large = page(5, 150, [](int) { return secondsAgo(60); });
  for (const auto& key : large->Keys())
    large->Value(key).As<Dictionary>()->Value("description", std::string(1000, 'd'));

  std::vector<FeedHistory::NewItem> chosen;
  // The callback takes the new items first and the ones to retry second, and is called before the
  // save, so it hears of the 145 items even though the save then fails.
  auto comparison = FeedHistory::CompareHistory(folder, kFeed, large, [&](const auto& fresh, const auto&) {
    chosen = fresh;
  });
  // The field has three states: true for a save that worked, false for one that was tried and
  // failed, and no value where there was nothing to save.
  EXPECT_EQ(comparison.saved, std::optional<bool>(false));
  EXPECT_EQ(chosen.size(), 145u) << "told of the items chosen before the save was tried";
  EXPECT_EQ(testing_support::readFile(file), before);
  std::vector<std::string> names;
  // Lists the whole folder, so that a part-written file left beside the history would show.
  for (const auto& entry : fs::directory_iterator(folder.Path())) names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{file.filename().string()});
  ASSERT_TRUE(comparison.history);
  EXPECT_EQ(comparison.history->Count(), 5) << "the history answered is the one in the file";
}

TEST_F(FeedHistoryTest, AHistoryChangedByAnotherWriterIsReadAgain) {
  auto key = [](int index) { return Variant(StringLib::StringMD5("http://feeds.example/" + std::to_string(index))); };
  const auto file = FeedHistory::HistoryFile(folder, kFeed);
  // Each change happens between two checks of the same page, and "fetched" is what the second must
  // then choose. An answer drawn from what the engine knew before the change would choose nothing.
  const struct {
    const char* name;
    std::function<void()> change;
    std::vector<std::string> fetched;
  } cases[] = {
      {"replaced", [&] {
         auto history = saved();
         history->Remove(key(4));
         ASSERT_TRUE(XMLDictionary::SaveXML(history, *file, true, true));
       }, {"t4"}},
      {"written over in place", [&] {
         // An ofstream empties and refills the existing file, so it keeps its inode, and the
         // change can be noticed only by other signs such as its size or times.
         auto history = saved();
         history->Remove(key(3));
         std::ofstream(file->Path()) << XMLDictionary::ExportXMLString(history, true, true);
       }, {"t3"}},
      {"deleted", [&] { fs::remove(file->Path()); }, {"t0", "t1", "t2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(file->Path());
    auto first = FeedHistory::CompareHistory(folder, kFeed, oldItems(0, 5));
    // The same page checked again brings nothing new, so whatever is fetched after the change is
    // due to the change.
    EXPECT_TRUE(FeedHistory::CompareHistory(folder, kFeed, oldItems(0, 5)).toDownload.empty());
    c.change();
    EXPECT_EQ(titles(FeedHistory::CompareHistory(folder, kFeed, oldItems(0, 5)).toDownload), c.fetched);
    // The entry was removed and the file rewritten after this answer was given. Its history must
    // not share later changes, so it still holds all five.
    EXPECT_EQ(first.history->Count(), 5) << "what a comparison answered stays as it was";
  }
  // The last case ended with a new history of t0 to t4. A change made by the engine itself must be
  // seen by the next check just like one made from outside.
  FeedHistory::Forget(folder, kFeed, key(0));
  EXPECT_EQ(titles(FeedHistory::CompareHistory(folder, kFeed, oldItems(0, 5)).toDownload), std::vector<std::string>{"t0"});
}

// What the keys alone tell is what the comparison of the items would: a page told unchanged by
// its keys leaves the history as it is; any other is left to that comparison.
TEST_F(FeedHistoryTest, APageToldUnchangedByItsKeysAloneChangesNothing) {
  const auto file = FeedHistory::HistoryFile(folder, kFeed);
  // A page's items come first in the history, so with t0 to t4 stored, the page t0 to t2 changes
  // nothing. The page t1 to t4 would push t0 behind them, and t5 is not held at all, so both are
  // left to the full comparison. In the last three cases the answer is no before the page's keys
  // are even asked for.
  const struct {
    const char* name;
    std::function<void()> before;
    int from, to;  // the page's items
    bool unchanged;
    bool keysRead;
  } cases[] = {
      {"the same page", [] {}, 0, 5, true, true},
      {"the newest items alone", [] {}, 0, 3, true, true},
      {"an empty page", [] {}, 0, 0, true, true},
      {"a new item", [] {}, 0, 6, false, true},
      {"the first item gone", [] {}, 1, 5, false, true},
      {"an entry to fetch again", [&] { FeedHistory::Failed(folder, kFeed, StringLib::StringMD5("http://feeds.example/2")); },
       0, 5, false, false},
      {"the file written by another", [&] {
         // The content written is the same as before, but not written by the engine. That is
         // enough for the keys it knew to be no longer relied on.
         auto history = saved();
         std::ofstream(file->Path()) << XMLDictionary::ExportXMLString(history, true, true);
       }, 0, 5, false, false},
      {"no file", [&] { fs::remove(file->Path()); }, 0, 5, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(file->Path());
    FeedHistory::CompareHistory(folder, kFeed, oldItems(0, 5));
    c.before();
    const auto items = oldItems(c.from, c.to);
    const common_test::LoggedSince logged;
    bool keysRead = false;
    // The stamp is made from the case's name, so it differs from case to case and no earlier page
    // can answer for this one. The callback is the costly step that is to be avoided, and keysRead
    // tells whether it ran.
    auto draft = FeedHistory::Unchanged(folder, kFeed, FeedPage::PageStamp(c.name, "application/rss+xml"), [&] {
      keysRead = true;
      return std::optional(engine_testing::keyDigests(*items));
    });
    ASSERT_EQ(draft.has_value(), c.unchanged);
    EXPECT_EQ(keysRead, c.keysRead) << "the page's keys are read only where the file's keys are known";
    if (!draft) continue;
    EXPECT_TRUE(draft->comparison.toDownload.empty() && draft->comparison.toRetry.empty());
    ASSERT_TRUE(draft->comparison.history);
    EXPECT_EQ(draft->comparison.history->Keys(), saved()->Keys()) << "the history held is the one in the file";
    // The line about missing items is expected for the empty page alone, where from and to are
    // equal. A page judged by its keys must log the same as one compared whole.
    EXPECT_EQ(!logged.lines().empty() && logged.lines().back().find("No feeditems available in " + kFeed) != std::string::npos,
              c.to == c.from);
    const auto written = fs::last_write_time(file->Path());
    // Commit takes the draft by move, so the draft is not to be used afterwards. As nothing
    // changed, no save is tried: "saved" has no value and the file keeps its time.
    const auto comparison = FeedHistory::Commit(std::move(*draft));
    EXPECT_FALSE(comparison.saved.has_value());
    EXPECT_EQ(fs::last_write_time(file->Path()), written);
    // Puts the same items through the full comparison, to show that the shortcut by keys did not
    // overlook a change.
    const auto whole = FeedHistory::Compare(folder, kFeed, items);
    EXPECT_FALSE(whole.changed) << "the items compared whole change nothing either";
    EXPECT_TRUE(whole.comparison.toDownload.empty() && whole.comparison.toRetry.empty());
  }
}

// A page of the bytes and type last told unchanged is told so again without its keys read, while
// the history file stays as it was; other bytes or another type have their keys read, and a
// history written since tells what the page's keys tell of it.
TEST_F(FeedHistoryTest, ThePageLastToldUnchangedIsToldSoAgainWithoutItsKeysRead) {
  FeedHistory::CompareHistory(folder, kFeed, oldItems(0, 5));
  int reads = 0;
  std::vector<FeedPage::KeyDigest> keys = engine_testing::keyDigests(*oldItems(0, 5));
  // Counts how often the keys are asked for. Both the count and the keys are captured by
  // reference, so the test can change what later calls are told the page holds.
  auto unchanged = [&](const std::string& bytes, const std::string& type) {
    return FeedHistory::Unchanged(folder, kFeed, FeedPage::PageStamp(bytes, type), [&] {
             ++reads;
             return std::optional(keys);
           }).has_value();
  };
  // The numbers are running totals, not counts per case: 1, 1, 2, 3, 3. A total that stays the
  // same means the stamp alone gave the answer, and a change of either bytes or type makes it
  // rise.
  const struct {
    const char* name;
    std::string bytes, type;
    int reads;
  } cases[] = {
      {"a first page", "<rss>1</rss>", "application/rss+xml", 1},
      {"the same page", "<rss>1</rss>", "application/rss+xml", 1},
      {"other bytes", "<rss>2</rss>", "application/rss+xml", 2},
      {"the same bytes under another type", "<rss>2</rss>", "text/xml", 3},
      {"those again", "<rss>2</rss>", "text/xml", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(unchanged(c.bytes, c.type));
    EXPECT_EQ(reads, c.reads);
  }
  // An empty page told again is logged as it was the first time.
  keys.clear();
  // Both rounds must log the line, but only the first reads the keys, which takes the total from 3
  // to 4.
  for (int time = 0; time < 2; ++time) {
    const common_test::LoggedSince logged;
    EXPECT_TRUE(unchanged("<rss/>", "application/rss+xml"));
    ASSERT_FALSE(logged.lines().empty());
    EXPECT_NE(logged.lines().back().find("No feeditems available in " + kFeed), std::string::npos);
  }
  EXPECT_EQ(reads, 4);
  // The newest item forgotten: the page that held it no longer leaves the history as it is.
  keys = engine_testing::keyDigests(*oldItems(0, 5));
  // Forgetting t0 rewrites the history. The page still holds t0, which is now unknown, so its keys
  // are read once more and it is no longer told unchanged.
  ASSERT_TRUE(FeedHistory::Forget(folder, kFeed, StringLib::StringMD5("http://feeds.example/0")));
  EXPECT_FALSE(unchanged("<rss>2</rss>", "text/xml"));
  EXPECT_EQ(reads, 5);
  // A page compared whole is told unchanged by its stamp next time; one of no items (as a page that
  // could not be read gives) is not.
  const auto items = oldItems(0, 6);
  keys = engine_testing::keyDigests(*items);
  // Brings back t0 and adds t5, so the history changes and must be saved. The answer
  // value_or(false) makes a save that was not tried count as a failure too.
  ASSERT_TRUE(FeedHistory::Commit(FeedHistory::Compare(folder, kFeed, items, FeedPage::PageStamp("<rss>6</rss>", "text/xml")))
                  .saved.value_or(false));
  EXPECT_TRUE(unchanged("<rss>6</rss>", "text/xml"));
  EXPECT_EQ(reads, 5) << "a page compared whole";
  // Compares an empty page under its own stamp. That stamp must not be remembered, so the
  // following call has to read the keys and the total rises to 6.
  FeedHistory::Commit(FeedHistory::Compare(folder, kFeed, std::make_shared<Dictionary>(), FeedPage::PageStamp("<rss/>", "text/xml")));
  keys.clear();
  EXPECT_TRUE(unchanged("<rss/>", "text/xml"));
  EXPECT_EQ(reads, 6) << "a page of no items";
}

TEST_F(FeedHistoryTest, TheCleanUpDeletesOnlyHistoryFilesOfUnlistedFeeds) {
  auto feeds = std::make_shared<Dictionary>();
  feeds->Value(kFeed, std::make_shared<Dictionary>());
  fs::path root = folder.Path();
  auto touch = [&](const fs::path& path) { std::ofstream(path) << "x"; };
  std::string listed = StringLib::StringMD5(kFeed) + ".plist";
  std::string unlisted = StringLib::StringMD5("http://gone.example/") + ".plist";
  // A name of 32 hexadecimal digits counts as a history file in lower case too, so this one is
  // deleted.
  std::string lowerUnlisted = "0123456789abcdef0123456789abcdef.plist";
  touch(root / listed);
  touch(root / unlisted);
  touch(root / lowerUnlisted);
  // The names from here on mark the limits of the clean-up: a name that is no digest stays, and so
  // does a history once set aside as ".bad", even though its feed is not listed.
  touch(root / "notes.plist");
  touch(root / (unlisted + ".bad"));
  // The records kept beside histories go with them.
  const std::string listedRecord = "." + StringLib::StringMD5(kFeed) + ".keys";
  touch(root / listedRecord);
  touch(root / ("." + StringLib::StringMD5("http://gone.example/") + ".keys"));
  touch(root / ".notes.keys");
  // A folder whose name fits the pattern is kept, as is the symbolic link made below, and the file
  // the link points to must be untouched.
  fs::create_directory(root / "ABCDEF0123456789ABCDEF0123456789.plist");
  const testing_support::ScratchFolder kept("outside");
  fs::path outside = kept.path() / "kept.txt";
  touch(outside);
  fs::create_symlink(outside, root / "FEDCBA9876543210FEDCBA9876543210.plist");

  // A null list means the feeds are unknown, not that there are none. Taken as empty it would make
  // every history look unlisted and delete them all.
  FeedHistory::CleanUnusedHistory(folder, nullptr);
  EXPECT_TRUE(fs::exists(root / unlisted)) << "a feed list that cannot be read deletes nothing";

  FeedHistory::CleanUnusedHistory(folder, feeds);
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(root)) left.push_back(entry.path().filename().string());
  // A directory is listed in no particular order, so both lists are sorted before they are
  // compared.
  std::ranges::sort(left);
  std::vector<std::string> expected{listed, listedRecord, ".notes.keys", "ABCDEF0123456789ABCDEF0123456789.plist",
                                    "FEDCBA9876543210FEDCBA9876543210.plist", unlisted + ".bad", "notes.plist"};
  std::ranges::sort(expected);
  EXPECT_EQ(left, expected);
  EXPECT_TRUE(fs::exists(outside));
}

}  // namespace
