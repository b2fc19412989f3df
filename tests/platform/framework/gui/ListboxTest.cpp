/*
 * Drives a Listbox in three ways: by its own calls on an unshown list, by AppKit events built here
 * and handed to a shown window, and by real pointer and key input through the X server. The
 * helpers firstCells and column turn the rows into string vectors, so one comparison checks order,
 * indentation and text together. ShownList supplies the window and the synthetic keys and clicks,
 * and EditedList builds on it for editing in cells. The sorting tests share the rows that fill
 * adds, and the drop tests replace the drag pasteboard with small Objective-C classes that read
 * one shared text. Handlers set on the list record what they receive, and the tests compare those
 * records with the state of the list.
 */
#include "platform/framework/gui/Listbox.h"

#include "platform/framework/gui/DragItem.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/mends/SystemColors.h"
#include "platform/framework/gui/Window.h"
#include "tests/platform/framework/FollowingWindows.h"
#include "tests/platform/framework/GuiTesting.h"
#include "tests/platform/framework/ServerClick.h"
#include "tests/platform/framework/ServerFocus.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using gui_testing::pump;

// Shows each row's indent as leading spaces before its first cell, so a row "inserted" with indent
// 2 reads "  inserted". A wrong depth then fails the same comparison as a wrong order.
std::vector<std::string> firstCells(const Listbox& list) {
  std::vector<std::string> cells;
  for (int i = 0; i < list.ListCount(); ++i) cells.push_back(std::string(list.RowIndent(i), ' ') + list.Cell(i, 0));
  return cells;
}

TEST(Listbox, RowsCellsAndTags) {
  Listbox list;
  list.ColumnCount(3);
  list.AddRow("a", "b", "c");
  list.AddRow(std::vector<std::string>{"d"});
  // The last argument is the indent, not a second cell. The row lands before "d", which moves to
  // index 2, and LastIndex then answers 1: the row added most recently, not the bottom one.
  list.InsertRow(1, "inserted", 2);
  EXPECT_EQ(list.ListCount(), 3);
  EXPECT_EQ(list.LastIndex(), 1);
  EXPECT_EQ(firstCells(list), (std::vector<std::string>{"a", "  inserted", "d"}));
  EXPECT_EQ(list.Cell(0, 2), "c");
  // "d" was added with one cell in a list of three columns; the cells not given read as empty text
  // and can be set later.
  EXPECT_EQ(list.Cell(2, 1), "");
  list.Cell(2, 1, "e");
  EXPECT_EQ(list.Cell(2, 1), "e");
  list.RowTag(0, std::string("feed"));
  list.CellTag(0, 1, 42);
  EXPECT_EQ(std::any_cast<std::string>(list.RowTag(0)), "feed");
  EXPECT_EQ(std::any_cast<int>(list.CellTag(0, 1)), 42);
  EXPECT_FALSE(list.RowTag(1).has_value());
  list.RemoveRow(0);
  EXPECT_EQ(list.Cell(0, 0), "inserted");

  // Two rows and three columns are left here, so row 5, column 3 and an insertion at 4 all lie
  // outside. Each must throw rather than be clamped to the nearest valid index.
  EXPECT_THROW(list.Cell(5, 0), OutOfBoundsException);
  EXPECT_THROW(list.Cell(0, 3), OutOfBoundsException);
  EXPECT_THROW(list.RowTag(-1), OutOfBoundsException);
  EXPECT_THROW(list.InsertRow(4, "x"), OutOfBoundsException);
  list.DeleteAllRows();
  EXPECT_EQ(list.ListCount(), 0);
  EXPECT_EQ(list.LastIndex(), -1);
}

// Counts Change through a chain of selections. An assignment that leaves the selection as it is
// raises nothing, and replacing one selected row by another raises one Change, not one for the row
// that loses the selection and one for the row that gains it.
TEST(Listbox, SelectionRaisesChangeAlsoWhenCodeChangesIt) {
  Listbox list;
  for (const char* t : {"0", "1", "2", "3"}) list.AddRow(t);
  int changes = 0;
  list.Change = [&] { ++changes; };
  EXPECT_EQ(list.ListIndex(), -1);
  list.ListIndex(2);
  EXPECT_EQ(changes, 1);
  list.ListIndex(2);
  EXPECT_EQ(changes, 1);
  list.Selected(1, true);  // single selection: replaces
  EXPECT_EQ(list.ListIndex(), 1);
  EXPECT_EQ(list.SelCount(), 1);
  EXPECT_EQ(changes, 2);

  // Selecting row 3 beside row 1 raises the third Change, yet ListIndex stays 1, the lowest
  // selected row.
  list.SelectionType = Listbox::SelectionMultiple;
  list.Selected(3, true);
  EXPECT_EQ(list.SelCount(), 2);
  EXPECT_EQ(list.ListIndex(), 1);
  // Removing row 1 takes a selected row away, hence the fourth Change. The other selected row
  // slides from 3 to 2, which is what ListIndex then reports. Removing the unselected row 0 shifts
  // it again, to 1, without a Change.
  list.RemoveRow(1);  // a selected row goes
  EXPECT_EQ(changes, 4);
  EXPECT_EQ(list.ListIndex(), 2);
  list.RemoveRow(0);  // an unselected one
  EXPECT_EQ(changes, 4);
  list.ListIndex(-1);
  EXPECT_EQ(list.SelCount(), 0);
  EXPECT_EQ(changes, 5);
  EXPECT_THROW(list.ListIndex(9), OutOfBoundsException);
}

