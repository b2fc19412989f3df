// What the user does with the listed items: the link buttons, the contextual menu, the row drawing,
// the space bar and the web view under the list.
#include "ui/history/wndHistory.h"

#include "common/ColorLib.h"
#include "common/DateManipulation.h"
#include "common/DatePro.h"
#include "common/Helpers.h"
#include "engine/GurkCoreInternal.h"
#include "platform/framework/gui/Clipboard.h"
#include "platform/framework/gui/MenuItem.h"
#include "platform/framework/files/Opener.h"
#include "platform/framework/gui/PushButton.h"
#include "platform/framework/runtime/Utf8.h"
#include "ui/controls/HTMLViewerPro.h"
#include "ui/controls/SuperListbox.h"
#include "ui/history/ItemLinks.h"

#include <array>
#include <cmath>

namespace {

// These number the cells of a row in lstFeedItems. The last three hold links, and an empty cell
// there means the item has no such link.
enum Column { kTitleColumn = 0, kDateColumn = 1, kMagnetColumn = 2, kFileColumn = 3, kWebColumn = 4 };
constexpr int kMargin = 4;
constexpr int kBottomBar = 24;
constexpr int kListWithView = 150;
// The text colours of the list's rows, as the list draws a cell it paints itself.
constexpr Color kRowText{0, 0, 0, 0};
constexpr Color kSelectedRowText{255, 255, 255, 0};

// The text cut at the end, with an ellipsis, to the longest start that fits `width` (the widths of
// the starts grow with their length).
std::string shortened(Graphics& g, const std::string& text, double width) {
  // A text that fits whole keeps its full length, so the search below only meets texts that are
  // too wide uncut.
  if (g.StringWidth(text) <= width) return text;
  // Cutting by code points instead of bytes keeps a multi-byte UTF-8 character from being split.
  const std::u32string points = utf8::Decode(text);
  auto start = [&](std::size_t length) { return utf8::Encode(points.substr(0, length)) + "\u2026"; };
  std::size_t fits = 0, tooLong = points.size();
  // Halves the gap between a length taken to fit and one known not to. With 10 points of which 6
  // fit, it tries 5 (fits), 7 (too long) and 6 (fits), then stops at 6 and 7.
  while (tooLong - fits > 1) {
    std::size_t middle = (fits + tooLong) / 2;
    (g.StringWidth(start(middle)) <= width ? fits : tooLong) = middle;
  }
  // Length 0 was assumed to fit and never measured, so the bare ellipsis is checked here; a width
  // too small even for that gives an empty text.
  return fits == 0 && g.StringWidth(start(0)) > width ? "" : start(fits);
}

}  // namespace

std::string wndHistory::dateText(DatePro date) {
  // The parameter is taken by value, so the local offset is set on this function's own copy.
  date.GMTOffset(DatePro::LocalGMTOffset());
  return DateManipulation::isWithinDays(date, 1) ? date.ShortTime() : date.AbbreviatedDate();
}

// No selection and an empty cell give the same empty text, so callers need a single test.
std::string wndHistory::selectedCell(int column) const {
  int row = lstFeedItems->ListIndex();
  return row < 0 ? "" : lstFeedItems->Cell(row, column);
}

void wndHistory::openSelected(int column) {
  std::string link = selectedCell(column);
  if (!link.empty()) openLink(link);
}

bool wndHistory::openLink(const std::string& url) {
  if (ShowFeedURL(url)) return true;
  Helpers::Log("wndHistory.openLink :: A feed's link that is no http, https or magnet link is not opened",
               Helpers::kNotice);
  return false;
}

void wndHistory::showPage(const std::string& url) {
  // Anything that is no web address, "" included, loads an empty page, so the page of the item
  // shown before does not stay.
  if (ItemLinks::IsWebAddress(url)) WebBrowserView->LoadURL(url);
  else WebBrowserView->LoadPage("", std::string());
}

void wndHistory::btnMagnet_Action() { openSelected(kMagnetColumn); }
void wndHistory::btnFile_Action() { openSelected(kFileColumn); }
void wndHistory::btnWebLink_Action() { openSelected(kWebColumn); }
void wndHistory::srchField_Action() { BuildList(); }
void wndHistory::btnShowBrowser_Action() { SwitchView(); }
void wndHistory::lstFeedItems_Open() {}

void wndHistory::lstFeedItems_Change() {
  int row = lstFeedItems->ListIndex();
  if (row < 0) {
    for (const auto& button : {btnMagnet, btnFile, btnWebLink}) button->Enabled(false);
    showPage("");
    return;
  }
  btnMagnet->Enabled(!lstFeedItems->Cell(row, kMagnetColumn).empty());
  btnFile->Enabled(!lstFeedItems->Cell(row, kFileColumn).empty());
  btnWebLink->Enabled(!lstFeedItems->Cell(row, kWebColumn).empty());
  // A hidden view loads nothing while the user moves through the list; SwitchView loads the
  // selected item's page when it shows the view.
  if (WebBrowserView->Visible()) showPage(lstFeedItems->Cell(row, kWebColumn));
}

