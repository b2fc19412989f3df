// The history window on the screen: its frames at 600 by 400 and 800 by 600, the web view's layouts,
// the toolbar, typing in the search field, the drawn rows, its menu members and its kept frame.
#include "tests/ui/history/HistoryWindow.h"

#include "common/DatePro.h"
#include "native/appkit/NSSearchField.h"
#include "native/appkit/NSToolbar.h"
#include "native/core/PushButtonExtension.h"
#include "native/graphics/NSImage.h"
#include "native/menuitems/CocoaMenuItemShowToolbar.h"
#include "native/menuitems/CocoaMenuItemToggleFullscreen.h"
#include "native/menuitems/EditMenuItems.h"
#include "native/menuitems/MenuItemWindowMenu.h"
#include "native/menuitems/StandardMenuItems.h"
#include "platform/framework/gui/Application.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/gui/Label.h"
#include "platform/framework/gui/PushButton.h"
#include "platform/framework/gui/QuitMenuItem.h"
#include "platform/framework/mends/SystemColors.h"
#include "platform/objc/NativeException.h"
#include "platform/objc/Strings.h"
#include "tests/platform/framework/FollowingWindows.h"
#include "tests/platform/framework/GuiTesting.h"
#include "tests/platform/framework/MenuTesting.h"
#include "tests/platform/framework/ServerFocus.h"
#include "tests/platform/framework/ViewScreenshot.h"
#include "tests/ui/DesktopTest.h"
#include "tests/ui/ReopenedPlace.h"
#include "tests/ui/controls/Screenshot.h"
#include "ui/controls/EditSelectAll.h"
#include "ui/controls/HTMLViewerPro.h"
#include "ui/menus/MainMenubar.h"
#include "ui/menus/MenubarRow.h"
#include "ui/menus/MenuItemTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <sstream>
#include <set>

namespace {

class HistoryWindowTest : public ui_testing::DesktopTest {};

const std::string kFeed = "http://feed.example/rss";

// The defaulted comparison covers all four values, so one EXPECT_EQ checks a whole frame. The
// order of the fields matters, as the tests fill them by position: left, top, width, height.
struct Frame {
  int left, top, width, height;
  friend bool operator==(const Frame&, const Frame&) = default;
};
// GoogleTest prints values through this operator, so a failed comparison shows both frames as
// numbers instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Frame& f) {
  return out << "(" << f.left << ", " << f.top << ", " << f.width << ", " << f.height << ")";
}
Frame frameOf(const RectControl& c) { return {c.Left(), c.Top(), c.Width(), c.Height()}; }

// A negative argument gives a time in the past: -3 * 86400 is -259200 seconds, three days ago.
std::string isoSecondsFromNow(double seconds) {
  DatePro date;
  date.UnixEpoch(date.UnixEpoch() + seconds);
  return date.ISO8601();
}

// The pump lets the resize reach the controls before a test reads their frames. The window may end
// up larger than asked for, since its minimum size still holds.
void resize(Window& w, int width, int height) {
  w.Width(width);
  w.Height(height);
  gui_testing::pump();
}

// No feed is listed here, so the window shows its state without any data. The tests that resize
// start from the frames checked below.
TEST_F(HistoryWindowTest, OpensAtItsDesignFrameCentredWithTheLinkButtonsOffAndNoWebView) {
  auto w = HistoryWindow::opened();
  EXPECT_EQ(w->Title(), "History");
  EXPECT_EQ(w->MenuBar(), MainMenubar::Shared());
  EXPECT_EQ(w->Width(), 600);
  EXPECT_EQ(w->Height(), 400);
  EXPECT_EQ(w->MinWidth(), 64);
  EXPECT_EQ(w->MinHeight(), 64);
  EXPECT_TRUE(w->Resizeable());
  id screen = objc::send<id, "screen">(w->Handle());
  ASSERT_NE(screen, nullptr);
  appkit::Rect visible = objc::send<appkit::Rect, "visibleFrame">(screen);
  appkit::Rect frame = objc::send<appkit::Rect, "frame">(w->Handle());
  // The middles are compared rather than the left edges, with one point of slack for rounding.
  // Only the horizontal position is checked.
  EXPECT_NEAR(frame.origin.x + frame.size.width / 2, visible.origin.x + visible.size.width / 2, 1) << "centred";

  // The lists overlap their neighbours by one point so that borders coincide: the feed list ends
  // at 200 and the item list starts at 199, reaching 199 + 401 = 600. Both end at -1 + 378 = 377,
  // one point into the bottom bar, which starts at 376.
  EXPECT_EQ(frameOf(*w->lstFeeds), (Frame{0, -1, 200, 378}));
  EXPECT_EQ(frameOf(*w->lstFeedItems), (Frame{199, -1, 401, 378}));
  EXPECT_EQ(frameOf(*w->lblFeedItemCount), (Frame{480, 376, 100, 24}));
  EXPECT_EQ(frameOf(*w->cvsBottomBar), (Frame{0, 376, 600, 24}));
  EXPECT_FALSE(w->WebBrowserView->Visible());
  EXPECT_GE(w->WebBrowserView->Top(), 400) << "below the content";
  for (const auto& button : {w->btnMagnet, w->btnFile, w->btnWebLink}) EXPECT_FALSE(button->Enabled());
  for (const auto& button : {w->btnRefreshFeeds, w->btnShowBrowser}) EXPECT_TRUE(button->Enabled());
  EXPECT_EQ(w->lblFeedItemCount->Text(), "") << "no history: nothing counted";
  w->Close();
}

