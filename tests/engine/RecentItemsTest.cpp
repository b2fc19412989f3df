/*
 * Checks how the engine merges the histories of all feeds into one list of recent items, newest
 * first and keyed by link, and how the status picture tells of new ones. Histories reach the list
 * in two ways: as files in the history folder, or as dictionaries a running check holds under the
 * file's name, which then take the file's place. Tests write either form, gather, and compare
 * titles in order. Several then end the check or release the held histories and gather again, to
 * see what the files alone give.
 */
#include "engine/GurkCoreInternal.h"

#include "app/XMLDictionary.h"
#include "common/DatePro.h"
#include "common/StringLib.h"
#include "engine/FeedHistory.h"
#include "native/appkit/NSStatusBar.h"
#include "native/graphics/NSImage.h"
#include "platform/framework/files/ApplicationBundle.h"
#include "platform/objc/AutoreleasePool.h"
#include "platform/shims/Shims.h"
#include "platform/tray/StatusBar.h"
#include "tests/common/TimeZone.h"
#include "tests/engine/EngineTesting.h"
#include "tests/engine/FreshEngine.h"
#include "tests/support/OpenedFiles.h"
#include "tests/support/ScopedVariable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace {

using engine_testing::setPref;

const std::string kTV = "http://tv.example/rss";
const std::string kRadio = "http://www.radio.example/feed";

class RecentItems : public testing::Test {
 protected:
  void SetUp() override {
    auto feeds = std::make_shared<Dictionary>();
    auto named = std::make_shared<Dictionary>();
    named->Value("name", "TV");
    feeds->Value(kTV, named);
    feeds->Value(kRadio, std::make_shared<Dictionary>());
    GurkCore::RSSFeeds(feeds);
  }
  // Saves a history file for `feedURL` of entries (key, title, link, pubDate; "" for none).
  void history(const std::string& feedURL, const std::vector<std::array<std::string, 4>>& entries) {
    // The file name is the MD5 of the feed's URL, which is how the engine finds the feed a history
    // belongs to. An empty date leaves the key out altogether, so such an entry is undated and not
    // one with an unreadable date.
    auto file = std::make_shared<Dictionary>();
    for (const auto& [key, title, link, published] : entries) {
      auto entry = std::make_shared<Dictionary>();
      entry->Value("title", title);
      entry->Value("link", link);
      if (!published.empty()) entry->Value("pubDate", published);
      file->Value(key, entry);
    }
    ASSERT_TRUE(XMLDictionary::SaveXML(file, *GurkCore::HistoryFolder()->Child(StringLib::StringMD5(feedURL) + ".plist"),
                                       true, true));
  }
  // The records' titles in the result's order.
  static std::vector<std::string> titles(const Dictionary& recent) {
    std::vector<std::string> result;
    for (const auto& value : recent.Values()) result.push_back(value.As<Dictionary>()->Value("title").StringValue());
    return result;
  }

  engine_testing::FakeApp app;
  engine_testing::FreshEngine fresh;
  common_test::TimeZone zone{"Europe/Berlin"};
};

TEST_F(RecentItems, NoHistoryGivesAnEmptyResult) {
  auto recent = GurkCore::GatherArticlesChronologically();
  ASSERT_NE(recent, nullptr);
  EXPECT_EQ(recent->Count(), 0);
}