bool wndHistory::lstFeedItems_ConstructContextualMenu(MenuItem& base, int, int) {
  // The three arrays run in parallel, so index i must mean the same kind of link in each. An item
  // with a magnet and a web link gets two open entries, a separator and two copy entries.
  const std::array<std::string, 3> links{selectedCell(kMagnetColumn), selectedCell(kFileColumn), selectedCell(kWebColumn)};
  const std::array<std::string, 3> opens{kOpenMagnet(), kOpenFile(), kOpenWeb()};
  const std::array<std::string, 3> copies{kCopyMagnet(), kCopyFile(), kCopyWeb()};
  bool any = false;
  for (std::size_t i = 0; i < links.size(); ++i)
    if (!links[i].empty()) base.Append(std::make_shared<MenuItem>(opens[i])), any = true;
  if (any) base.Append(std::make_shared<MenuItem>("-"));
  for (std::size_t i = 0; i < links.size(); ++i)
    if (!links[i].empty()) base.Append(std::make_shared<MenuItem>(copies[i]));
  return true;
}

// Entries are recognised by their captions, so these must be the same texts the menu was built
// with. The link is read again from the selected row, not carried by the entry.
bool wndHistory::lstFeedItems_ContextualMenuAction(MenuItem& item) {
  const std::string chosen = item.Text();
  const std::array<std::pair<std::string, int>, 3> opens{
      {{kOpenMagnet(), kMagnetColumn}, {kOpenFile(), kFileColumn}, {kOpenWeb(), kWebColumn}}};
  const std::array<std::pair<std::string, int>, 3> copies{
      {{kCopyMagnet(), kMagnetColumn}, {kCopyFile(), kFileColumn}, {kCopyWeb(), kWebColumn}}};
  for (const auto& [text, column] : opens)
    if (chosen == text) {
      openSelected(column);
      return true;
    }
  for (const auto& [text, column] : copies)
    if (chosen == text) {
      if (std::string link = selectedCell(column); !link.empty()) Clipboard().Text(link);
      return true;
    }
  return true;
}

bool wndHistory::lstFeedItems_CellTextPaint(Graphics& g, int row, int column, int, int) {
  // Returning false leaves the cell to the list's own drawing; only title cells of existing rows
  // are painted here.
  if (row < 0 || column != kTitleColumn || row >= lstFeedItems->ListCount()) return false;
  // Centres the line of text vertically: height 20, ascent 12 and text height 16 give 10 + 12 - 8
  // = 14.
  const int baseline = static_cast<int>(std::trunc(g.Height() / 2.0 + g.TextAscent() - g.TextHeight() / 2.0));
  std::any tag = lstFeedItems->CellTag(row, kDateColumn);
  // The pointer form of any_cast gives nullptr for an empty or differently typed tag, so such a
  // row is painted without a date instead of throwing.
  const auto* date = std::any_cast<DatePro>(&tag);
  const std::string shown = date ? dateText(*date) : "";
  const bool selected = lstFeedItems->Selected(row);
  // Set before any width is taken, so both texts are measured in the weight they are drawn in.
  g.Bold = selected;
  g.ForeColor = selected ? kSelectedRowText : kRowText;
  const int w = static_cast<int>(std::trunc(g.StringWidth(shown)));
  const std::string title = GurkCore::ShownText(lstFeedItems->Cell(row, kTitleColumn));
  // In a cell 300 wide with a date 50 wide, the title may take 234, from 4 to 238; the date starts
  // at 242, which leaves a gap of one margin.
  g.DrawString(shortened(g, title, g.Width() - 4 * kMargin - w), kMargin, baseline);
  // Changed only after the title is drawn, so it colours the date alone; a selected row keeps its
  // one colour for both.
  if (!selected) g.ForeColor = ColorLib::HSL(211, 97, 58, 100);
  g.DrawString(shown, g.Width() - 2 * kMargin - w, baseline);
  return true;
}

// The space bar switches the web view on its release; its presses (repeats included) go nowhere.
bool wndHistory::lstFeedItems_KeyDown(const std::string& key) { return key == " "; }

void wndHistory::lstFeedItems_KeyUp(const std::string& key) {
  if (key == " ") SwitchView();
}

void wndHistory::SwitchView() {
  if (WebBrowserView->Visible()) {
    lstFeedItems->Height(Height() + 2 - kBottomBar);
    lstFeedItems->LockBottom(true);
    WebBrowserView->Visible(false);
    WebBrowserView->Top(-1000);
    return;
  }
  // Loaded here because lstFeedItems_Change skips loading while the view is hidden.
  if (std::string link = selectedCell(kWebColumn); !link.empty()) showPage(link);
  // The order matters from here on: the view's top comes from the list's new height, its width
  // from its left and its height from its top. With the list at 0 in a window 600 high, the view
  // starts at 150 and is 600 - 150 - 24 = 426 high.
  lstFeedItems->Height(kListWithView);
  lstFeedItems->LockBottom(false);
  WebBrowserView->Top(lstFeedItems->Top() + lstFeedItems->Height());
  WebBrowserView->Left(lstFeeds->Left() + lstFeeds->Width());
  WebBrowserView->Width(Width() - WebBrowserView->Left());
  WebBrowserView->Height(Height() - WebBrowserView->Top() - kBottomBar);
  WebBrowserView->Visible(true);
}