// GNUstep's toolbar lays a hosted button out as one of its own at the first display and at every
// resize (the item's image, the label's width): the buttons keep their look and their picture shows,
// and the search field stays whole at the right end.
TEST_F(HistoryWindowTest, TheToolbarButtonsHaveTheirWidthBezelAndTemplatePicture) {
  auto w = HistoryWindow::opened();
  struct Look {
    std::shared_ptr<PushButton> button;
    bool enabled;  // with no history, only refresh and the browser switch
  };
  const std::vector<Look> looks{{w->btnRefreshFeeds, true}, {w->btnMagnet, false}, {w->btnFile, false},
                                {w->btnWebLink, false}, {w->btnShowBrowser, true}};
  // Going back to 600 after 800 checks that growing and shrinking both keep the buttons intact,
  // not just the first layout.
  for (int width : {600, 800, 600}) {
    resize(*w, width, 400);
    for (const Look& look : looks) {
      const std::string name = look.button->Name + " at " + std::to_string(width);
      EXPECT_EQ(look.button->Width(), 32) << name;
      EXPECT_EQ(look.button->Height(), 24) << name;
      ASSERT_EQ(look.button->Enabled(), look.enabled) << name;
      EXPECT_EQ((objc::send<objc::NativeEnum, "bezelStyle">(look.button->Handle())), 11u) << name;
      auto image = PushButtonExtension::Image(look.button);
      // A missing picture is reported and the loop goes on with the next button, because the size
      // and template checks below need an image.
      if (image->Id() == nullptr) {
        ADD_FAILURE() << name << " has its picture";
        continue;
      }
      EXPECT_EQ(image->Size().width, 16) << name;
      EXPECT_EQ(image->Size().height, 16) << name;
      EXPECT_TRUE(image->Template()) << name;
      // The picture is drawn at the middle of the button: dark ink when enabled; when disabled, ink
      // clearly dimmed (at most 40 % of the button's own lightness darker) yet still seen.
      gui_testing::Capture shot(look.button->Handle());
      // The extremes are taken over the 11 by 11 pixels around the middle. They start at the
      // opposite ends of the range, so the first pixel read replaces both.
      int darkest = 255, lightest = 0;
      for (int y = shot.height() / 2 - 5; y <= shot.height() / 2 + 5; ++y)
        for (int x = shot.width() / 2 - 5; x <= shot.width() / 2 + 5; ++x)
          darkest = std::min(darkest, int{shot.at(x, y).Red}), lightest = std::max(lightest, int{shot.at(x, y).Red});
      if (look.enabled) {
        EXPECT_LT(darkest, 110) << name;
      } else {
        // With a lightest value of 240, the darkest has to be at least 144 to count as dimmed, and
        // by the next check below 220 to count as seen.
        EXPECT_GE(darkest, lightest * 6 / 10) << name << " is not clearly dimmed";
        EXPECT_LT(darkest, lightest - 20) << name << " shows no picture";
      }
    }
    // A nil target view converts to the window's own coordinates, so the field's edges can be
    // compared with the window's width.
    appkit::Rect field = objc::send<appkit::Rect, "convertRect:toView:">(
        w->srchField->id(), objc::send<appkit::Rect, "bounds">(w->srchField->id()), static_cast<id>(nullptr));
    EXPECT_EQ(field.size.width, 150) << width;
    EXPECT_EQ(field.size.height, 24) << width;
    EXPECT_GT(field.origin.x, 0) << width;
    EXPECT_LE(field.origin.x + field.size.width, width) << "the search field ends inside the window";
  }
  ui_testing::screenshot(*w, "history-toolbar.png");
  w->Close();
}

// What outlives a closed window is its frame; the search text and the lists belong to the window
// object and start afresh. The feed is written between the two windows, so finding it in the
// second proves a new read.
TEST_F(HistoryWindowTest, TheAccessorKeepsOneWindowAndAReopenedOneHasItsFrameAndAFreshList) {
  auto first = wndHistory::Implicit();
  first->Show();
  gui_testing::pump();
  EXPECT_EQ(wndHistory::Implicit(), first) << "one window while it is open";
  first->srchField->StringValue("kept");
  EXPECT_EQ(wndHistory::Implicit()->srchField->StringValue(), "kept");
  resize(*first, 700, 500);
  first->Close();
  gui_testing::pump();

  history_testing::listFeed(kFeed, "Caught meanwhile");
  history_testing::writeHistory(kFeed, {{{"title", "new"}}});
  auto second = wndHistory::Implicit();
  // The first window is still held here, so the new one cannot have been given the same address
  // and the comparison of pointers is reliable.
  EXPECT_NE(second, first);
  second->Show();
  gui_testing::pump();
  EXPECT_EQ(second->Width(), 700);
  EXPECT_EQ(second->Height(), 500);
  EXPECT_EQ(second->srchField->StringValue(), "");
  EXPECT_EQ(second->lstFeeds->ListCount(), 1) << "the feed list is read again";
  EXPECT_EQ(second->lstFeedItems->Cell(0, 0), "new");
  second->Close();
}

// The accessor gives one window from its first call until that window closes, also before it shows.
TEST_F(HistoryWindowTest, TheAccessorGivesTheWindowItMadeUntilItCloses) {
  auto made = wndHistory::Implicit();
  EXPECT_EQ(wndHistory::Implicit(), made) << "not shown yet";
  made->Show();
  EXPECT_EQ(wndHistory::Implicit(), made) << "open";
  made->Close();
  gui_testing::pump();
  auto next = wndHistory::Implicit();
  // As the closed window is still referenced by `made`, a different pointer really means a
  // different window.
  EXPECT_NE(next, made) << "closed";
  EXPECT_EQ(wndHistory::Implicit(), next);
}