// Dates alternate between the two feeds, so the expected order can come only from merging them,
// not from listing one history after the other. The undated entry, the one dated "sometime" and
// the file that is no property list are left out without spoiling the rest.
TEST_F(RecentItems, TheNewestDatedEntriesComeFirstUnderTheirLinks) {
  history(kTV, {{"a", "tv 1", "http://l/1", "2018-01-10T12:00:00+02:00"},
                {"b", "tv 3", "http://l/3", "2018-01-12T00:00:00Z"},
                {"c", "undated", "http://l/u", ""},
                {"d", "tv 5", "http://l/5", "2018-01-14T00:00:00Z"}});
  history(kRadio, {{"e", "radio 2", "http://l/2", "2018-01-11T00:00:00Z"},
                   {"f", "radio 4", "http://l/4", "2018-01-13T00:00:00Z"},
                   {"g", "unreadable date", "http://l/x", "sometime"}});
  // This feed is not in the feed list. Its history still counts, but with no feed to ask, the
  // record's feed name is empty.
  history("http://gone.example/rss", {{"h", "gone 0", "http://l/0", "2018-01-01T00:00:00Z"}});
  std::ofstream(GurkCore::HistoryFolder()->Path() / "stray.plist") << "not a property list";

  auto recent = GurkCore::GatherArticlesChronologically();
  EXPECT_EQ(titles(*recent), (std::vector<std::string>{"tv 5", "radio 4", "tv 3", "radio 2", "tv 1", "gone 0"}));
  auto first = recent->Value("http://l/1").As<Dictionary>();
  EXPECT_EQ(first->Value("feedname").StringValue(), "TV");
  EXPECT_EQ(recent->Value("http://l/2").As<Dictionary>()->Value("feedname").StringValue(), "radio.example");
  EXPECT_EQ(recent->Value("http://l/0").As<Dictionary>()->Value("feedname").StringValue(), "");
  auto date = first->Value("date").As<DatePro>();
  ASSERT_NE(date, nullptr);
  // 12:00 at +02:00 is 10:00 UTC, which is 11:00 in Berlin in winter. The fixture's fixed time
  // zone makes this text predictable.
  EXPECT_EQ(date->ISO8601(), "2018-01-10T11:00:00+01:00") << "the moment, read in the local offset";

  // The limit applies after sorting: of the six records the three newest stay. A setting that is
  // not a number counts as zero and gives an empty list.
  setPref("RecentCount", 3);
  EXPECT_EQ(titles(*GurkCore::GatherArticlesChronologically()), (std::vector<std::string>{"tv 5", "radio 4", "tv 3"}));
  setPref("RecentCount", "none");
  EXPECT_EQ(GurkCore::GatherArticlesChronologically()->Count(), 0);
}

// Records are keyed by link, so two entries with one link cannot both appear. The record that
// remains is that of 11 January, not of the 12th, and it still sorts before "other" of the 10th.
TEST_F(RecentItems, EntriesSharingALinkGiveOneRecordOfTheOlder) {
  history(kTV, {{"a", "newer", "http://l/same", "2018-01-12T00:00:00Z"},
                {"b", "older", "http://l/same", "2018-01-11T00:00:00Z"},
                {"c", "other", "http://l/other", "2018-01-10T00:00:00Z"}});
  auto recent = GurkCore::GatherArticlesChronologically();
  EXPECT_EQ(titles(*recent), (std::vector<std::string>{"older", "other"}));
}

// The histories are read in the order of their file names; a key in another letter case is the
// same key.
TEST_F(RecentItems, AKeyInTwoHistoriesGivesTheEntryOfTheLaterFile) {
  history(kTV, {{"Same", "tv", "http://l/tv", "2018-01-12T00:00:00Z"}, {"t", "tv only", "http://l/t", "2018-01-10T00:00:00Z"}});
  history(kRadio, {{"sAME", "radio", "http://l/radio", "2018-01-11T00:00:00Z"}});
  // Which file comes later depends on the hashes of the two URLs, so the test works it out instead
  // of assuming it. If the TV hash is the smaller, the radio file is read second and its entry
  // replaces the TV one. "tv only" is older than both and stays second either way.
  const bool tvFirst = StringLib::StringMD5(kTV) < StringLib::StringMD5(kRadio);
  EXPECT_EQ(titles(*GurkCore::GatherArticlesChronologically()),
            (std::vector<std::string>{tvFirst ? "radio" : "tv", "tv only"}));
}

