// What the user does with an item: the link buttons, the contextual menu, copying, the space bar and
// the web view that follows the selection.
#include "tests/ui/history/HistoryWindow.h"

#include "platform/framework/gui/Clipboard.h"
#include "platform/framework/gui/MenuItem.h"
#include "platform/framework/gui/PushButton.h"
#include "tests/platform/framework/GuiTesting.h"
#include "tests/support/Daemons.h"
#include "tests/ui/DesktopTest.h"
#include "ui/controls/HTMLViewerPro.h"

#include <gtest/gtest.h>

namespace {

class ItemActions : public ui_testing::DesktopTest {};

// NSKeyUp.
constexpr unsigned long kKeyUp = 11;

const std::string kFeed = "http://feed.example/rss";
const std::string kMagnet = "magnet:?xt=urn:btih:abc";
// The web addresses name the loopback host, so a view that loads one contacts no other machine.
// They differ from each other so that a check on the view's URL tells which item was loaded.
const std::string kTorrent = "http://127.0.0.1:9/file.torrent";
const std::string kPage = "http://127.0.0.1:9/page";
const std::string kOtherPage = "https://127.0.0.1:9/other";

// Items with each mix of links, by title.
std::shared_ptr<HistoryWindow> openedWithItems() {
  history_testing::listFeed(kFeed, "Feed");
  // The titles must stay unique because the tests pick rows by title. "none" carries only an ftp
  // address, which yields no link of any kind. "hostile" has no "link" value, so its web link is
  // empty while its magnet and file links are set.
  history_testing::writeHistory(
      kFeed, {{{"title", "web only"}, {"link", kPage}},
              {{"title", "all three"}, {"link", kOtherPage}, {"magnetURI", kMagnet}, {"enclosure", kTorrent}},
              {{"title", "magnet and web"}, {"link", kPage}, {"magnetURI", kMagnet}},
              {{"title", "none"}, {"link", "ftp://feed.example/x"}},
              {{"title", "hostile"}, {"enclosure", "file:///etc/passwd"}, {"magnetURI", "magnet:?xt=ok"}}});
  return HistoryWindow::opened();
}

// Hands the list's handler an empty menu to fill and returns the captions it added, in order. The
// handler must answer true even when it adds nothing, as for an item without links.
std::vector<std::string> menuOf(HistoryWindow& w) {
  MenuItem base;
  EXPECT_TRUE(w.lstFeedItems->Event_ConstructContextualMenu(base, 10, 10));
  std::vector<std::string> texts;
  for (int i = 0; i < base.Count(); ++i) texts.push_back(base.Item(i)->Text());
  return texts;
}

struct SelectionCase {
  const char* title;  // nullptr: no selection
  // Whether btnMagnet, btnFile and btnWebLink should be enabled, in that order.
  bool magnet, file, web;
  std::vector<std::string> menu;
};

TEST_F(ItemActions, TheSelectedItemsLinksEnableTheButtonsAndFillTheContextualMenu) {
  auto w = openedWithItems();
  EXPECT_FALSE(w->btnMagnet->Enabled() || w->btnFile->Enabled() || w->btnWebLink->Enabled()) << "before a choice";
  // The order of the cases makes the buttons change both ways: "all three" must switch on two that
  // "web only" left off, and "none" must switch off those that "magnet and web" left on.
  const std::vector<SelectionCase> cases{
      {"web only", false, false, true, {"Open Web Link", "-", "Copy Web Link"}},
      {"all three", true, true, true,
       {"Open Magnet Link", "Download File", "Open Web Link", "-", "Copy Magnet Link", "Copy File Link", "Copy Web Link"}},
      {"magnet and web", true, false, true,
       {"Open Magnet Link", "Open Web Link", "-", "Copy Magnet Link", "Copy Web Link"}},
      {"none", false, false, false, {}},
      {nullptr, false, false, false, {}},
  };
  for (const SelectionCase& c : cases) {
    w->lstFeedItems->ListIndex(c.title ? w->itemRow(c.title) : -1);
    const char* what = c.title ? c.title : "no selection";
    EXPECT_EQ(w->btnMagnet->Enabled(), c.magnet) << what;
    EXPECT_EQ(w->btnFile->Enabled(), c.file) << what;
    EXPECT_EQ(w->btnWebLink->Enabled(), c.web) << what;
    // The separator divides the opening entries from the copying ones. Both halves list the same
    // kinds of link in the same order, and with no links there is no separator either.
    EXPECT_EQ(menuOf(*w), c.menu) << what;
  }
  w->Close();
}

TEST_F(ItemActions, ButtonsAndMenuEntriesOpenOnlyWebAndMagnetLinks) {
  auto w = openedWithItems();
  w->lstFeedItems->ListIndex(w->itemRow("all three"));
  w->btnMagnet->Event_Action();
  w->btnFile->Event_Action();
  w->btnWebLink->Event_Action();
  // The handler gets a menu item made here from a caption alone, so the text is what it can tell
  // the entries by. An unknown caption is still answered with true but opens nothing: three
  // buttons and four entries leave six records, not seven.
  for (const char* entry : {"Open Magnet Link", "Download File", "Open Web Link", "Something else"}) {
    MenuItem chosen(entry);
    EXPECT_TRUE(w->lstFeedItems->Event_ContextualMenuAction(chosen)) << entry;
  }
  using Opened = std::vector<std::pair<std::string, bool>>;
  EXPECT_EQ(w->links, (Opened{{kMagnet, true}, {kTorrent, true}, {kOtherPage, true},
                              {kMagnet, true}, {kTorrent, true}, {kOtherPage, true}}));

  // The enclosure stands as the file link, but only web and magnet links reach the opener.
  w->links.clear();
  w->lstFeedItems->ListIndex(w->itemRow("hostile"));
  EXPECT_EQ(w->lstFeedItems->Cell(w->lstFeedItems->ListIndex(), 3), "file:///etc/passwd");
  w->btnFile->Event_Action();
  w->btnMagnet->Event_Action();
  // The item has no web link, so this press must leave no record at all, while the refused file
  // address above leaves one with false. Three presses therefore give two records.
  w->btnWebLink->Event_Action();
  EXPECT_EQ(w->links, (Opened{{"file:///etc/passwd", false}, {"magnet:?xt=ok", true}})) << "no web link: nothing";
  w->links.clear();
  w->lstFeedItems->ListIndex(-1);
  w->btnMagnet->Event_Action();
  EXPECT_TRUE(w->links.empty());
  w->Close();
}

TEST_F(ItemActions, CopyPutsTheLinkAsItStandsOnTheClipboard) {
  // Declared before the window, so it is destroyed after it and the pasteboard daemon outlasts
  // every use of the clipboard here.
  testing_support::Daemons daemons{testing_support::Daemon::Pasteboard};
  auto w = openedWithItems();
  w->lstFeedItems->ListIndex(w->itemRow("all three"));
  for (const auto& [entry, link] : {std::pair{"Copy Magnet Link", kMagnet}, std::pair{"Copy File Link", kTorrent},
                                    std::pair{"Copy Web Link", kOtherPage}}) {
    // Overwriting the clipboard each time shows up an entry that copies nothing, which would
    // otherwise leave the link of the round before in place.
    Clipboard().Text("before");
    MenuItem chosen(entry);
    EXPECT_TRUE(w->lstFeedItems->Event_ContextualMenuAction(chosen));
    EXPECT_EQ(Clipboard().Text(), link) << entry;
  }
  EXPECT_TRUE(w->links.empty()) << "copying opens nothing";
  w->Close();
}

TEST_F(ItemActions, TheSpaceBarSwitchesTheWebViewOncePerRelease) {
  auto w = openedWithItems();
  struct Key {
    const char* key;
    bool consumed;
  };
  // Only a string of exactly one space is consumed; two spaces or an empty string pass on to the
  // list. These direct calls must not show the web view either, since it is expected hidden after
  // the key-downs below.
  for (const Key& k : {Key{" ", true}, Key{"a", false}, Key{"  ", false}, Key{"\r", false}, Key{"", false}})
    EXPECT_EQ(w->lstFeedItems_KeyDown(k.key), k.consumed) << "\"" << k.key << "\"";

  // Real key events on the focused list: a held space bar repeats its key-down, then is released once.
  w->lstFeedItems->SetFocus();
  gui_testing::pump();
  // The event goes to the window, which passes it to its first responder; that is why the list
  // takes the focus and the loop is pumped first.
  auto press = [&](unsigned long type) {
    objc::send<void, "sendEvent:">(w->Handle(), gui_testing::keyEvent(w->Handle(), " ", type));
  };
  // The number is odd on purpose of the check: a switch on each key-down would leave the view
  // showing after three, while after two it would be hidden again and go unnoticed.
  for (int i = 0; i < 3; ++i) press(appkit::kKeyDown);
  EXPECT_FALSE(w->WebBrowserView->Visible()) << "key-downs do nothing";
  press(kKeyUp);
  EXPECT_TRUE(w->WebBrowserView->Visible());
  press(appkit::kKeyDown);
  press(kKeyUp);
  EXPECT_FALSE(w->WebBrowserView->Visible());
  EXPECT_EQ(w->lstFeedItems->ListIndex(), -1) << "the space reached no type-ahead";
  w->Close();
}

TEST_F(ItemActions, TheShownWebViewFollowsTheSelectionAndTheHiddenOneLoadsNothing) {
  auto w = openedWithItems();
  w->lstFeedItems->ListIndex(w->itemRow("web only"));
  EXPECT_EQ(w->WebBrowserView->URL(), "") << "hidden: nothing loaded";

  // The same button shows and hides the view, so the steps below depend on how often it has been
  // pressed so far.
  w->btnShowBrowser->Event_Action();
  EXPECT_EQ(w->WebBrowserView->URL(), kPage) << "showing loads the chosen item's page";
  w->lstFeedItems->ListIndex(w->itemRow("all three"));
  EXPECT_EQ(w->WebBrowserView->URL(), kOtherPage);
  w->lstFeedItems->ListIndex(w->itemRow("hostile"));
  EXPECT_EQ(w->WebBrowserView->URL(), "") << "no web link: an empty page";
  EXPECT_EQ(w->WebBrowserView->HTML(), "");

  // With the view still showing, this loads kPage; the next press hides it. Choosing "all three"
  // then changes nothing until the press after that shows the view again and loads kOtherPage.
  w->lstFeedItems->ListIndex(w->itemRow("web only"));
  w->btnShowBrowser->Event_Action();
  w->lstFeedItems->ListIndex(w->itemRow("all three"));
  EXPECT_EQ(w->WebBrowserView->URL(), kPage) << "hidden again: the page stays";
  w->btnShowBrowser->Event_Action();
  EXPECT_EQ(w->WebBrowserView->URL(), kOtherPage);
  w->btnShowBrowser->Event_Action();

  // Showing with no selection or no web link loads nothing; losing the selection blanks the view.
  w->lstFeedItems->ListIndex(w->itemRow("none"));
  w->btnShowBrowser->Event_Action();
  EXPECT_EQ(w->WebBrowserView->URL(), kOtherPage) << "the page it had";
  w->lstFeedItems->ListIndex(-1);
  EXPECT_EQ(w->WebBrowserView->URL(), "");
  w->Close();
}

}  // namespace