// Moved and closed, the window opens again where it was and as large, each time and in the next run.
TEST_F(HistoryWindowTest, AReopenedWindowOpensWhereItWasClosed) {
  // The lambda goes through the accessor at each call, so it gives a new window once the last one
  // has closed. The cast is there because the helper works on the base class.
  ui_testing::expectReopenedInPlace(
      [] {
        auto w = wndHistory::Implicit();
        w->Show();
        return std::static_pointer_cast<Window>(w);
      },
      140, 260, true);
}

// GNUstep builds a toolbar from an earlier one of the same identifier: every window of the process
// has the whole toolbar with its own search field, and is destroyed cleanly.
TEST_F(HistoryWindowTest, AWindowOpenedAndClosedAgainIsDestroyedCleanly) {
  // The first pass builds a toolbar with no earlier one of this test to copy from; the second and
  // third come after one with the same identifier. The test drops its reference at the end of each
  // pass.
  for (int i = 0; i < 3; ++i) {
    auto w = HistoryWindow::opened();
    id toolbar = objc::send<id, "toolbar">(w->Handle());
    ASSERT_NE(toolbar, nullptr) << i;
    // The items may arrive only after some events have run, hence the wait. Seven are five
    // buttons, one flexible space and the search field.
    EXPECT_TRUE(gui_testing::pumpUntil([&] { return objc::send<unsigned long, "count">(objc::send<id, "items">(toolbar)) == 7; }))
        << i;
    // The field must sit in this pass's window, not in a toolbar left from the pass before.
    EXPECT_EQ((objc::send<id, "window">(w->srchField->id())), w->Handle()) << i;
    w->Close();
    gui_testing::pump();
    EXPECT_FALSE(w->IsOpen()) << i;
  }
}

// The tool tip's panel on the screen, or nullptr.
id shownToolTip() {
  id windows = objc::send<id, "windows">(gui_testing::app());
  for (unsigned long i = 0; i < objc::send<unsigned long, "count">(windows); ++i) {
    id window = objc::send<id, "objectAtIndex:">(windows, i);
    // Both conditions are needed: a panel can be among the application's windows while it is not
    // on the screen.
    if (std::string(object_getClassName(window)) == "GSTTPanel" && objc::send<BOOL, "isVisible">(window)) return window;
  }
  return nullptr;
}

// The pointer resting on the toolbar's search field shows its whole tool tip: the text's ink spans
// the width the text measures in GNUstep's tool tip font (10 points), less the letters' side
// bearings (a few points), not one letter less.
TEST_F(HistoryWindowTest, TheSearchFieldsToolTipShowsItsWholeText) {
  // The test hovers with the real pointer, then compares what is drawn in the tool tip with the
  // measured width of the same text. Focus and the toolbar's items are awaited first, since the
  // field's position is read only once.
  auto w = HistoryWindow::opened();
  ASSERT_TRUE(gui_testing::pumpUntil([&] { return gui_testing::serverFocused(w->Handle()); }));
  id toolbar = objc::send<id, "toolbar">(w->Handle());
  ASSERT_TRUE(gui_testing::pumpUntil([&] { return objc::send<unsigned long, "count">(objc::send<id, "items">(toolbar)) == 7; }));
  id field = w->srchField->id();
  ASSERT_EQ(objc::text(objc::send<id, "toolTip">(field)), "Search");
  const appkit::Rect bounds = objc::send<appkit::Rect, "bounds">(field);
  const appkit::Point inWindow = objc::send<appkit::Point, "convertPoint:toView:">(
      field, appkit::Point{bounds.size.width / 2, bounds.size.height / 2}, static_cast<id>(nullptr));
  const appkit::Point onScreen = objc::send<appkit::Point, "convertBaseToScreen:">(w->Handle(), inWindow);
  const double screenHeight = objc::send<appkit::Rect, "frame">(objc::send<id, "screen">(w->Handle())).size.height;
  // The pointer is parked in a corner first, so that the next move enters the field from outside.
  gui_testing::serverMove(5, 5);
  ASSERT_TRUE(gui_testing::pumpUntil([&] { return gui_testing::serverFocused(w->Handle()); }));
  // AppKit counts y upwards from the bottom of the screen, the display server downwards from the
  // top. On a screen 768 points high, y = 700 becomes 68.
  gui_testing::serverMove(static_cast<int>(onScreen.x), static_cast<int>(screenHeight - onScreen.y));
  ASSERT_TRUE(gui_testing::pumpUntil([] { return shownToolTip() != nullptr; })) << "no tool tip came up";
  id tip = objc::send<id, "contentView">(shownToolTip());
  gui_testing::saveScreenshot(tip, "history-search-tool-tip.png");
  const gui_testing::Capture shot(tip);
  // With these start values a tip without ink fails the last check: last - first + 1 is then minus
  // the width of the shot.
  int first = shot.width(), last = -1;
  // The outermost pixel on each side is skipped, so that a border drawn there does not count as
  // the text's ink.
  for (int y = 1; y + 1 < shot.height(); ++y)
    for (int x = 1; x + 1 < shot.width(); ++x)
      if (shot.at(x, y).Red < 0x80) first = std::min(first, x), last = std::max(last, x);
  id font = objc::send<id, "toolTipsFontOfSize:">(objc::cls<"NSFont">(), 10.0);
  id text = objc::send<id, "initWithString:attributes:">(
      appkit::alloc<"NSAttributedString">(), objc::string("Search"),
      objc::send<id, "dictionaryWithObject:forKey:">(objc::cls<"NSDictionary">(), font, objc::string("NSFont")));
  const double measured = objc::send<appkit::Size, "size">(text).width;
  objc::send<void, "release">(text);
  // The 3 points allow for side bearings: a text measuring 34 points needs ink across at least 31
  // columns.
  EXPECT_GE(last - first + 1, measured - 3) << "the ink spans " << first << " to " << last << " of " << shot.width() << ", the text measures " << measured;
  w->Close();
}

