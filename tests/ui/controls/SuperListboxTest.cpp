/*
 * Checks the list's cell backgrounds and its handling of the focus. Backgrounds are painted into a
 * small picture of a known colour, so an untouched cell can be told from a striped one, and the
 * answer of the paint event is checked beside the colour. The focus test puts the list in a window
 * with an Edit menu and watches when Select All becomes enabled.
 */
#include "ui/controls/SuperListbox.h"

#include "native/menuitems/EditMenuItems.h"
#include "platform/framework/gui/Picture.h"
#include "platform/framework/gui/Window.h"
#include "tests/platform/framework/GuiTesting.h"
#include "tests/ui/controls/SuperListboxTestList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Its largest component, 200, is below the 0xE0 (224) that a stripe must reach, so no accepted
// stripe can equal it.
constexpr Color kUnpainted{200, 0, 0, 0};

struct Painted {
  bool answer;
  Color colour;
};

// Paints the background of (row, 0) on a cell-sized picture first filled with kUnpainted.
Painted paint(SuperListbox& list, int row) {
  Picture cell(60, 20, 32);
  cell.Graphics().ForeColor = kUnpainted;
  cell.Graphics().FillRect(0, 0, 60, 20);
  auto g = cell.Graphics().Clip(0, 0, 60, 20);
  bool answer = list.Event_CellBackgroundPaint(*g, row, 0);
  // The pixel in the middle of the 60 by 20 cell stands for the whole background.
  return {answer, cell.Pixel(30, 10)};
}

TEST(SuperListbox, UnselectedRowsAlternateTwoLightColoursAndEveryBackgroundCountsAsPainted) {
  SuperListbox list;
  for (const char* text : {"a", "b", "c", "d"}) list.AddRow(text);
  list.ListIndex(3);
  std::vector<int> ownerRows;
  // Returns false so that the list goes on to paint; it is asked for the selected row and the row
  // past the end as well.
  list.CellBackgroundPaint = [&](Graphics&, int row, int) {
    ownerRows.push_back(row);
    return false;
  };

  list.AlternatingRowColors = true;
  Painted row0 = paint(list, 0), row1 = paint(list, 1), row2 = paint(list, 2);
  EXPECT_NE(row0.colour, kUnpainted);
  EXPECT_NE(row1.colour, row0.colour);
  EXPECT_EQ(row2.colour, row0.colour);
  for (const Painted& p : {row0, row1}) {
    EXPECT_TRUE(p.answer);
    EXPECT_GE(std::max({p.colour.Red, p.colour.Green, p.colour.Blue}), 0xE0) << "a stripe stays light";
  }
  for (int unfilled : {3, 4}) {  // the selected row, and the row past the end
    Painted p = paint(list, unfilled);
    EXPECT_EQ(p.colour, kUnpainted) << unfilled;
    EXPECT_TRUE(p.answer) << unfilled;
  }
  EXPECT_EQ(ownerRows, (std::vector<int>{0, 1, 2, 3, 4}));

  list.AlternatingRowColors = false;
  EXPECT_EQ(paint(list, 0).colour, kUnpainted);
  // Without stripes the answer is the owner's own: false here, true with the handler below.
  EXPECT_FALSE(paint(list, 0).answer);
  list.CellBackgroundPaint = [](Graphics&, int, int) { return true; };
  EXPECT_TRUE(paint(list, 0).answer);
}

TEST(SuperListbox, GainingTheFocusEnablesSelectAllFirstAndLosingItLeavesSelectAll) {
  gui_testing::app();
  auto window = std::make_shared<Window>();
  auto bar = std::make_shared<MenuItem>();
  auto edit = std::make_shared<MenuItem>("Edit");
  auto selectAll = std::make_shared<CocoaMenuItemSelectAll>();
  selectAll->Text("Select All");
  selectAll->Name = "EditSelectAll";
  edit->Append(selectAll);
  bar->Append(edit);
  window->MenuBar(bar);
  auto list = std::make_shared<SuperListbox>();
  window->AddControl(list);
  // Disabled first, so that being enabled later can come from nothing but the focus.
  selectAll->Enabled(false);

  std::vector<std::string> seen;
  // Reads the item while the handler runs, which shows that it was enabled before the owner heard
  // of the focus.
  list->GotFocus = [&] { seen.push_back(std::string("got ") + (selectAll->Enabled() ? "enabled" : "disabled")); };
  list->LostFocus = [&] { seen.push_back("lost"); };
  EXPECT_FALSE(list->IsFocused);
  list->Event_GotFocus();
  EXPECT_TRUE(list->IsFocused);
  list->Event_LostFocus();
  EXPECT_FALSE(list->IsFocused);
  EXPECT_TRUE(selectAll->Enabled());
  EXPECT_EQ(seen, (std::vector<std::string>{"got enabled", "lost"}));

  SuperListbox alone;  // no menu bar holds the item: nothing to enable
  alone.Event_GotFocus();
  EXPECT_TRUE(alone.IsFocused);

  // An item of that name that is no Select All item is not the one: it is left as it is.
  auto impostor = std::make_shared<MenuItem>("Select All");
  impostor->Name = "EditSelectAll";
  // Taken out so that the impostor is the one item left with the name; a matching name alone must
  // not get it enabled.
  edit->Remove(selectAll);
  edit->Append(impostor);
  impostor->Enabled(false);
  list->Event_GotFocus();
  EXPECT_FALSE(impostor->Enabled());
  EXPECT_TRUE(list->IsFocused);
}

}  // namespace