// While ExpandRow runs, AddRow and AddFolder put rows under the folder being expanded, one indent
// deeper, instead of at the end of the list. Outside the handler AddRow appends again, as the last
// step checks.
TEST(Listbox, FoldersExpandIntoChildrenAndCollapse) {
  Listbox list;
  list.AddFolder("Feeds");
  list.AddRow("Other");
  std::vector<std::string> events;
  list.ExpandRow = [&](int row) {
    events.push_back("expand " + std::to_string(row));
    if (list.Cell(row, 0) == "Feeds") {
      list.AddFolder("Podcasts");
      list.AddRow("News");
    } else {
      list.AddRow("Episode");
    }
  };
  list.CollapseRow = [&](int row) { events.push_back("collapse " + std::to_string(row)); };

  // Expanding row 0 gives Feeds, Podcasts, News, Other. Podcasts is then row 1, and expanding it
  // puts Episode at row 2 with indent 2, before News.
  list.Expanded(0, true);
  list.Expanded(1, true);
  EXPECT_EQ(firstCells(list), (std::vector<std::string>{"Feeds", " Podcasts", "  Episode", " News", "Other"}));
  list.Expanded(0, true);  // already expanded
  list.Expanded(4, true);  // not a folder
  // Selects Episode, two levels below Feeds, before the counting handler is set, so the count
  // holds what the collapse alone causes. Collapsing Feeds removes rows at both depths, and the
  // expanded Podcasts inside it raises no CollapseRow of its own.
  list.ListIndex(2);
  int changes = 0;
  list.Change = [&] { ++changes; };
  list.Expanded(0, false);
  EXPECT_EQ(firstCells(list), (std::vector<std::string>{"Feeds", "Other"}));
  EXPECT_EQ(changes, 1);  // the selected child went
  EXPECT_EQ(events, (std::vector<std::string>{"expand 0", "expand 1", "collapse 0"}));
  EXPECT_FALSE(list.Expanded(0));
  EXPECT_TRUE(list.RowIsFolder(0));
  EXPECT_FALSE(list.RowIsFolder(1));
  list.AddRow("Last");  // not expanding any more: appended
  EXPECT_EQ(list.Cell(2, 0), "Last");
}

// With Hierarchical off, the handler has to place the child itself, with an explicit position and
// indent, and collapsing leaves that row in place. The same calls on a hierarchical list would
// remove it.
TEST(Listbox, ANonHierarchicalListLeavesChildrenToTheProgram) {
  Listbox list;
  list.Hierarchical = false;
  list.AddFolder("Feeds");
  list.AddRow("Other");
  list.ExpandRow = [&](int row) { list.InsertRow(row + 1, "child", 1); };
  list.Expanded(0, true);
  list.Expanded(0, false);
  EXPECT_EQ(firstCells(list), (std::vector<std::string>{"Feeds", " child", "Other"}));
}

TEST(Listbox, ColumnWidthsShareTheWidth) {
  Listbox list;
  list.Width(300);
  list.ColumnCount(3);
  list.ColumnWidths("");
  int shares = 0;
  for (int c = 0; c < 3; ++c) shares += list.ColumnWidth(c);
  // The visible width: all but the border and a scroller.
  const int total = static_cast<int>(objc::send<appkit::Size, "contentSize">(list.Handle()).width);
  // The margin of 30 leaves room for a border and a scroller, and the margin of 2 below for what
  // rounding three equal shares can lose.
  EXPECT_NEAR(total, 300, 30);
  EXPECT_NEAR(shares, total, 2) << "three equal shares";
  struct Case {
    const char* widths;
    std::vector<int> expected;  // -1: the rest
  };
  // Fixed and percentage widths are taken first and the stars split what is left, in whole pixels.
  // With a total of 281, "50%" gives 140 and the two columns without an entry get (281 - 140) / 2
  // = 70 each. Spaces around an entry are ignored. Where 200 + 200 already exceeds the total, the
  // star column gets 0, not a negative width.
  const std::vector<Case> cases = {
      {"50,*,*", {50, (total - 50) / 2, (total - 50) / 2}},
      {"50%", {total / 2, (total - total / 2) / 2, (total - total / 2) / 2}},
      {"40, 60 ,*", {40, 60, total - 100}},
      {"200,200,*", {200, 200, 0}},
  };
  for (const auto& c : cases) {
    list.ColumnWidths(c.widths);
    for (int col = 0; col < 3; ++col) EXPECT_EQ(list.ColumnWidth(col), c.expected[col]) << c.widths << " " << col;
  }
}

// The rows view fills the list's visible part at every size and is higher only when the rows need
// it, so that rows that fit never scroll.
TEST(Listbox, TheRowsFillTheListAtEverySizeAndScrollOnlyWhenTheyDoNotFit) {
  auto window = std::make_shared<Window>();
  window->Width(300);
  window->Height(500);
  auto list = std::make_shared<Listbox>();
  list->SetBounds(0, 0, 300, 220);
  window->AddControl(list);
  window->Show();
  pump();
  struct Case {
    int rows, height;
    bool scrolls;
  };
  // One list goes through the cases in turn, so it both grows and shrinks between them. At the
  // default row height of 20, 30 rows need 600 and scroll even at 480, while 10 rows need 200:
  // they scroll at 150 and fit at 480. The empty list must still fill its visible part.
  for (const Case& c : {Case{1, 220, false}, Case{1, 480, false}, Case{1, 30, false}, Case{30, 220, true},
                        Case{30, 480, true}, Case{10, 480, false}, Case{10, 150, true}, Case{0, 100, false}}) {
    while (list->ListCount() > c.rows) list->RemoveRow(0);
    while (list->ListCount() < c.rows) list->AddRow("Row");
    // The size is read only after pump, when the pending layout work from the new rows and height
    // has had its turn.
    list->Height(c.height);
    pump();
    const appkit::Size visible = objc::send<appkit::Size, "contentSize">(list->Handle());
    const appkit::Size rows = objc::send<appkit::Rect, "frame">(list->DocumentView()).size;
    const std::string name = std::to_string(c.rows) + " rows at " + std::to_string(c.height);
    EXPECT_EQ(rows.width, visible.width) << name;
    if (c.scrolls) EXPECT_EQ(rows.height, c.rows * list->DefaultRowHeight()) << name;
    else EXPECT_EQ(rows.height, visible.height) << name;
  }
  window->Close();
}