// Whether the list's rows view is exactly its visible part: it fills the list and does not scroll.
bool rowsFillTheList(const SuperListbox& list) {
  // The content size is the part of the scroll view that shows its document, so equal sizes leave
  // nothing to scroll and no uncovered strip.
  const appkit::Size visible = objc::send<appkit::Size, "contentSize">(list.Handle());
  const appkit::Size rows = objc::send<appkit::Rect, "frame">(list.DocumentView()).size;
  return rows.width == visible.width && rows.height == visible.height;
}

// The browser switch is pressed at several window sizes, because the item list has two heights:
// 150 while the web view shows, and one that follows the window otherwise.
TEST_F(HistoryWindowTest, ControlsFollowTheirEdgesAndTheWebViewTakesTheLowerPart) {
  history_testing::listFeed(kFeed, "Feed");
  history_testing::writeHistory(kFeed, {{{"title", "item"}, {"link", "http://127.0.0.1:9/page"}}});
  auto w = HistoryWindow::opened();
  w->btnShowBrowser->Event_Action();
  // The list now ends at -1 + 150 = 149, which is where the web view starts. The view ends at 149
  // + 227 = 376, the top of the bottom bar, and at 200 + 400 = 600, the window's right edge.
  EXPECT_EQ(frameOf(*w->WebBrowserView), (Frame{200, 149, 400, 227}));
  EXPECT_EQ(w->lstFeedItems->Height(), 150);
  EXPECT_TRUE(rowsFillTheList(*w->lstFeedItems)) << "one row in 150 points does not scroll";
  EXPECT_TRUE(w->WebBrowserView->Visible());
  EXPECT_EQ(w->WebBrowserView->URL(), "") << "no item chosen: nothing loaded";
  w->btnShowBrowser->Event_Action();
  EXPECT_EQ(w->lstFeedItems->Height(), 378);
  EXPECT_FALSE(w->WebBrowserView->Visible());

  resize(*w, 800, 600);
  // The extra 200 points of width go to the item list alone (401 to 601) while the count label
  // moves with the right edge (480 to 680). Both lists take the extra height.
  EXPECT_EQ(frameOf(*w->lstFeeds), (Frame{0, -1, 200, 578}));
  EXPECT_EQ(frameOf(*w->lstFeedItems), (Frame{199, -1, 601, 578}));
  EXPECT_EQ(frameOf(*w->lblFeedItemCount), (Frame{680, 576, 100, 24}));
  EXPECT_TRUE(rowsFillTheList(*w->lstFeeds)) << "the feed list is white to the bottom";
  EXPECT_TRUE(rowsFillTheList(*w->lstFeedItems));
  w->btnShowBrowser->Event_Action();
  EXPECT_EQ(frameOf(*w->WebBrowserView), (Frame{200, 149, 600, 427}));
  ui_testing::screenshot(*w, "history-800x600-web-view.png");

  // While shown, the view follows the window and the list keeps its 150 points.
  resize(*w, 700, 500);
  // Of the window's 500 points, 149 lie above the view and 24 belong to the bottom bar, which
  // leaves 327.
  EXPECT_EQ(frameOf(*w->WebBrowserView), (Frame{200, 149, 500, 327}));
  EXPECT_EQ(w->lstFeedItems->Height(), 150);
  w->btnShowBrowser->Event_Action();
  // The window was resized while the web view was shown, so the list must get 500 - 22 = 478 from
  // the present height. A height remembered from before the view opened would be 578.
  EXPECT_EQ(w->lstFeedItems->Height(), 478) << "22 points less than the window";
  resize(*w, 600, 400);
  EXPECT_EQ(w->lstFeedItems->Height(), 378);
  resize(*w, 40, 30);
  EXPECT_EQ(w->Width(), 64) << "no smaller than 64 by 64";
  EXPECT_EQ(w->Height(), 64);
  w->Close();
}

// Gives an empty string for nil, so an item without a label or tip is compared like any other
// instead of needing its own check.
std::string text(id object) { return object ? objc::text(object) : ""; }

