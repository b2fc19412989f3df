/*
 * Types keys into a list with given tick times and checks three things: whether the list answered
 * the key, which row is selected afterwards, and what happened to folders and actions. The first
 * half covers arrows, Tab, Return and Enter on an indented tree; the second covers type-ahead,
 * where keys close together in time build one search text. A fresh list is filled for each table
 * case, because selection, expansion and the burst carry over from key to key.
 */
#include "tests/ui/controls/SuperListboxTestList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string kLeft(1, char(28)), kRight(1, char(29)), kUp(1, char(30)), kDown(1, char(31)), kTab = "\t",
    kReturn = "\r", kEnter(1, char(3)), kEscape(1, char(27));

// Top / Child / Grand / Sub (a folder) / Leaf, indents 0 1 2 1 2.
void fillTree(TestList& list) {
  // The last argument is the indent, and parents follow from it: Grand belongs to Child, Leaf to
  // Sub, and both Child and Sub to Top.
  list.InsertRow(0, "Top", 0);
  list.InsertRow(1, "Child", 1);
  list.InsertRow(2, "Grand", 2);
  list.InsertFolder(3, "Sub", 1);
  list.InsertRow(4, "Leaf", 2);
}

// One key typed into the tree of fillTree; subExpanded and subExpandedAfter speak of Sub at row 3,
// and a selected of -1 means no selection.
struct KeyCase {
  const char* what;
  int selected;
  bool subExpanded;
  std::string key;
  bool answer;
  int selectedAfter;
  bool subExpandedAfter;
  int actions;
};

