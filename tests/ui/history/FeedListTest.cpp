// The feed list: the feeds that have a history file, by name and sorted; choosing one lists its items;
// the refresh button checks the feeds and lists the chosen one's items again.
#include "tests/ui/history/HistoryWindow.h"

#include "engine/GurkCore.h"
#include "engine/GurkSocket.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/framework/gui/Label.h"
#include "platform/framework/gui/MenuItem.h"
#include "platform/framework/gui/PushButton.h"
#include "tests/platform/framework/GuiTesting.h"
#include "tests/ui/DesktopTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

// Writes feed names and history files, opens the history window on them, and reads back the feed
// rows, the item rows and the count label. The data has to be there before
// HistoryWindow::opened(), because opening fills the feed list and chooses its first row, and the
// chosen row decides which items are listed. For the refresh button the window counts its checks
// and runs duringCheck inside one, so a test can click, write or close while a refresh is still
// under way.
class FeedList : public ui_testing::DesktopTest {};

const std::string kAlpha = "http://alpha.example/rss";
const std::string kBeta = "http://beta.example/rss";
const std::string kGamma = "http://gamma.example/rss";

std::vector<std::string> titles(const HistoryWindow& w) {
  std::vector<std::string> shown;
  for (const auto& row : w.items()) shown.push_back(row[0]);
  return shown;
}

TEST_F(FeedList, ListsTheFeedsWithAHistorySortedAndListsTheFirstOnesItems) {
  // Beta's file is written first; Gamma has no history; the hidden file is the file manager's.
  history_testing::listFeed(kBeta, "Beta");
  // The small a is deliberate for the order: compared by bytes, Beta would come first, since B is
  // 66 and a is 97. The expected order ignores case.
  history_testing::listFeed(kAlpha, "alpha");
  history_testing::listFeed(kGamma, "Gamma");
  history_testing::writeHistory(kBeta, {{{"title", "b1"}}});
  history_testing::writeHistory(kAlpha, {{{"title", "a1"}}, {{"title", "a2"}}});
  std::ofstream(GurkCore::HistoryFolder()->Child(".directory")->NativePath()) << "[Desktop Entry]\n";
  auto w = HistoryWindow::opened();
  EXPECT_EQ(w->feeds(), (std::vector<std::string>{"alpha", "Beta"}));
  EXPECT_EQ(w->lstFeeds->ListIndex(), 0);
  EXPECT_EQ(titles(*w), (std::vector<std::string>{"a1", "a2"}));
  EXPECT_EQ(w->lblFeedItemCount->Text(), "2 Items");

  w->chooseFeed("Beta");
  EXPECT_EQ(titles(*w), (std::vector<std::string>{"b1"}));
  // An item is chosen first, so that dropping the feed has an item choice to clear along with the
  // rows.
  w->lstFeedItems->ListIndex(0);
  w->lstFeeds->ListIndex(-1);
  EXPECT_TRUE(w->items().empty()) << "no feed chosen, no items";
  EXPECT_FALSE(w->btnMagnet->Enabled());
  w->Close();
}

struct FillCase {
  const char* what;
  std::function<void()> arrange;
  std::vector<std::string> rows;
  // Empty means that the items are not compared, not that none are expected.
  std::vector<std::vector<std::string>> firstItems;
};

// One window per process: each case is a test of its own.
std::vector<FillCase> fillCases() {
  return {
      {"an empty folder", [] {}, {}, {}},
      {"two feeds of one name", [] {
         // Nothing settles the order of two equal names, so this case gives no first items; the
         // test visits both rows and compares the sorted titles.
         history_testing::listFeed(kAlpha, "Same");
         history_testing::listFeed(kBeta, "Same");
         history_testing::writeHistory(kAlpha, {{{"title", "from alpha"}}});
         history_testing::writeHistory(kBeta, {{{"title", "from beta"}}});
       }, {"Same", "Same"}, {}},
      {"a feed removed since its last check", [] {
         history_testing::listFeed(kAlpha, "Alpha");
         history_testing::writeHistory(kAlpha, {{{"title", "kept"}}});
         // Gamma has a history file but no entry in the feed list, so it must not get a row.
         history_testing::writeHistory(kGamma, {{{"title", "stale"}}});
       }, {"Alpha"}, {{"kept", "", "", "", ""}}},
      {"no feed list stored", [] { history_testing::writeHistory(kGamma, {{{"title", "stale"}}}); }, {}, {}},
      {"accented names", [] {
         history_testing::listFeed(kAlpha, "zeta");
         // In UTF-8 the letter Ä starts with byte 0xC3, which is above z. A sort by bytes would
         // put this name last, but it has to come before zeta.
         history_testing::listFeed(kBeta, "Ärger");
         history_testing::writeHistory(kAlpha, {{{"title", "z1"}}});
         history_testing::writeHistory(kBeta, {{{"title", "ä1"}}});
       }, {"Ärger", "zeta"}, {{"ä1", "", "", "", ""}}},
      {"a feed entry without a name", [] {
         auto feeds = std::make_shared<Dictionary>();
         // The entry is an empty dictionary. The feed still gets a row, with an empty name, and
         // its items can be listed.
         feeds->Value(kAlpha, std::make_shared<Dictionary>());
         GurkCore::RSSFeeds(feeds);
         history_testing::writeHistory(kAlpha, {{{"title", "nameless"}}});
       }, {""}, {{"nameless", "", "", "", ""}}},
  };
}