TEST_F(HistoryWindowTest, TheToolbarHoldsTheButtonsAndTheSearchFieldAsIconsWithTheirTips) {
  auto w = HistoryWindow::opened();
  id toolbar = objc::send<id, "toolbar">(w->Handle());
  ASSERT_NE(toolbar, nullptr);
  ASSERT_TRUE(gui_testing::pumpUntil([&] { return objc::send<unsigned long, "count">(objc::send<id, "items">(toolbar)) == 7; }));
  struct Item {
    std::string identifier, label, palette, tip;
    double width, height;
  };
  const std::string flexible = CocoaToolbar::NSToolbarFlexibleSpaceItemIdentifier();
  // The position in this array is the position in the toolbar. The flexible space between the link
  // buttons and the browser switch pushes the last two items to the right.
  const std::vector<Item> expected{
      {"btnRefreshFeeds", "Refresh", "Refresh", "Refresh", 32, 24},
      {"btnMagnet", "Magnet", "Open Magnet Link", "Open Magnet Link", 32, 24},
      {"btnFile", "Torrent", "Download File", "Download File", 32, 24},
      {"btnWebLink", "Web Link", "Open Web Link", "Open Web Link", 32, 24},
      {flexible, "", "", "", 0, 0},
      {"btnShowBrowser", "Show Browser", "Show Browser", "Show Browser", 32, 24},
      {"srchField", "Search", "Search", "Search", 150, 24},
  };
  id items = objc::send<id, "items">(toolbar);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const Item& e = expected[i];
    id item = objc::send<id, "objectAtIndex:">(items, i);
    EXPECT_EQ(text(objc::send<id, "itemIdentifier">(item)), e.identifier) << i;
    // Only the identifier of the flexible space is compared; its other values in the table are
    // fillers.
    if (e.identifier == flexible) continue;
    EXPECT_EQ(text(objc::send<id, "label">(item)), e.label) << e.identifier;
    EXPECT_EQ(text(objc::send<id, "paletteLabel">(item)), e.palette) << e.identifier;
    EXPECT_EQ(text(objc::send<id, "toolTip">(item)), e.tip) << e.identifier;
    appkit::Size max = objc::send<appkit::Size, "maxSize">(item), min = objc::send<appkit::Size, "minSize">(item);
    EXPECT_EQ(max.width, e.width) << e.identifier;
    EXPECT_EQ(max.height, e.height) << e.identifier;
    EXPECT_EQ(min.width, e.width) << e.identifier;
    // The minimum height is 8 points more than the maximum: 32 against 24 for each of these items.
    EXPECT_EQ(min.height, e.height + 8) << e.identifier;
  }
  EXPECT_EQ((objc::send<unsigned int, "displayMode">(toolbar)), 2u) << "icons only";
  EXPECT_EQ((objc::send<BOOL, "allowsUserCustomization">(toolbar)), 0);
  EXPECT_EQ(text(objc::send<id, "identifier">(toolbar)), "NSToolbarHistory");

  // The link items are the buttons themselves: their enabled state is the button's.
  id magnetView = objc::send<id, "view">(objc::send<id, "objectAtIndex:">(items, 1ul));
  // Position 1 is the magnet button, after refresh. Since the item's view is the very control the
  // window holds, enabling it through the window below changes what the toolbar shows.
  EXPECT_EQ(magnetView, w->btnMagnet->Handle());
  EXPECT_FALSE((objc::send<BOOL, "isEnabled">(magnetView)));
  w->btnMagnet->Enabled(true);
  EXPECT_TRUE((objc::send<BOOL, "isEnabled">(magnetView)));
  w->Close();
}

TEST_F(HistoryWindowTest, TypingInTheSearchFieldFiltersTheItemsAtEveryKeystroke) {
  history_testing::listFeed(kFeed, "Feed");
  history_testing::writeHistory(kFeed, {{{"title", "Debian news"}}, {{"title", "Devuan"}}, {{"title", "Ubuntu"}}});
  auto w = HistoryWindow::opened();
  // Reads the rows anew at each call, which lets the wait below poll it until the list has caught
  // up with a key.
  auto titles = [&] {
    std::vector<std::string> shown;
    for (const auto& row : w->items()) shown.push_back(row[0]);
    return shown;
  };
  // Keys go to the window's first responder, so the field needs the focus before the first event
  // is sent.
  w->srchField->SetFocus();
  gui_testing::pump();
  struct Keystroke {
    const char* key;
    std::vector<std::string> titles;
  };
  // The text runs "d", "de", "deb", "debx" and back to empty, where "\x7f" deletes one character.
  // Matching ignores case: "deb" finds "Debian news". Some steps leave the rows unchanged and pass
  // even before the key is handled, but a key lost there shows up later, as "b" alone would also
  // find "Ubuntu".
  for (const Keystroke& k : {Keystroke{"d", {"Debian news", "Devuan"}}, Keystroke{"e", {"Debian news", "Devuan"}},
                             Keystroke{"b", {"Debian news"}}, Keystroke{"x", {}}, Keystroke{"\x7f", {"Debian news"}},
                             Keystroke{"\x7f", {"Debian news", "Devuan"}}, Keystroke{"\x7f", {"Debian news", "Devuan"}},
                             Keystroke{"\x7f", {"Debian news", "Devuan", "Ubuntu"}}}) {
    objc::catchNative([&] {
      objc::send<void, "sendEvent:">(w->Handle(), gui_testing::keyEvent(w->Handle(), k.key));
    });
    EXPECT_TRUE(gui_testing::pumpUntil([&] { return titles() == k.titles; }))
        << "after \"" << k.key << "\" the field reads \"" << w->srchField->StringValue() << "\"";
  }
  w->Close();
}