// A list of 1000 rows in a window that is open for the lifetime of the object. Rows are 20 high
// and column 1 starts at x 100, so the point (130, 45) is row 2, column 1. Rows 0, 100, 200 and so
// on are folders. Tests that click by coordinates depend on these measures.
struct ShownList {
  std::shared_ptr<Window> window = std::make_shared<Window>();
  std::shared_ptr<Listbox> list = std::make_shared<Listbox>();
  ShownList() {
    window->Width(300);
    window->Height(220);
    list->SetBounds(0, 0, 300, 220);
    list->ColumnCount(2);
    list->ColumnWidths("100,*");
    window->AddControl(list);
    for (int i = 0; i < 1000; ++i) {
      if (i % 100 == 0) list->AddFolder("Folder " + std::to_string(i));
      else list->AddRow("Row " + std::to_string(i), std::to_string(i));
    }
    window->Show();
    pump();
  }
  ~ShownList() { window->Close(); }
  // A copy would share the window, and the first of the two to be destroyed would close it under
  // the other.
  ShownList(const ShownList&) = delete;
  ShownList& operator=(const ShownList&) = delete;
  // Hands the event straight to the window, which passes it to its first responder. The keyboard
  // focus of the X server plays no part, but the list must have the focus inside the window, or
  // the keys go elsewhere.
  void key(const std::string& characters) const {
    objc::send<void, "sendEvent:">(window->Handle(), gui_testing::keyEvent(window->Handle(), characters));
  }
  // A click at a point of the list's visible rows (top-left coordinates), as the window delivers it.
  // The release waits in the queue, for a tracking loop that the press might start.
  void click(int x, int y, int clicks = 1, unsigned long modifiers = 0) const {
    // The given y counts from the top of what is visible, so the scroll offset is added: scrolled
    // to row 10 the offset is 200, and y 5 becomes 205.5, in row 10. The half pixel aims at the
    // middle of a pixel, away from the borders between cells. Converting to a null view yields
    // window coordinates, which mouse events carry.
    id document = list->DocumentView();
    double top = objc::send<appkit::Rect, "visibleRect">(document).origin.y;
    appkit::Point at = objc::send<appkit::Point, "convertPoint:toView:">(document, appkit::Point{x + 0.5, top + y + 0.5},
                                                                         static_cast<id>(nullptr));
    auto event = [&](unsigned long type) {
      return objc::send<id, "mouseEventWithType:location:modifierFlags:timestamp:windowNumber:context:eventNumber:clickCount:pressure:">(
          objc::cls<"NSEvent">(), type, at, modifiers, 0.0, objc::send<long, "windowNumber">(window->Handle()),
          static_cast<id>(nullptr), 0L, static_cast<long>(clicks), 1.0f);
    };
    // Has to be posted before the press is sent. A press that starts a tracking loop does not
    // return until that loop sees a release, so a post placed after it would never be reached.
    objc::send<void, "postEvent:atStart:">(gui_testing::app(), event(2 /* left up */), appkit::no);
    objc::send<void, "sendEvent:">(window->Handle(), event(appkit::kLeftMouseDown));
    // Takes the release from the queue if no tracking loop did, so that it cannot leak into the
    // next click.
    pump(0.02);
  }
};

// A click that comes while the program is busy (here: inside a timer, after a pointer move) selects
// its row in the same wait for events, 100 move-then-click pairs in a row, alternately on two rows.
TEST(Listbox, EachRealClickAfterAMoveSelectsItsRowWithoutWaitingForAnotherEvent) {
  ShownList s;
  gui_testing::launch();
  id document = s.list->DocumentView();
  // AppKit counts screen coordinates from the bottom and the X server from the top, so onScreen
  // subtracts y from this height.
  const double screenHeight =
      objc::send<appkit::Rect, "frame">(objc::send<id, "screen">(s.window->Handle())).size.height;
  // Aims at the middle of a row: row 2 gives y 2 * 20 + 10 = 50. It holds for rows that are in
  // view while the list is not scrolled.
  auto onScreen = [&](int row) {
    const appkit::Point inWindow = objc::send<appkit::Point, "convertPoint:toView:">(
        document, appkit::Point{130, row * 20.0 + 10}, static_cast<id>(nullptr));
    const appkit::Point at = objc::send<appkit::Point, "convertBaseToScreen:">(s.window->Handle(), inWindow);
    return std::pair<int, int>{static_cast<int>(at.x), static_cast<int>(screenHeight - at.y)};
  };
  for (int pair = 0; pair < 100; ++pair) {
    // Alternating between two rows makes each click change the selection. With one row, the wait
    // below would be satisfied by the previous click and prove nothing.
    const int row = pair % 2 == 0 ? 2 : 5;
    const auto [x, y] = onScreen(row);
    // The coordinates are captured by value, because the callback runs later, from within the
    // wait. The move ends 4 pixels above the click, still inside the same row.
    gui_testing::after(0, [x, y] {
      gui_testing::serverMove(x, y - 4);
      gui_testing::serverClick(x, y);
    });
    ASSERT_TRUE(gui_testing::waitUntil([&] { return s.list->ListIndex() == row; })) << "pair " << pair;
  }
}

// The characters U+F701 and U+F700 are AppKit's codes for the down and up arrow keys. With nothing
// selected, the first down arrow chooses row 0, and 30 more reach row 30.
TEST(Listbox, KeysMoveTheSelectionUnlessKeyDownTakesThem) {
  ShownList s;
  s.list->SetFocus();
  bool consume = false;
  s.list->KeyDown = [&](const std::string&) { return consume; };
  s.key("\uF701");
  EXPECT_EQ(s.list->ListIndex(), 0);
  for (int i = 0; i < 30; ++i) s.key("\uF701");
  EXPECT_EQ(s.list->ListIndex(), 30);
  // At 20 pixels a row, at most 11 rows fit in 220, so row 30 can be in view only if the top row
  // is about 20; 15 leaves some slack.
  EXPECT_GT(s.list->ScrollPosition(), 15);  // scrolled to keep the selection in view
  s.key("\uF700");
  EXPECT_EQ(s.list->ListIndex(), 29);
  // A KeyDown that answers true uses up the key, so the up arrow no longer moves the selection.
  // Answering false, as before, lets the list act on it.
  consume = true;
  s.key("\uF700");
  EXPECT_EQ(s.list->ListIndex(), 29);
  // From the last row, a down arrow stays put: it neither wraps to row 0 nor clears the selection.
  s.list->ListIndex(999);
  consume = false;
  s.key("\uF701");
  EXPECT_EQ(s.list->ListIndex(), 999);
}