class FeedListFill : public ui_testing::DesktopTest, public testing::WithParamInterface<std::size_t> {};

TEST_P(FeedListFill, FillsFromWhateverTheHistoryFolderAndTheFeedListHold) {
  {
    // Has to be a copy: the vector is a temporary that is gone after this statement, and a
    // reference into it would dangle.
    const FillCase c = fillCases().at(GetParam());
    c.arrange();
    auto w = HistoryWindow::opened();
    EXPECT_EQ(w->feeds(), c.rows) << c.what;
    EXPECT_EQ(w->lstFeeds->ListIndex(), c.rows.empty() ? -1 : 0) << c.what;
    if (!c.firstItems.empty()) {
      EXPECT_EQ(w->items(), c.firstItems) << c.what;
    }
    if (c.rows.size() == 2 && c.rows[0] == c.rows[1]) {
      std::vector<std::string> seen;
      for (int row = 0; row < 2; ++row) {
        w->lstFeeds->ListIndex(row);
        seen.push_back(titles(*w).at(0));
      }
      std::sort(seen.begin(), seen.end());
      EXPECT_EQ(seen, (std::vector<std::string>{"from alpha", "from beta"})) << "each row lists its own feed";
    }
    if (c.rows.empty()) {
      EXPECT_EQ(w->lblFeedItemCount->Text(), "") << "nothing listed, nothing counted";
    }
    w->Close();
  }
}

// The end of the range is exclusive, so 0 to 5 cover the six cases. A case added to fillCases runs
// only when this number grows with it.
INSTANTIATE_TEST_SUITE_P(FeedList, FeedListFill, testing::Range<std::size_t>(0, 6));

TEST_F(FeedList, DeclinesAContextualMenu) {
  history_testing::listFeed(kAlpha, "Alpha");
  history_testing::writeHistory(kAlpha, {{{"title", "a1"}}});
  auto w = HistoryWindow::opened();
  MenuItem base;
  // Declining means both returning false and leaving the menu passed in without entries.
  EXPECT_FALSE(w->lstFeeds->Event_ConstructContextualMenu(base, 5, 5));
  EXPECT_EQ(base.Count(), 0);
  w->Close();
}

TEST_F(FeedList, RefreshChecksOnceAndListsTheChosenFeedAgain) {
  history_testing::listFeed(kAlpha, "Alpha");
  history_testing::listFeed(kBeta, "Beta");
  history_testing::writeHistory(kAlpha, {{{"title", "a1"}}});
  history_testing::writeHistory(kBeta, {{{"title", "b1"}}});
  auto w = HistoryWindow::opened();
  w->chooseFeed("Beta");
  // A click while the check's connection test runs the event loop starts nothing more.
  w->duringCheck = [&] {
    // Written in the middle of the check, so b2 can appear only if the items are read again
    // afterwards. It is expected above b1, which stays in the history.
    history_testing::writeHistory(kBeta, {{{"title", "b2"}}});
    w->btnRefreshFeeds->Event_Action();
  };
  w->btnRefreshFeeds->Event_Action();
  EXPECT_EQ(w->checks, 1);
  EXPECT_EQ(w->feeds()[static_cast<std::size_t>(w->lstFeeds->ListIndex())], "Beta");
  EXPECT_EQ(titles(*w), (std::vector<std::string>{"b2", "b1"})) << "read anew after the check";

  // While the requests of a check are under way no second check starts; the feed is read again.
  w->duringCheck = nullptr;
  // A socket in this list stands for a request still running. The list is cleared right after the
  // click, or the last refresh would not check either.
  GurkCore::TheSockets().push_back(std::make_shared<GurkSocket>());
  w->btnRefreshFeeds->Event_Action();
  GurkCore::TheSockets().clear();
  EXPECT_EQ(w->checks, 1);

  // With no feed chosen the check still runs, but the refresh must not choose a row by itself.
  w->lstFeeds->ListIndex(-1);
  w->btnRefreshFeeds->Event_Action();
  EXPECT_EQ(w->checks, 2);
  EXPECT_EQ(w->lstFeeds->ListIndex(), -1);
  EXPECT_TRUE(w->items().empty());
  w->Close();
}

TEST_F(FeedList, AWindowClosedWhileItsRefreshRunsIsLeftAlone) {
  history_testing::listFeed(kAlpha, "Alpha");
  history_testing::writeHistory(kAlpha, {{{"title", "a1"}}});
  auto w = HistoryWindow::opened();
  w->duringCheck = [&] {
    w->Close();
    // Emptied after the close, so any row found at the end must have been listed by the rest of
    // the refresh.
    w->lstFeedItems->DeleteAllRows();
  };
  w->btnRefreshFeeds->Event_Action();
  EXPECT_EQ(w->checks, 1);
  EXPECT_FALSE(w->IsOpen());
  EXPECT_TRUE(w->items().empty()) << "nothing is listed into a closed window";
}

}  // namespace