// What is typed in the search field can be undone: Edit > Undo has something to undo.
TEST_F(HistoryWindowTest, TypingInTheSearchFieldCanBeUndone) {
  history_testing::listFeed(kFeed, "Feed");
  history_testing::writeHistory(kFeed, {{{"title", "Debian news"}}, {{"title", "Ubuntu"}}});
  const gui_testing::FollowingWindows following;
  auto w = HistoryWindow::opened();
  // The letters are typed through the display server, which sends them to the focused window, so
  // typing earlier could lose them.
  ASSERT_TRUE(gui_testing::pumpUntil([&] { return gui_testing::serverFocused(w->Handle()); }));
  w->srchField->SetFocus();
  gui_testing::serverType("de");
  ASSERT_TRUE(gui_testing::pumpUntil([&] { return w->srchField->StringValue() == "de"; })) << w->srchField->StringValue();
  // While a text field is edited, the first responder is its field editor rather than the field,
  // and the typing is registered with that editor's undo manager.
  id editor = objc::send<id, "firstResponder">(w->Handle());
  id undo = objc::send<id, "undoManager">(editor);
  ASSERT_NE(undo, nullptr);
  EXPECT_TRUE((objc::send<BOOL, "canUndo">(undo)));
  // One undo has to take back both letters: the field is expected to be empty, not to read "d".
  objc::send<void, "undo">(undo);
  EXPECT_TRUE(gui_testing::pumpUntil([&] { return w->srchField->StringValue().empty(); })) << w->srchField->StringValue();
  w->Close();
}

// Real Ctrl+Z and Ctrl+Shift+Z in the search field undo and redo the typing, whether the keys come at
// once or with pauses: Edit > Redo is enabled once there is something to redo, and no chord leaves a
// control character in the field (which then looks empty and finds nothing).
class HistorySearchRedo : public HistoryWindowTest, public testing::WithParamInterface<gui_testing::Speed> {};

// Redo is looked at twice through the opened menu, before and after the undo, so that the test
// sees the state a user would see. The parameter sets the pace of the keys and clicks sent to the
// server.
TEST_P(HistorySearchRedo, CtrlShiftZRedoesWhatCtrlZUndid) {
  history_testing::listFeed(kFeed, "Feed");
  history_testing::writeHistory(kFeed, {{{"title", "Debian news"}}, {{"title", "Ubuntu"}}});
  const gui_testing::FollowingWindows following;
  Application app;
  auto w = HistoryWindow::opened();
  ASSERT_TRUE(gui_testing::pumpUntil([&] { return gui_testing::serverFocused(w->Handle()); }));
  w->srchField->SetFocus();
  gui_testing::serverType("de", GetParam());
  ASSERT_TRUE(gui_testing::pumpUntil([&] { return w->srchField->StringValue() == "de"; })) << w->srchField->StringValue();
  auto edit = w->MenuBar()->Child("EditMenu");
  ASSERT_NE(edit, nullptr);
  auto redo = edit->Child("EditRedo");
  ASSERT_NE(redo, nullptr);
  // Whether Redo shows enabled in the Edit menu a click on its head opens (Escape closes it again).
  const auto redoShowsEnabled = [&] {
    // Position 1 in the bar is the Edit menu's head. The place is looked up at each call, just
    // before the click.
    const auto [x, y] = gui_testing::menuItemOnScreen(gui_testing::menuBarIn(w->Handle()), 1);
    id menu = edit->SubmenuHandle();
    bool enabled = false;
    // A step is finished once it returns true. Those that click or press a key return true at once
    // through the comma operator; those that wait return whether the menu is open or closed yet.
    EXPECT_TRUE(gui_testing::runSteps({
        [&] { return gui_testing::serverClick(x, y, 1, GetParam()), true; },
        [&] { return gui_testing::isOpen(menu); },
        [&] {
          // The state is read while the menu is open and kept in a local variable, because the
          // menu is closed again before the lambda returns. It stays false if the menu never
          // opens.
          enabled = objc::send<BOOL, "isEnabled">(redo->Handle()) != 0;
          return gui_testing::serverKeys({"Escape"}, GetParam()), true;
        },
        [&] { return !gui_testing::isOpen(menu); },
    }));
    return enabled;
  };
  EXPECT_FALSE(redoShowsEnabled()) << "nothing to redo yet";
  gui_testing::serverKeys({"Control_L", "z"}, GetParam());
  ASSERT_TRUE(gui_testing::pumpUntil([&] { return w->srchField->StringValue().empty(); })) << w->srchField->StringValue();
  EXPECT_TRUE(redoShowsEnabled()) << "Redo after an undo";
  gui_testing::serverKeys({"Control_L", "Shift_L", "z"}, GetParam());
  EXPECT_TRUE(gui_testing::pumpUntil([&] { return w->srchField->StringValue() == "de"; })) << w->srchField->StringValue();
  // These chords are not expected to type anything. They are sent after the redo has been seen, so
  // they meet a field with text in it.
  for (const char* key : {"r", "e", "k"}) gui_testing::serverKeys({"Control_L", "Shift_L", key}, GetParam());
  gui_testing::serverKeys({"Alt_L", "b"}, GetParam());
  // A plain letter shows that the field still takes text after the chords.
  gui_testing::serverType("b", GetParam());
  EXPECT_TRUE(gui_testing::pumpUntil([&] { return w->srchField->StringValue().ends_with("b"); }))
      << w->srchField->StringValue();
  // Reading the bytes as unsigned matters: the bytes of a non-ASCII letter are 0x80 and above, and
  // as signed values they would be negative and fail the comparison.
  for (unsigned char c : w->srchField->StringValue()) EXPECT_GE(c, 0x20) << "a control character in the field";
  w->Close();
}

INSTANTIATE_TEST_SUITE_P(BothSpeeds, HistorySearchRedo, testing::ValuesIn(gui_testing::kSpeeds),
                         gui_testing::SpeedNames{});