// CellClick gets coordinates relative to the cell. The click at (130, 45) is reported as 30,5,
// since column 1 starts at 100 and row 2 at 40; (30, 65) gives 30,5 as well, in row 3. Answering
// false lets the list go on to select the row.
TEST(Listbox, ClicksSelectReportCellsAndToggleFolders) {
  ShownList s;
  std::vector<std::string> clicks;
  s.list->CellClick = [&](int row, int column, int x, int y) {
    clicks.push_back(std::to_string(row) + ":" + std::to_string(column) + " at " + std::to_string(x) + "," +
                     std::to_string(y));
    return false;
  };
  int doubles = 0;
  s.list->DoubleClick = [&] { ++doubles; };
  s.click(130, 45);  // row 2, column 1
  EXPECT_EQ(s.list->ListIndex(), 2);
  // One press with a click count of 2, not two presses, so it adds a single CellClick and a single
  // DoubleClick.
  s.click(30, 65, 2);  // row 3, double
  EXPECT_EQ(s.list->ListIndex(), 3);
  EXPECT_EQ(doubles, 1);
  EXPECT_EQ(clicks, (std::vector<std::string>{"2:1 at 30,5", "3:0 at 30,5"}));
  int expanded = 0;
  s.list->ExpandRow = [&](int) {
    ++expanded;
    s.list->AddRow("child");
  };
  s.click(6, 10);  // the triangle of folder row 0
  EXPECT_EQ(expanded, 1);
  EXPECT_TRUE(s.list->Expanded(0));
  EXPECT_EQ(s.list->Cell(1, 0), "child");
  // With row 10 at the top, y 5 must select row 10 and not row 0, so the scroll offset counts when
  // a click is turned into a row.
  s.list->ScrollPosition(10);
  s.click(30, 5);
  EXPECT_EQ(s.list->ListIndex(), 10);
}

// Clicks below the rows and Ctrl-clicks on the only selected row leave none selected, unless the
// list requires a selection; code may always leave none.
TEST(Listbox, TheUserLeavesNoRowSelectedUnlessTheListRequiresOne) {
  ShownList s;
  s.list->DeleteAllRows();
  for (const char* name : {"one", "two", "three"}) s.list->AddRow(name, "");
  // Three rows of 20 end at 60, so 150 is in the empty area, and 25 falls in row 1.
  constexpr int kBelowTheRows = 150, kRowOne = 25;
  for (bool required : {false, true}) {
    SCOPED_TRACE(required ? "required" : "not required");
    s.list->RequiresSelection = required;
    s.list->SelectionType = Listbox::SelectionSingle;
    s.list->ListIndex(1);
    s.click(30, kBelowTheRows);
    EXPECT_EQ(s.list->ListIndex(), required ? 1 : -1);
    // Selects row 1 again, because the click below the rows has cleared it when no selection is
    // required.
    s.list->ListIndex(1);
    s.click(30, kRowOne, 1, appkit::kCommandKeyMask);
    EXPECT_EQ(s.list->ListIndex(), required ? 1 : -1);
    s.click(30, 5, 1, appkit::kCommandKeyMask);
    EXPECT_EQ(s.list->ListIndex(), 0) << "a Ctrl-click on another row chooses it";

    // Row 0 is still selected from the click before, so adding row 1 makes two. The Ctrl-click
    // then takes row 0 out, which is allowed in both rounds because row 1 remains. The Shift-click
    // on row 1 concerns the last selected row, and there RequiresSelection decides.
    s.list->SelectionType = Listbox::SelectionMultiple;
    s.list->Selected(1, true);
    s.click(30, 5, 1, appkit::kCommandKeyMask);
    EXPECT_EQ(s.list->SelCount(), 1) << "one of two may go";
    s.click(30, kRowOne, 1, appkit::kShiftKeyMask);
    EXPECT_EQ(s.list->SelCount(), required ? 1 : 0);
    s.list->ListIndex(-1);
    EXPECT_EQ(s.list->ListIndex(), -1);
  }
}

// Rows and the heading take the row height; the pressed heading is drawn darker, with its mark.
TEST(Listbox, RowsTakeTheRowHeightAndThePressedHeadingShows) {
  ShownList s;
  s.list->HasHeading = true;
  s.list->DefaultRowHeight(24);
  // The heading takes one row height, y 0 to 23, and answers -1. Row 0 then covers 24 to 47 and
  // row 1 starts at 48.
  EXPECT_EQ(s.list->RowFromY(23), -1) << "the heading";
  EXPECT_EQ(s.list->RowFromY(24), 0);
  EXPECT_EQ(s.list->RowFromY(47), 0);
  EXPECT_EQ(s.list->RowFromY(48), 1);
  EXPECT_THROW(s.list->DefaultRowHeight(0), OutOfBoundsException);

  // Takes a new capture on each call, so it shows the heading as it is after the latest change. x
  // 200 lies in column 1 and x 60 in column 0, and y 8 is inside the heading.
  auto headingAt = [&](int x) { return gui_testing::Capture(s.list->DocumentView()).at(x, 8); };
  const Color plain = headingAt(200);
  EXPECT_EQ(s.list->HeadingIndex(), -1);
  s.list->HeadingIndex(1);
  EXPECT_NE(headingAt(200), plain);
  EXPECT_EQ(headingAt(60), plain) << "only the pressed heading";
  s.list->HeadingIndex(-1);
  EXPECT_EQ(headingAt(200), plain);
  EXPECT_THROW(s.list->HeadingIndex(2), OutOfBoundsException);
  EXPECT_THROW(s.list->HeadingIndex(-2), OutOfBoundsException);
  s.list->SortedColumn(1);
  s.list->Sort();
  EXPECT_EQ(s.list->HeadingIndex(), -1) << "sorting by code presses no heading";
  s.click(60, 5);
  EXPECT_EQ(s.list->HeadingIndex(), 0) << "a heading click that sorts presses its heading";
  EXPECT_EQ(s.list->SortedColumn(), 0);
  // Presses the heading of column 1 and then drops that column. The index must fall back to -1,
  // since 1 would no longer name a column.
  s.list->HeadingIndex(1);
  s.list->ColumnCount(1);
  EXPECT_EQ(s.list->HeadingIndex(), -1) << "its column is gone";
}