// The file and the held dictionary have the same key, link and date and differ in title alone, so
// the title shows which one was used.
TEST_F(RecentItems, TheHistoriesACheckHoldsStandInForTheirFilesUntilItEnds) {
  history(kTV, {{"a", "as saved", "http://l/1", "2018-01-10T00:00:00Z"}});
  auto entry = std::make_shared<Dictionary>();
  entry->Value("title", "as held");
  entry->Value("link", "http://l/1");
  entry->Value("pubDate", "2018-01-10T00:00:00Z");
  auto held = std::make_shared<Dictionary>();
  held->Value("a", entry);
  // The key must be the history's file name, ending included; that is how the held dictionary is
  // matched to the file it stands in for.
  GurkCore::CheckedHistories()[StringLib::StringMD5(kTV) + ".plist"] = held;
  auto recent = GurkCore::GatherArticlesChronologically();
  EXPECT_EQ(titles(*recent), std::vector<std::string>{"as held"});
  EXPECT_EQ(recent->Value("http://l/1").As<Dictionary>()->Value("feedname").StringValue(), "TV");
  // The gathered record does carry a feed name, so it has to be a separate dictionary from the
  // held entry.
  EXPECT_FALSE(entry->HasKey("feedname")) << "held entries, shared with the downloads, stay as they are";
  GurkCore::CheckEnded();
  EXPECT_EQ(titles(*GurkCore::GatherArticlesChronologically()), std::vector<std::string>{"as saved"});
}

TEST_F(RecentItems, AForgottenItemLeavesTheRecentItemsAlsoWhileACheckHoldsItsHistory) {
  history(kTV, {{"a", "kept", "http://l/1", "2018-01-10T00:00:00Z"}, {"b", "forgotten", "http://l/2", "2018-01-11T00:00:00Z"}});
  auto file = GurkCore::HistoryFolder()->Child(StringLib::StringMD5(kTV) + ".plist");
  // This pointer keeps the dictionary as it was before the item is forgotten, which lets the test
  // see that others sharing it are not affected.
  auto held = FeedHistory::Stored(*file);
  ASSERT_TRUE(held);
  GurkCore::CheckedHistories()[file->Name()] = held;
  EXPECT_EQ(titles(*GurkCore::GatherArticlesChronologically()), (std::vector<std::string>{"forgotten", "kept"}));
  GurkCore::ForgetItem(kTV, "b");
  EXPECT_EQ(titles(*GurkCore::GatherArticlesChronologically()), std::vector<std::string>{"kept"});
  EXPECT_EQ(held->Count(), 2) << "a held history is replaced, never changed";
  // Ending the check drops the held history, so the next list comes from the file. The item
  // staying away shows that it was removed there too, not just in memory.
  GurkCore::CheckEnded();
  EXPECT_EQ(titles(*GurkCore::GatherArticlesChronologically()), std::vector<std::string>{"kept"});
}