// Inked pixels of a row's band: those that differ clearly from the row's background at its right end,
// past the date.
struct Band {
  // The band keeps a reference, so the capture has to outlive it. `top` and `height` are in pixels
  // of that capture.
  const gui_testing::Capture& shot;
  int top, height;
  bool inked(int x, int y) const {
    // The background is sampled for each pixel from the same place, 3 columns from the right edge
    // at half the row's height. This makes the test work for selected and unselected rows alike,
    // as each is compared with its own background.
    Color back = shot.at(shot.width() - 3, top + height / 2), c = shot.at(x, y);
    // The three channel differences are added up. On white, a light grey of 220 gives 3 * 35 = 105
    // and is ignored, while black gives 765 and counts.
    return std::abs(c.Red - back.Red) + std::abs(c.Green - back.Green) + std::abs(c.Blue - back.Blue) > 120;
  }
  // Counts from column `from` up to but not including `to`, over the full height of the band.
  int ink(int from, int to) const {
    int count = 0;
    for (int y = top; y < top + height; ++y)
      for (int x = from; x < to; ++x) count += inked(x, y);
    return count;
  }
  // The rightmost inked column left of `to`, -1 for none.
  int lastInked(int to) const {
    for (int x = to - 1; x >= 0; --x)
      for (int y = top; y < top + height; ++y)
        if (inked(x, y)) return x;
    return -1;
  }
  bool blue(int x, int y) const {
    Color c = shot.at(x, y);
    // Near the date colour (44, 144, 251), nearer than to the selection's own blue behind a selected row.
    static const Color selection = appkit::systemColor("selectedControlColor");
    auto distance = [&c](const Color& to) {
      return std::abs(c.Red - to.Red) + std::abs(c.Green - to.Green) + std::abs(c.Blue - to.Blue);
    };
    // The same sum of differences is used here: (60, 150, 240) is 16 + 6 + 11 = 33 from the date
    // colour and passes the limit of 60. The second condition matters when the selection's blue is
    // close to the date's.
    const int date = distance({44, 144, 251, 0});
    return date < 60 && date < distance(selection);
  }
  // Scans column by column, so the result is the left edge of the date however high in the row its
  // first blue pixel lies.
  int firstBlue() const {
    for (int x = 0; x < shot.width(); ++x)
      for (int y = top; y < top + height; ++y)
        if (blue(x, y)) return x;
    return -1;
  }
};

TEST_F(HistoryWindowTest, RowsShowTheTitleWithTheDateInBlueAndTheSelectedRowInBold) {
  history_testing::listFeed(kFeed, "Releases");
  // The two entries "Twin" have the same title and age, so their rows can differ only by the
  // selection. The third title is far too long for the row, and the last entry has no date.
  history_testing::writeHistory(
      kFeed, {{{"title", "Twin"}, {"pubDate", isoSecondsFromNow(-3 * 86400)}, {"link", "http://127.0.0.1:9/1"}},
              {{"title", "Twin"}, {"pubDate", isoSecondsFromNow(-3 * 86400)}, {"magnetURI", "magnet:?xt=2"}},
              {{"title", std::string(120, 'W').append(" the end")}, {"pubDate", isoSecondsFromNow(-3600)}},
              {{"title", "Without a date"}, {"enclosure", "http://127.0.0.1:9/3.torrent"}}});
  auto w = HistoryWindow::opened();
  ASSERT_EQ(w->lstFeedItems->ListCount(), 4);
  // Selects the second twin; the first stays unselected in the same picture for comparison.
  w->lstFeedItems->ListIndex(1);
  gui_testing::pump();
  ui_testing::screenshot(*w, "history-feed-and-items.png");

  // The capture is of the rows view itself, so row n starts at n * rowHeight: with rows of 20
  // pixels, the long title lies in 40 to 59.
  const int rowHeight = w->lstFeedItems->DefaultRowHeight();
  gui_testing::Capture selectedSecond(w->lstFeedItems->DocumentView());
  Band first{selectedSecond, 0, rowHeight}, second{selectedSecond, rowHeight, rowHeight};
  const int split = selectedSecond.width() / 2;
  EXPECT_GT(first.ink(0, split), 0) << "the title is drawn at the left";
  EXPECT_GT(first.firstBlue(), split) << "the unselected row's date is blue, at the right";
  EXPECT_EQ(second.firstBlue(), -1) << "the selected row's date keeps the selected text's colour";
  Band longTitle{selectedSecond, 2 * rowHeight, rowHeight};
  ASSERT_GT(longTitle.firstBlue(), 0);
  // With the date starting at column 300, the search begins at column 298 and the last ink found
  // must be left of 296. This leaves a visible gap between title and date.
  EXPECT_LT(longTitle.lastInked(longTitle.firstBlue() - 1), longTitle.firstBlue() - 4)
      << "the long title ends before its date";
  Band undated{selectedSecond, 3 * rowHeight, rowHeight};
  EXPECT_EQ(undated.firstBlue(), -1) << "no date, no date text";

  // The same title selected and unselected: bold has more ink.
  const int boldInk = second.ink(0, split);
  // Moving the selection to row 0 has row 1 drawn in the regular face. A second capture is needed,
  // since the first one keeps the earlier picture.
  w->lstFeedItems->ListIndex(0);
  gui_testing::pump();
  gui_testing::Capture selectedFirst(w->lstFeedItems->DocumentView());
  const int regularInk = Band{selectedFirst, rowHeight, rowHeight}.ink(0, split);
  // A tenth more ink is required, so that small differences in smoothing do not pass for bold: 400
  // regular pixels call for at least 441 bold ones.
  EXPECT_GT(boldInk, regularInk * 11 / 10) << "bold " << boldInk << ", regular " << regularInk;
  w->Close();
}