// Headings are flat in the desktop's colours, a thin rule below them and between them; the text and
// the selection take the desktop's colours too.
TEST(Listbox, HeadingsRowsAndSelectionAreInTheDesktopsColours) {
  ShownList s;
  s.list->HasHeading = true;
  s.list->DefaultRowHeight(24);
  s.list->Heading(0, "Name");
  s.list->ListIndex(1);
  gui_testing::Capture shot(s.list->DocumentView());
  const Color heading = appkit::systemColor("headerColor"), rule = appkit::systemColor("gridColor");
  // The points follow from a row height of 24 and a first column of 100: y 23 is the last line of
  // the heading, x 99 the last pixel of column 0, y 30 is in row 0 and y 54 in the selected row 1.
  // x 200 is clear of the text.
  EXPECT_EQ(shot.at(200, 4), heading);
  EXPECT_EQ(shot.at(200, 23), rule) << "below the headings";
  EXPECT_EQ(shot.at(99, 10), rule) << "between two headings";
  EXPECT_EQ(shot.at(200, 30), appkit::systemColor("controlBackgroundColor")) << "a row";
  EXPECT_EQ(shot.at(200, 54), appkit::systemColor("selectedControlColor")) << "the selected row";
  // The heading's text is in the text colour, not black.
  const Color ink = appkit::systemColor("controlTextColor");
  // Scans the heading of column 0 without its rules at y 23 and x 99. More than 10 dark pixels
  // show that the text was drawn at all; without that check, an empty heading would pass. No pixel
  // may be darker than the text colour by more than 8 in a channel, which black text would be
  // wherever that colour is lighter.
  int inked = 0, darker = 0;
  for (int y = 0; y < 23; ++y)
    for (int x = 0; x < 98; ++x) {
      const Color seen = shot.at(x, y);
      inked += seen.Green < 128;
      darker += seen.Red < ink.Red - 8 || seen.Green < ink.Green - 8 || seen.Blue < ink.Blue - 8;
    }
  EXPECT_GT(inked, 10);
  EXPECT_EQ(darker, 0);
}

// The Graphics passed in covers a single cell: (0, 0) is the cell's own corner and its size is the
// cell's, 100x20 in column 0. The handler fills the cell and marks its corner with one red pixel,
// so the capture shows where each cell begins, such as (100, 40) for row 2, column 1.
TEST(Listbox, CellBackgroundPaintGetsEachCellAndTheHighlightStays) {
  ShownList s;
  std::vector<std::string> painted;
  s.list->CellBackgroundPaint = [&](Graphics& g, int row, int column) {
    // Records the first three rows, which is as many as the checks below need.
    if (row < 3) painted.push_back(std::to_string(row) + ":" + std::to_string(column) + " " + std::to_string(g.Width()) +
                                   "x" + std::to_string(g.Height()));
    if (row == 1) return true;  // answers True and paints nothing, as a selected row in a subclass
    g.ForeColor = {250, 240, 200, 0};
    g.FillRect(0, 0, g.Width(), g.Height());
    g.ForeColor = {255, 0, 0, 0};
    g.DrawLine(0, 0, 0, 0);
    return true;
  };
  s.list->ListIndex(1);
  gui_testing::Capture shot(s.list->DocumentView());
  int width = s.list->ColumnWidth(1);
  EXPECT_NE(std::find(painted.begin(), painted.end(), "0:0 100x20"), painted.end());
  EXPECT_NE(std::find(painted.begin(), painted.end(), "2:1 " + std::to_string(width) + "x20"), painted.end());
  EXPECT_EQ(shot.at(0, 0), (Color{255, 0, 0, 0}));     // row 0, column 0 origin
  EXPECT_EQ(shot.at(100, 40), (Color{255, 0, 0, 0}));  // row 2, column 1 origin
  EXPECT_EQ(shot.at(50, 45), (Color{250, 240, 200, 0}));
  // Row 1 answered true without painting, so the dark red and strong blue values here can come
  // only from the highlight drawn by the list.
  Color highlight = shot.at(95, 25);  // the selected row 1
  EXPECT_LT(highlight.Red, 100);
  EXPECT_GT(highlight.Blue, 150);
}

}  // namespace