// Left on an expanded folder collapses it before any parent is looked for. On the collapsed Sub
// (row 3, indent 1) the search passes Grand (2) and Child (1) and stops at Top (0), so row 0 is
// selected.
TEST(SuperListboxKeys, ArrowsMoveOverFolderRowsAndReturnIsAnAction) {
  const std::vector<KeyCase> cases = {
      {"Up goes to the framework", 2, false, kUp, false, 2, false, 0},
      {"Down goes to the framework", 2, false, kDown, false, 2, false, 0},
      {"Tab goes to the framework", 2, false, kTab, false, 2, false, 0},
      {"Left on indent 2 selects its parent", 2, false, kLeft, true, 1, false, 0},
      {"Left on indent 1 selects the top row", 1, false, kLeft, true, 0, false, 0},
      {"Left over deeper rows finds the nearest smaller indent", 4, false, kLeft, true, 3, false, 0},
      {"Left on an expanded folder collapses it", 3, true, kLeft, true, 3, false, 0},
      {"Left on a collapsed folder selects its parent", 3, false, kLeft, true, 0, false, 0},
      {"Right on a folder expands it", 3, false, kRight, true, 3, true, 0},
      {"Right on a plain row matches nothing", 0, false, kRight, false, 0, false, 0},
      {"Left without a selection matches nothing", -1, false, kLeft, false, -1, false, 0},
      {"Return is an action", 0, false, kReturn, true, 0, false, 1},
      {"Enter is an action", -1, false, kEnter, true, -1, false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TestList list;
    fillTree(list);
    if (c.subExpanded) list.Expanded(3, true);
    list.ListIndex(c.selected);
    int actions = 0;
    list.Action = [&] { ++actions; };
    EXPECT_EQ(list.type(c.key, 1000), c.answer);
    EXPECT_EQ(list.ListIndex(), c.selectedAfter);
    EXPECT_EQ(list.Expanded(3), c.subExpandedAfter);
    EXPECT_EQ(actions, c.actions);
  }
}

TEST(SuperListboxKeys, LeftOnAChildWithoutATopRowAboveFallsThroughToTheFolderStep) {
  TestList list;
  list.InsertFolder(0, "Orphan", 1);
  list.Expanded(0, true);
  list.ListIndex(0);
  EXPECT_TRUE(list.type(kLeft, 1000));  // no parent: the expanded folder collapses
  EXPECT_FALSE(list.Expanded(0));
  EXPECT_TRUE(list.type(kLeft, 1100));  // collapsed, still no parent: collapsing again answers True
  // The missing parent must not turn into a selection of -1.
  EXPECT_EQ(list.ListIndex(), 0);
}

// Rows whose cells begin differently in each of three columns.
void fillCells(TestList& list) {
  // Row 5 holds "Delta" in its last column and row 7 "delta" in its first; typing d must give 5,
  // since rows are searched in order before columns count.
  list.ColumnCount(3);
  list.AddRow("zulu", "", "");
  list.AddRow("Bravo", "", "");
  list.AddRow("aBle", "", "");
  list.AddRow("eel", "", "");
  list.AddRow("echo", "", "");
  list.AddRow("x", "", "Delta");
  list.AddRow("y", "", "");
  list.AddRow("delta", "", "");
}

struct Typed {
  std::string key;
  // Time of the key in ticks; the gap to the key before decides whether it joins the burst.
  std::int64_t at;
  bool command;
};

struct TypeAheadCase {
  const char* what;
  std::vector<Typed> keys;
  bool lastAnswer;
  int selectedAfter;
};

// A gap of 30 ticks still joins: "Ab" finds "aBle" at row 2. A gap of 31 starts again with "b"
// alone and finds "Bravo" at row 1. Had the Command key's c joined, the text would be "ece" and
// match nothing instead of "eel".
TEST(SuperListboxKeys, TypeAheadMatchesTheFirstRowWithACellBeginningWithTheKeysOfOneBurst) {
  const std::vector<TypeAheadCase> cases = {
      {"two letters within 30 ticks, any case", {{"A", 1000, false}, {"b", 1030, false}}, true, 2},
      {"a pause starts again", {{"a", 1000, false}, {"b", 1031, false}}, true, 1},
      {"a doubled letter is searched as typed", {{"e", 1000, false}, {"e", 1010, false}}, true, 3},
      {"a later column of an earlier row wins", {{"d", 1000, false}}, true, 5},
      {"nothing begins so", {{"q", 1000, false}}, false, -1},
      {"no match leaves the selection", {{"b", 1000, false}, {"q", 1005, false}}, false, 1},
      {"with Command held nothing is selected", {{"z", 1000, true}}, false, -1},
      {"a key with Command held does not join the burst", {{"e", 1000, false}, {"c", 1005, true}, {"e", 1010, false}},
       true, 3},
      {"Escape does not spoil the burst", {{"e", 1000, false}, {kEscape, 1005, false}, {"c", 1010, false}}, true, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TestList list;
    fillCells(list);
    bool answer = false;
    for (const Typed& t : c.keys) {
      list.commandHeld = t.command;
      // Earlier answers are overwritten, as the table gives only the one for the last key.
      answer = list.type(t.key, t.at);
    }
    EXPECT_EQ(answer, c.lastAnswer);
    EXPECT_EQ(list.ListIndex(), c.selectedAfter);
  }
}

TEST(SuperListboxKeys, AKeyTheOwnerTakesChangesNothingAndAnEmptyListMatchesNothing) {
  TestList list;
  fillCells(list);
  list.KeyDown = [](const std::string& key) { return key == " "; };
  EXPECT_TRUE(list.type("e", 1000));
  EXPECT_EQ(list.ListIndex(), 3);
  EXPECT_TRUE(list.type(" ", 1005));
  EXPECT_EQ(list.ListIndex(), 3);
  // The burst is "ec", which finds "echo" at row 4; with the space in it no row would match.
  EXPECT_TRUE(list.type("c", 1010)) << "the owner's key did not join the burst";
  EXPECT_EQ(list.ListIndex(), 4);

  TestList empty;
  // Return needs no row to be an action, so it is answered even here, while a letter has nothing
  // to match.
  for (const char* key : {"a", "\r"}) EXPECT_EQ(empty.type(key, 1000), std::string(key) == "\r");
  EXPECT_FALSE(empty.type(kLeft, 1000));
}

}  // namespace