// The using declaration makes dateText public under this class, so the test can call it without
// opening a window.
class DateTextWindow : public HistoryWindow {
 public:
  using wndHistory::dateText;
};

TEST_F(HistoryWindowTest, ADateShowsAsATimeFromNoonOfTheDayBeforeOnAndAsADayBefore) {
  // The date is given in GMT on purpose: the expected texts are in local time, so dateText has to
  // convert the zone itself.
  auto at = [](double seconds) {
    DatePro date;
    date.UnixEpoch(date.UnixEpoch() + seconds);
    date.GMTOffset(0);
    return date;
  };
  // Takes its date by value, so changing the offset here leaves the caller's date in GMT.
  auto localTime = [](DatePro date) {
    date.GMTOffset(DatePro::LocalGMTOffset());
    return date.ShortTime();
  };
  // A minute ago is after yesterday's noon even just past midnight, and a date two days ahead also
  // shows as a time: there is no upper limit.
  for (double seconds : {-60.0, 0.0, 2 * 86400.0}) {
    DatePro date = at(seconds);
    EXPECT_EQ(DateTextWindow::dateText(date), localTime(date)) << seconds;
  }
  // Yesterday's noon is about 36 hours back at most, so 72 hours lie before it at whatever time of
  // day the test runs.
  DatePro old = at(-3 * 86400);
  old.GMTOffset(DatePro::LocalGMTOffset());
  EXPECT_EQ(DateTextWindow::dateText(at(-3 * 86400)), old.AbbreviatedDate());
  // The day, the short month and the year.
  std::istringstream parts(DateTextWindow::dateText(at(-3 * 86400)));
  // The fourth word is read just to show that there is none: a text such as "5 Mar 24" fills three
  // and leaves `rest` empty.
  std::string dayNumber, month, year, rest;
  parts >> dayNumber >> month >> year >> rest;
  // all_of is true for an empty string, which is why the checks below also look at the size.
  auto digits = [](const std::string& t) {
    return std::all_of(t.begin(), t.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
  };
  EXPECT_TRUE(digits(dayNumber) && dayNumber.size() >= 1 && dayNumber.size() <= 2) << dayNumber;
  EXPECT_FALSE(month.empty());
  EXPECT_TRUE(digits(year) && year.size() >= 2) << year;
  EXPECT_TRUE(rest.empty());
}

TEST_F(HistoryWindowTest, MenuMembersFindTheMenuBarsItemsByNameAndClass) {
  auto w = HistoryWindow::opened();
  // Each entry holds a member's name and a function that looks it up again when called. The same
  // readers can thus be used twice, with the menu bar and after it has been taken away.
  std::vector<std::pair<std::string, std::function<std::shared_ptr<MenuItem>()>>> members{
#define GULLRAKE_MEMBER_READER(member, type) {#member, [&] { return std::shared_ptr<MenuItem>(w->member()); }},
      GULLRAKE_HISTORY_MENU_MEMBERS(GULLRAKE_MEMBER_READER)
#undef GULLRAKE_MEMBER_READER
      {"ApplicationDonate", [&] { return std::shared_ptr<MenuItem>(w->ApplicationDonate(0)); }},
      {"HelpVisitWebsite", [&] { return std::shared_ptr<MenuItem>(w->HelpVisitWebsite(0)); }},
  };
  // Every name of the bar has one member, and every member finds an item of its name.
  std::set<std::string> barNames;
  // Rows are counted apart from the set of names because a name may occur in several rows, and the
  // set keeps it once.
  int barItems = 0;
  for (auto rows : {FileMenuRows(), EditMenuRows(), ViewMenuRows(), WindowMenuRows(), HelpMenuRows()})
    for (const MenubarRow& row : rows) barNames.insert(row.name), ++barItems;
  std::set<std::string> memberNames;
  for (const auto& [name, read] : members) {
    memberNames.insert(name);
    auto item = read();
    // Ends the test on a missing item, before its name is read through the pointer.
    ASSERT_NE(item, nullptr) << name;
    EXPECT_EQ(item->Name, name);
    EXPECT_EQ(read(), item) << name << ": the same item every time";
  }
  // The sets must match both ways: a new row without a member fails here, and so does a member
  // whose row is gone. With 77 rows and 66 members, at least 11 rows repeat a name used by
  // another.
  EXPECT_EQ(memberNames, barNames);
  EXPECT_EQ(members.size(), 66u);
  EXPECT_EQ(barItems, 77);

  // Index 0 is the one that exists for these two; a higher index gives null and does not throw.
  EXPECT_EQ(w->HelpVisitWebsite(1), nullptr);
  EXPECT_EQ(w->ApplicationDonate(1), nullptr);
  ASSERT_NE(w->HelpDebug(), nullptr);
  EXPECT_FALSE(w->HelpDebug()->Visible()) << "found while hidden";
  EXPECT_EQ(w->EditClear()->Text(), "Delete");
  EXPECT_EQ(w->UntitledItem4()->Text(), "Select Line\u2026");
  EXPECT_EQ(w->EditSelectAll(), EditSelectAll(w.get()));

  // Without a menu bar a lookup has nothing to search, and it must throw rather than return null
  // as it does for a wrong index.
  w->MenuBar(nullptr);
  for (const auto& [name, read] : members) EXPECT_THROW(read(), NilObjectException) << name;
  w->Close();
}

}  // namespace