// Once the histories have been read, the recent items read again only a history whose file
// changed since, also when the check that changed it has let go of it.
TEST_F(RecentItems, OnlyAHistoryThatChangedIsReadAgain) {
  const auto folder = GurkCore::HistoryFolder();
  // Builds items as a feed page would give them, keyed by the MD5 of the link. The third case
  // below relies on this to name the item it forgets.
  auto page = [](const std::vector<std::array<std::string, 3>>& entries) {
    auto items = std::make_shared<Dictionary>();
    for (const auto& [title, link, published] : entries) {
      auto item = std::make_shared<Dictionary>();
      item->Value("title", title);
      item->Value("link", link);
      item->Value("pubDate", published);
      items->Value(StringLib::StringMD5(link), item);
    }
    return items;
  };
  const std::array<std::string, 3> tv1{"tv 1", "http://l/1", "2018-01-10T00:00:00Z"},
      tv3{"tv 3", "http://l/3", "2018-01-12T00:00:00Z"}, radio2{"radio 2", "http://l/2", "2018-01-11T00:00:00Z"},
      radio4{"radio 4", "http://l/4", "2018-01-13T00:00:00Z"};
  FeedHistory::CompareHistory(*folder, kTV, page({tv1}));
  FeedHistory::CompareHistory(*folder, kRadio, page({radio4, radio2}));
  FeedHistory::Release();
  // This first gathering after the release sets the starting point: both histories are now known,
  // so the cases below can tell a new reading from a remembered one.
  EXPECT_EQ(titles(*GurkCore::GatherArticlesChronologically()), (std::vector<std::string>{"radio 4", "radio 2", "tv 1"}));
  const std::string tvFile = FeedHistory::HistoryFile(*folder, kTV)->Name();
  const std::string radioFile = FeedHistory::HistoryFile(*folder, kRadio)->Name();
  // The cases build on each other and must run in this order. In the third, "tv 3" from the second
  // is still listed although the TV file is not opened: the list had already taken it in while
  // that history was held. The radio file has changed since it was last seen, so it alone is read.
  // In the last, a removed file takes its items with it and leaves nothing to open.
  const struct {
    const char* name;
    std::function<void()> change;
    bool released;  // the check's histories let go of before the recent items are read
    std::vector<std::string> titles;
    std::set<std::string> opened;
  } cases[] = {
      {"nothing changed", [] {}, true, {"radio 4", "radio 2", "tv 1"}, {}},
      {"a new item, its history held", [&] { FeedHistory::CompareHistory(*folder, kTV, page({tv3, tv1})); }, false,
       {"radio 4", "tv 3", "radio 2", "tv 1"}, {}},
      {"an item forgotten, its history let go", [&] { FeedHistory::Forget(*folder, kRadio, StringLib::StringMD5(radio4[1])); },
       true, {"tv 3", "radio 2", "tv 1"}, {radioFile}},
      {"a history gone", [&] { std::filesystem::remove(folder->Path() / tvFile); }, true, {"radio 2"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.change();
    // Letting go first means the list cannot use a dictionary in memory. The second case skips
    // this to show that a held history spares the reading of its changed file.
    if (c.released) FeedHistory::Release();
    // Created after the change, so files opened by the comparison or the forgetting itself are not
    // counted.
    testing_support::OpenedFiles opened(folder->Path());
    ASSERT_TRUE(opened.watching());
    EXPECT_EQ(titles(*GurkCore::GatherArticlesChronologically()), c.titles);
    EXPECT_EQ(opened.names(), c.opened);
  }
}

// Runs against a recording status bar, so no real tray is needed. The order of the set-up matters:
// the recorder is chosen before the status bar is installed, and the bar exists before an item is
// made.
TEST_F(RecentItems, TheStatusPictureShowsWhetherNewItemsWait) {
  // Holds the autoreleased objects until the test ends. The picture ids compared below are plain
  // pointers that keep nothing alive themselves.
  objc::AutoreleasePool pool;
  shims::install();  // as start-up does
  // The bundle folder is shared by the whole process, so it is set for this test and emptied again
  // at its end.
  System::SetBundleFolder(GULLRAKE_BUNDLE_DIR);
  GurkCore::MarkNew(true);  // without a status item: nothing to do
  const testing_support::ScopedVariable recorder("GULLRAKE_STATUS_BAR", "recorder");
  objc::send<::id, "sharedApplication">(objc::cls<"NSApplication">());
  tray::installStatusBar();
  auto bar = Cocoa::NSStatusBar::SystemStatusBar();
  ASSERT_NE(bar, nullptr);
  app.GurkStatus = bar->CreateStatusItem(-1, {});
  ASSERT_NE(app.GurkStatus, nullptr);
  ::id shown[2] = {};
  for (bool newItems : {true, false}) {
    GurkCore::MarkNew(newItems);
    Cocoa::NSImage image(objc::send<::id, "image">(app.GurkStatus->Id()), false);
    ASSERT_NE(image.Id(), nullptr);
    // A template image is drawn from its shape alone, which lets the bar colour it to suit a light
    // or dark background.
    EXPECT_TRUE(image.Template());
    EXPECT_EQ(image.Size().width, 16);
    EXPECT_EQ(image.Size().height, 16);
    // Named after the themed icon a tray host draws by name.
    EXPECT_EQ(image.Name(), newItems ? "gullrake-import-symbolic" : "gullrake-rakebutton-symbolic");
    // The flag serves as the index: the picture for new items goes to shown[1], the idle one to
    // shown[0].
    shown[newItems] = image.Id();
  }
  EXPECT_NE(shown[0], shown[1]);
  // The same picture again is the image of that name, which a second image could not take.
  GurkCore::MarkNew(true);
  // The loop ended on the idle picture, so the call before this line really switched back, and it
  // must find the existing image rather than make another.
  EXPECT_EQ((objc::send<::id, "image">(app.GurkStatus->Id())), shown[1]);
  bar->RemoveStatusItem(app.GurkStatus);
  System::SetBundleFolder({});
}

}  // namespace