namespace sorting {

// Unlike firstCells this leaves out the indent and reads a column of choice, as needed to check
// the order of numbers as well as of names.
std::vector<std::string> column(const Listbox& list, int c) {
  std::vector<std::string> cells;
  for (int i = 0; i < list.ListCount(); ++i) cells.push_back(list.Cell(i, c));
  return cells;
}

// Rows of a name and a number; the numbers' texts do not sort as numbers.
void fill(Listbox& list) {
  // The tests rely on these positions: "beta" is row 0 and "al" row 4. "Alpha" and "alpha" share
  // the number 9, which gives a sort by numbers a tie to settle.
  list.ColumnCount(2);
  for (auto [name, number] : {std::pair{"beta", "10"}, {"Alpha", "9"}, {"gamma", "100"}, {"alpha", "9"}, {"al", "1"}})
    list.AddRow(name, number);
}

TEST(ListboxSort, OrdersByTheSortedColumnsTextInItsDirection) {
  struct Case {
    int column, direction;
    std::vector<std::string> names;
  };
  // Descending by name puts "alpha" before "Alpha", the exact reverse of ascending, so the two are
  // ordered and not treated as equal. SortNone and a sorted column of -1 both leave the rows as
  // they were added.
  const std::vector<Case> cases = {
      {0, Listbox::SortAscending, {"al", "Alpha", "alpha", "beta", "gamma"}},
      {0, Listbox::SortDescending, {"gamma", "beta", "alpha", "Alpha", "al"}},
      {1, Listbox::SortAscending, {"al", "beta", "gamma", "Alpha", "alpha"}},  // "1" < "10" < "100" < "9"
      {1, Listbox::SortNone, {"beta", "Alpha", "gamma", "alpha", "al"}},
      {-1, Listbox::SortAscending, {"beta", "Alpha", "gamma", "alpha", "al"}},
  };
  for (const auto& c : cases) {
    Listbox list;
    fill(list);
    list.SortedColumn(c.column);
    // Column -1 means no sorted column, and asking for its direction throws.
    if (c.column >= 0) list.ColumnSortDirection(c.column, c.direction);
    list.Sort();
    EXPECT_EQ(column(list, 0), c.names) << c.column << " " << c.direction;
  }
}

// Accented names sort beside their base letter; names that differ only in case keep one order.
TEST(ListboxSort, AccentedTextSortsBesideItsBaseLetter) {
  // "zeta" is added before "Zeta" but comes out after it, while "Ärger" comes before "ärger" as
  // added. The order of names that differ in case therefore comes from the comparison, not from
  // the order of insertion.
  Listbox list;
  for (const char* name : {"zeta", "Ärger", "Øre", "alpha", "ärger", "Zeta", "Eclair", "école"}) list.AddRow(name);
  list.SortedColumn(0);
  list.Sort();
  EXPECT_EQ(column(list, 0),
            (std::vector<std::string>{"alpha", "Ärger", "ärger", "Eclair", "école", "Øre", "Zeta", "zeta"}));
}

TEST(ListboxSort, SelectionAndTagsMoveWithTheirRows) {
  Listbox list;
  fill(list);
  // The tag and the selection are both put on "beta", which sorting moves from row 0 to row 3.
  // Both must follow it, and since the same row stays selected, no Change is raised.
  list.RowTag(0, std::string("beta's"));
  list.ListIndex(0);
  int changes = 0;
  list.Change = [&] { ++changes; };
  EXPECT_EQ(list.SortedColumn(), -1);
  EXPECT_EQ(list.ColumnSortDirection(1), Listbox::SortAscending);
  list.SortedColumn(0);
  list.Sort();
  EXPECT_EQ(list.ListIndex(), 3);
  EXPECT_EQ(std::any_cast<std::string>(list.RowTag(3)), "beta's");
  EXPECT_EQ(list.LastIndex(), 4);  // the last row, as loops up to LastIndex expect
  EXPECT_EQ(changes, 0);
  EXPECT_THROW(list.SortedColumn(2), OutOfBoundsException);
  EXPECT_THROW(list.ColumnSortDirection(0, 2), OutOfBoundsException);
  EXPECT_THROW(list.ColumnSortDirection(-1), OutOfBoundsException);
  // Column 0 survives the cut to one column and stays the sorted one. Further down, column 1 is
  // the sorted one when it is cut, so the setting returns to -1.
  list.ColumnCount(1);
  EXPECT_EQ(list.SortedColumn(), 0);
  list.SortedColumn(0);
  list.ColumnCount(2);
  list.SortedColumn(1);
  list.ColumnCount(1);  // the sorted column went
  EXPECT_EQ(list.SortedColumn(), -1);
  // Growing again does not bring back the numbers that column 1 held before it was removed.
  list.ColumnCount(3);  // new columns are empty in every row
  EXPECT_EQ(list.Cell(0, 2), "");
  EXPECT_EQ(list.Cell(0, 1), "");
}

// CompareRows answers true when it has set result, and false to leave that pair to the comparison
// of the texts.
TEST(ListboxSort, CompareRowsDecidesWhereItAnswers) {
  Listbox list;
  fill(list);
  list.SortedColumn(1);
  std::vector<std::pair<int, int>> asked;
  // Numbers compared as numbers, except for row 4 ("al"), left to the texts.
  list.CompareRows = [&](int row1, int row2, int c, int& result) {
    EXPECT_EQ(c, 1);
    asked.emplace_back(row1, row2);
    // The handler reads cells by row number while the sort is under way, so the numbers must keep
    // meaning the rows as they stood before it: 4 is "al" throughout. Its text "1" sorts before
    // "10", "100" and "9", which agrees with the numeric order of the others.
    if (row1 == 4 || row2 == 4) return false;
    int a = std::stoi(list.Cell(row1, c)), b = std::stoi(list.Cell(row2, c));
    result = a < b ? -1 : a > b ? 1 : 0;
    return true;
  };
  list.Sort();
  EXPECT_EQ(column(list, 0), (std::vector<std::string>{"al", "Alpha", "alpha", "beta", "gamma"}));
  EXPECT_FALSE(asked.empty());
  // Each pair must name two different rows that exist, so a handler may read their cells without
  // checking.
  for (auto [a, b] : asked) EXPECT_TRUE(a >= 0 && a < 5 && b >= 0 && b < 5 && a != b);

  // An exception from the handler must come out of Sort with the rows untouched. The direction is
  // descending by now, so a sort that went through in spite of it would show as a different order.
  list.CompareRows = [](int, int, int, int&) -> bool { throw RuntimeException("cannot compare"); };
  list.ColumnSortDirection(1, Listbox::SortDescending);
  EXPECT_THROW(list.Sort(), RuntimeException);
  EXPECT_EQ(column(list, 0), (std::vector<std::string>{"al", "Alpha", "alpha", "beta", "gamma"}));  // unchanged
}

// The indents define the tree here; no folder is expanded by a call. Each level is sorted by
// itself and each subtree moves with its folder: Audio goes before Video, then Archive, b and zoo
// are ordered under Video, and attic and old under Archive.
TEST(ListboxSort, AFoldersRowsStayUnderItSortedAmongThemselves) {
  Listbox list;
  list.AddFolder("Video");
  list.InsertRow(1, "zoo", 1);
  list.InsertFolder(2, "Archive", 1);
  list.InsertRow(3, "old", 2);
  list.InsertRow(4, "attic", 2);
  list.InsertRow(5, "b", 1);
  list.AddRow("Audio");
  list.SortedColumn(0);
  list.Sort();
  EXPECT_EQ(firstCells(list), (std::vector<std::string>{"Audio", "Video", " Archive", "  attic", "  old", " b", " zoo"}));
}

TEST(ListboxSort, HeadingClicksSortAndReverse) {
  ShownList s;
  s.list->DeleteAllRows();
  s.list->HasHeading = true;
  fill(*s.list);
  std::vector<int> pressed;
  bool takeIt = false;
  // The answer decides whether the list sorts: true means the program has dealt with the press,
  // false lets the list go on.
  s.list->HeaderPressed = [&](int c) {
    pressed.push_back(c);
    return takeIt;
  };
  s.click(130, 5);  // the heading of column 1
  EXPECT_EQ(s.list->SortedColumn(), 1);
  EXPECT_EQ(column(*s.list, 1), (std::vector<std::string>{"1", "10", "100", "9", "9"}));
  // A second click on the sorted column reverses its direction. Column 0, clicked next, still
  // starts ascending, because each column keeps its own direction.
  s.click(130, 5);
  EXPECT_EQ(s.list->ColumnSortDirection(1), Listbox::SortDescending);
  EXPECT_EQ(column(*s.list, 1), (std::vector<std::string>{"9", "9", "100", "10", "1"}));
  s.click(30, 5);  // another column: its own direction
  EXPECT_EQ(s.list->SortedColumn(), 0);
  EXPECT_EQ(column(*s.list, 0), (std::vector<std::string>{"al", "Alpha", "alpha", "beta", "gamma"}));
  takeIt = true;
  s.click(130, 5);
  EXPECT_EQ(s.list->SortedColumn(), 0);
  takeIt = false;
  // A column set to SortNone does not become the sorted column when its heading is clicked, but
  // the press is still reported, so five clicks give five entries in pressed.
  s.list->ColumnSortDirection(1, Listbox::SortNone);
  s.click(130, 5);
  EXPECT_EQ(s.list->SortedColumn(), 0);
  EXPECT_EQ(pressed, (std::vector<int>{1, 1, 0, 1, 1}));
  EXPECT_EQ(s.list->ListIndex(), -1);  // heading clicks select nothing
}

}  // namespace sorting

namespace dropping {

// A dragging session as AppKit hands it to the destination: its pasteboard holds `text` or nothing.
std::optional<std::string>& draggedText() {
  // Static because the Objective-C methods below are plain functions with no object of their own
  // to keep it in. No value means that the drag offers no text, which differs from offering an
  // empty one.
  static std::optional<std::string> text;
  return text;
}

// Claims to hold the first type it is asked about, whichever that is, so these drops do not check
// which type the list wants; ARegisteredListAsksForText does that.
id pasteboardType(id, SEL, id types) {
  return draggedText() ? objc::send<id, "objectAtIndex:">(types, 0UL) : static_cast<id>(nullptr);
}
id pasteboardString(id, SEL, id) { return draggedText() ? objc::string(*draggedText()) : static_cast<id>(nullptr); }
id infoPasteboard(id, SEL) {
  // Class names are unique in the Objective-C runtime, so the class is registered once and its one
  // instance serves each later call. The text is looked up when a message arrives, so it can
  // change between cases.
  static id pasteboard = objc::send<id, "new">(
      objc::ClassBuilder("GRTestDragPasteboard", "NSObject")
          .method("availableTypeFromArray:", objc::implementation(pasteboardType), "@@:@")
          .method("stringForType:", objc::implementation(pasteboardString), "@@:@")
          .registerClass());
  return pasteboard;
}

// Answers draggingPasteboard and otherwise just what NSObject does, so a drop target that asks for
// the position or the source of the drag would need more methods here.
id draggingInfo() {
  static id info = objc::send<id, "new">(
      objc::ClassBuilder("GRTestDraggingInfo", "NSObject")
          .method("draggingPasteboard", objc::implementation(infoPasteboard), "@@:")
          .registerClass());
  return info;
}

TEST(ListboxDrop, DroppedTextReachesDropObjectOnlyWhenTheListTakesText) {
  struct Case {
    bool accepts;
    std::optional<std::string> text;
    unsigned long operation;  // what the list answers when the drag enters
    std::vector<std::string> dropped;
  };
  // An empty text is still a drop and reaches DropObject as " 1", the text followed by the action.
  // A drag without text, or onto a list that has not called AcceptTextDrop, gets operation 0 and
  // no DropObject.
  const std::vector<Case> cases = {
      {true, "https://example.org/feed.xml", 1, {"https://example.org/feed.xml 1"}},
      {true, "", 1, {" 1"}},
      {true, std::nullopt, 0, {}},
      {false, "https://example.org/feed.xml", 0, {}},
  };
  for (const auto& c : cases) {
    Listbox list;
    if (c.accepts) list.AcceptTextDrop();
    std::vector<std::string> dropped;
    list.DropObject = [&](DragItem& item, int action) {
      EXPECT_TRUE(item.TextAvailable());
      dropped.push_back(item.Text() + " " + std::to_string(action));
    };
    draggedText() = c.text;
    id target = list.DocumentView();
    // The extra parentheses are needed: the macro would otherwise split its arguments at the comma
    // between the template arguments.
    EXPECT_EQ((objc::send<unsigned long, "draggingEntered:">(target, draggingInfo())), c.operation);
    EXPECT_EQ((objc::send<unsigned long, "draggingUpdated:">(target, draggingInfo())), c.operation);
    // Sent even where the drag was refused on entering, so the list has to refuse the drop itself
    // as well.
    EXPECT_EQ((objc::send<BOOL, "performDragOperation:">(target, draggingInfo())) != 0, c.operation != 0);
    EXPECT_EQ(dropped, c.dropped);
  }
}

TEST(ListboxDrop, ARegisteredListAsksForText) {
  Listbox list;
  list.AcceptTextDrop();
  id types = objc::send<id, "registeredDraggedTypes">(list.DocumentView());
  ASSERT_NE(types, nullptr);
  EXPECT_EQ((objc::send<unsigned long, "count">(types)), 1UL);
  EXPECT_EQ(objc::text((objc::send<id, "objectAtIndex:">(types, 0UL))), "NSStringPboardType");
}

}  // namespace dropping

namespace editing {

// Replaces the rows of ShownList with two and makes column 1 editable. CellAction records the text
// the cell has at that moment, so an entry such as "1:0 News" also proves that the new text was
// stored before the event. The handler holds this, which stays valid because ShownList forbids
// copying.
struct EditedList : ShownList {
  std::vector<std::string> actions;
  EditedList() {
    list->DeleteAllRows();
    list->AddRow("Feed", "https://example.org/a");
    list->AddRow("Other", "https://example.org/b");
    list->ColumnType(1, Listbox::TypeEditable);
    list->CellAction = [this](int row, int column) {
      actions.push_back(std::to_string(row) + ":" + std::to_string(column) + " " + list->Cell(row, column));
    };
  }
  // Sends one key event for each byte, so it suits ASCII text; a character of several bytes would
  // be torn apart.
  void type(const std::string& characters) const {
    for (char c : characters) key(std::string(1, c));
  }
  // While a text field is edited, AppKit makes the window's field editor the first responder, with
  // the field as its delegate. Comparing the responder with the editor directly would therefore
  // fail. Other responders may have no delegate, hence the question first.
  bool editorFocused() const {
    id responder = objc::send<id, "firstResponder">(window->Handle());
    return objc::responds(responder, objc::sel<"delegate">()) &&
           objc::send<id, "delegate">(responder) == list->ActiveCellEditor();
  }
};

TEST(ListboxEdit, ReturnStoresTheTypedTextAndRaisesCellAction) {
  EditedList e;
  // Column 0 is not set to editable, yet EditCell opens an editor there: code may edit a cell that
  // a click would not.
  e.list->EditCell(1, 0);
  id editor = e.list->ActiveCellEditor();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(objc::text(objc::send<id, "stringValue">(editor)), "Other");
  appkit::Rect frame = objc::send<appkit::Rect, "frame">(editor);
  EXPECT_DOUBLE_EQ(frame.origin.y, 20);  // over row 1 of the flipped rows
  EXPECT_DOUBLE_EQ(frame.size.width, 100);
  EXPECT_TRUE(e.editorFocused());
  // The result is "News" and not "OtherNews", so the old text is selected when the edit starts and
  // typing replaces it. CellAction waits for Return.
  e.type("News");
  EXPECT_TRUE(e.actions.empty());
  e.key("\r");
  pump();
  EXPECT_EQ(e.actions, std::vector<std::string>{"1:0 News"});
  EXPECT_EQ(e.list->ActiveCellEditor(), nullptr);
  EXPECT_EQ((objc::send<id, "firstResponder">(e.window->Handle())), e.list->DocumentView());
  EXPECT_THROW(e.list->EditCell(2, 0), OutOfBoundsException);
}

// Losing the focus stores the text just as Return does, but the list must not take the focus back
// to its rows, since the user has moved on to the other list.
TEST(ListboxEdit, TheFocusGoingElsewhereEndsTheEditToo) {
  EditedList e;
  auto other = std::make_shared<Listbox>();
  other->SetBounds(0, 0, 50, 50);
  e.window->AddControl(other);
  e.list->EditCell(0, 1);
  e.type("x");
  other->SetFocus();
  pump();
  EXPECT_EQ(e.actions, std::vector<std::string>{"0:1 x"});
  EXPECT_EQ(e.list->ActiveCellEditor(), nullptr);
  EXPECT_EQ((objc::send<id, "firstResponder">(e.window->Handle())), other->DocumentView());  // left where it went
}

// Real keys: Tab stores the edit and edits the next editable cell, row by row, Shift+Tab the one
// before; Escape drops the edit and keeps the cell as it was.
TEST(ListboxEdit, TabMovesTheEditToTheNextCellAndEscapeCancelsIt) {
  const gui_testing::FollowingWindows following;
  EditedList e;
  // With both columns editable, Tab from the last column has to go on to column 0 of the next row,
  // and Shift+Tab has to come back across the same border.
  e.list->ColumnType(0, Listbox::TypeEditable);
  auto edited = [&] {
    id editor = e.list->ActiveCellEditor();
    return editor == nullptr ? std::string("none") : objc::text(objc::send<id, "stringValue">(editor));
  };
  // Real keys go to the window that has the focus on the X server, so typing before it has arrived
  // would lose them.
  ASSERT_TRUE(gui_testing::pumpUntil([&] { return gui_testing::serverFocused(e.window->Handle()); }));
  e.list->EditCell(0, 1);
  // Tab stores "a" in row 0, column 1 and opens row 1, column 0, whose text is "Other". Shift+Tab
  // later stores "b" there and returns to the first cell, which now shows "a".
  gui_testing::serverType("a\t");
  EXPECT_TRUE(gui_testing::pumpUntil([&] { return edited() == "Other"; })) << edited();
  EXPECT_EQ(e.actions, std::vector<std::string>{"0:1 a"});
  gui_testing::serverType("b");
  gui_testing::serverKeys({"Shift_L", "Tab"});
  EXPECT_TRUE(gui_testing::pumpUntil([&] { return edited() == "a"; })) << edited();
  EXPECT_EQ(e.actions, (std::vector<std::string>{"0:1 a", "1:0 b"}));
  // Escape drops the "z": the cell keeps "a" and no third action is recorded.
  gui_testing::serverType("z\x1b");
  EXPECT_TRUE(gui_testing::pumpUntil([&] { return edited() == "none"; })) << edited();
  EXPECT_EQ(e.list->Cell(0, 1), "a");
  EXPECT_EQ(e.actions.size(), 2u);
  EXPECT_EQ((objc::send<id, "firstResponder">(e.window->Handle())), e.list->DocumentView());
}

// The first click on a row only selects it, even on an editable cell; a later click on such a cell
// opens the editor. Selecting a row therefore never starts an edit by accident.
TEST(ListboxEdit, AClickOnAnEditableCellOfTheSelectedRowEdits) {
  EditedList e;
  e.click(130, 5);  // row 0, column 1: selects
  EXPECT_EQ(e.list->ListIndex(), 0);
  EXPECT_EQ(e.list->ActiveCellEditor(), nullptr);
  e.click(30, 5);  // selected, but column 0 is not editable
  EXPECT_EQ(e.list->ActiveCellEditor(), nullptr);
  e.click(130, 5);
  ASSERT_NE(e.list->ActiveCellEditor(), nullptr);
  EXPECT_EQ(objc::text(objc::send<id, "stringValue">(e.list->ActiveCellEditor())), "https://example.org/a");
  e.list->AddRow("Third");  // changing the rows drops the edit
  EXPECT_EQ(e.list->ActiveCellEditor(), nullptr);
  // Gives an end of the edit that arrives late the chance to raise CellAction before the check
  // that none was raised.
  pump();
  EXPECT_TRUE(e.actions.empty());
  EXPECT_EQ(e.list->Cell(0, 1), "https://example.org/a");
}

}  // namespace editing
