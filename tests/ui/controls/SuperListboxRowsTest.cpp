/*
 * Checks how the list keeps its per-row data and what it does with whole groups of rows. Indent
 * and tags live together in a record stored in the framework list's own row tag, and the indents
 * alone define the tree: parents, children added during an expansion, and the rows a collapse
 * removes. The later tests follow a contextual click, where the selection is recorded at the cell
 * click, reduced by the framework, and then restored before the owner's Change runs. That order,
 * and the flags RestoreOnChange and IgnoreChange, are what they hold in place.
 */
#include "ui/controls/SuperListbox.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/files/FolderItem.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <utility>
#include <vector>

namespace {

// Throws std::bad_any_cast when the value is empty or of another type, so a wrong tag fails the
// test at once.
template <class T>
T as(const std::any& value) {
  return std::any_cast<T>(value);
}

// Walks ListCount() rows, so comparing the result also checks how many rows there are.
std::vector<int> indents(const SuperListbox& list) {
  std::vector<int> answer;
  for (int row = 0; row < list.ListCount(); ++row) answer.push_back(list.RowIndent(row));
  return answer;
}

std::vector<std::string> texts(const SuperListbox& list) {
  std::vector<std::string> answer;
  for (int row = 0; row < list.ListCount(); ++row) answer.push_back(list.Cell(row, 0));
  return answer;
}

TEST(SuperListboxRows, EachRowKeepsItsIndentItsTagAndExtraTagsApart) {
  SuperListbox list;
  list.AddRow("plain");
  EXPECT_EQ(list.RowIndent(0), 0);
  EXPECT_FALSE(list.RowTag(0).has_value());
  EXPECT_FALSE(list.RowTagN(0, 0).has_value());

  list.RowTagN(0, 5, std::string("fifth"));
  // The qualified call reads the framework's tag, which is the whole record; list.RowTag(0) gives
  // just the owner's tag out of it.
  auto record = as<std::vector<std::any>>(list.Listbox::RowTag(0));
  EXPECT_EQ(record.size(), 9u);
  // Setting number 5 fills the numbers below it with empty values, and none of them shows through
  // as the row's own tag.
  for (int n = 0; n < 5; ++n) EXPECT_FALSE(list.RowTagN(0, n).has_value()) << n;
  EXPECT_FALSE(list.RowTag(0).has_value());
  list.RowTag(0, 42);
  EXPECT_EQ(as<int>(list.RowTag(0)), 42);
  EXPECT_EQ(as<std::string>(list.RowTagN(0, 5)), "fifth");
  list.RowTagN(0, 1, 7);
  EXPECT_EQ(as<int>(list.RowTag(0)), 42);
  EXPECT_EQ(as<int>(list.RowTagN(0, 1)), 7);

  // Negative rows and tag numbers.
  EXPECT_EQ(list.RowIndent(-1), 0);
  EXPECT_FALSE(list.RowTag(-1).has_value());
  EXPECT_FALSE(list.RowTagN(-1, 0).has_value());
  EXPECT_FALSE(list.RowTagN(0, -1).has_value());
  list.RowTagN(0, -1, 1);
  // Still 9 entries: a negative tag number is dropped and does not grow or shift the record.
  EXPECT_EQ(as<std::vector<std::any>>(list.Listbox::RowTag(0)).size(), 9u);

  // A row added by the framework list itself has no record: it reads as a top row without tags.
  list.Listbox::AddRow(std::vector<std::string>{"foreign"});
  EXPECT_EQ(list.RowIndent(1), 0);
  EXPECT_FALSE(list.RowTag(1).has_value());
  // Writing a tag gives such a row a record of its own.
  list.RowTagN(1, 0, 3);
  EXPECT_EQ(as<int>(list.RowTagN(1, 0)), 3);
  list.Listbox::RowTag(1, std::string("not a record"));
  // A foreign value in the framework's tag is reported as a type mismatch and not read as indent
  // 0.
  EXPECT_THROW(list.RowIndent(1), TypeMismatchException);
}

TEST(SuperListboxRows, ParentsAreTheNearestRowsAboveWithASmallerIndent) {
  SuperListbox list;
  const std::vector<std::pair<const char*, int>> rows = {{"feeds", 0}, {"news", 1}, {"today", 2}, {"sport", 1}};
  for (int i = 0; i < 4; ++i) list.InsertRow(i, rows[i].first, rows[i].second);
  EXPECT_EQ(indents(list), (std::vector<int>{0, 1, 2, 1}));
  std::vector<int> parents;
  for (int row = 0; row < 4; ++row) parents.push_back(list.ParentRowIndex(row));
  // For "sport" (row 3, indent 1) the search passes "today" (2) and "news" (1), an equal indent
  // being no parent, and stops at "feeds" (0).
  EXPECT_EQ(parents, (std::vector<int>{-1, 0, 1, 0}));
  EXPECT_EQ(list.ParentRowIndex(-1), -1);
  EXPECT_EQ(list.ParentRowName(3), "feeds");
  EXPECT_EQ(list.ParentRowName(2), "news");
  EXPECT_EQ(list.ParentRowName(0), "");
  EXPECT_FALSE(list.HasParent(0));
  EXPECT_TRUE(list.HasParent(2));
}

TEST(SuperListboxRows, RowsAddedWhileAFolderExpandsAreItsChildren) {
  for (bool hierarchical : {true, false}) {
    SCOPED_TRACE(hierarchical ? "hierarchical" : "flat");
    SuperListbox list;
    list.Hierarchical = hierarchical;
    list.InsertFolder(0, "feeds", 1);
    // While this handler runs, AddFolder and AddRow use the folder's indent plus one: "feeds" is
    // at 1, so they land at 2. InsertRow keeps the 3 it is given.
    list.ExpandRow = [&](int row) {
      list.AddFolder("child folder");
      list.AddRow("child");
      list.InsertRow(list.ListCount(), "inserted", 3);
      EXPECT_EQ(row, 0);
    };
    list.Expanded(0, true);
    // The expansion is over, so a plain row gets indent 0 again.
    list.AddRow("after");
    EXPECT_EQ(texts(list), (std::vector<std::string>{"feeds", "child folder", "child", "inserted", "after"}));
    EXPECT_EQ(indents(list), (std::vector<int>{1, 2, 2, 3, 0}));
  }
}

TEST(SuperListboxRows, CollapsingAFlatListRemovesTheDeeperRowsBelowTheFolder) {
  SuperListbox list;
  list.Hierarchical = false;
  const std::vector<int> shape = {0, 1, 2, 2, 3, 1, 2};
  for (int i = 0; i < static_cast<int>(shape.size()); ++i)
    list.InsertFolder(i, "row " + std::to_string(i), shape[static_cast<std::size_t>(i)]);
  std::vector<int> collapsed;
  list.CollapseRow = [&](int row) { collapsed.push_back(row); };
  for (int row : {1, 6}) list.Expanded(row, true);
  // Row 1 has indent 1, so rows 2, 3 and 4 (indents 2, 2, 3) go, and the removal stops at row 5,
  // whose indent is 1 again. The old row 6 becomes row 3, still expanded.
  list.Expanded(1, false);
  EXPECT_EQ(indents(list), (std::vector<int>{0, 1, 1, 2}));
  list.Expanded(3, false);  // the last row: nothing below it
  EXPECT_EQ(list.ListCount(), 4);
  EXPECT_EQ(collapsed, (std::vector<int>{1, 3}));
}

// The list's content inside its border is two points shorter than the list: rows that fill the list's
// height exactly still scroll by those two points, and a collapse leaves that scroll as it is.
TEST(SuperListboxRows, ACollapseScrollsToTheTopOnlyWhenTheRowsLeftAreShorterThanTheList) {
  for (const auto& [rowsLeft, topAfter] : std::vector<std::pair<int, int>>{{5, 2}, {4, 0}}) {
    SuperListbox list;
    list.Hierarchical = false;
    // Exactly five rows high. With five rows left the content can still scroll by 2; with four it
    // fits, and the list goes to the top.
    list.SetBounds(0, 0, 200, 5 * list.DefaultRowHeight());
    list.AddFolder("feeds");
    for (int i = 1; i < rowsLeft; ++i) list.AddRow("row " + std::to_string(i));
    list.ExpandRow = [&](int) {
      for (const char* child : {"a", "b", "c"}) list.InsertRow(1, child, 1);
    };
    list.Expanded(0, true);
    list.ScrollPosition(list.ListCount() - 1);
    auto top = [&] { return objc::send<appkit::Rect, "visibleRect">(list.DocumentView()).origin.y; };
    // The list must be scrolled further than either expected result, or the collapse would have
    // nothing to prove.
    ASSERT_GT(top(), 2) << rowsLeft;
    list.Expanded(0, false);
    ASSERT_EQ(list.ListCount(), rowsLeft);
    EXPECT_EQ(top(), topAfter) << rowsLeft << " rows left";
  }
}

TEST(SuperListboxRows, TheSelectionComesAsRowsAndAsTheExistingFilesItNames) {
  SuperListbox list;
  list.ColumnCount(2);
  list.SelectionType = Listbox::SelectionMultiple;
  EXPECT_TRUE(list.SelectedRows().empty());
  auto folder = testing_support::Sandbox::current().makeFolder("selected");
  list.AddRow("there", folder.string());
  list.AddRow("gone", (folder / "missing").string());
  list.AddRow("no path", "");
  // Names an existing folder too, so the single item found below shows that unselected rows are
  // left out.
  list.AddRow("unselected", folder.string());
  for (int row : {0, 1, 2}) list.Selected(row, true);
  EXPECT_EQ(list.SelectedRows(), (std::vector<int>{0, 1, 2}));
  auto items = list.SelectedFolders();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0]->NativePath(), folder.string());
}

// Three selected rows of five; column 1 names each row.
struct SelectionFixture {
  // The handlers capture this, so a fixture must stay where it was built and not be copied.
  SuperListbox list;
  std::vector<std::vector<int>> seenAtChange;
  SelectionFixture(const std::vector<std::string>& names = {"a", "b", "c", "d", "e"}) {
    list.ColumnCount(2);
    list.SelectionType = Listbox::SelectionMultiple;
    for (const auto& name : names) list.AddRow("row " + name, name);
    // Selected before Change is set, so these three steps leave seenAtChange empty.
    for (int row : {0, 2, 3}) list.Selected(row, true);
    list.Change = [this] { seenAtChange.push_back(list.SelectedRows()); };
  }
  // A contextual press on `row`: the framework reports the cell click, then selects the row alone.
  void contextualClick(int row) {
    // The click is reported from inside the native press because a contextual press has to be
    // under way for the selection to be recorded.
    list.MouseDown = [this, row](int, int) {
      list.Event_CellClick(row, 0, 2, 2);
      return false;
    };
    list.nativeMouseDown(2, 2, true);
    // Reduces the selection to one row, as the framework would; the change this raises is where
    // the restore happens.
    list.ListIndex(row);
  }
};

TEST(SuperListboxRows, AContextualClickOnAMultipleSelectionLeavesItAsItWas) {
  SelectionFixture f;
  f.contextualClick(2);
  // Putting back three rows must not raise further changes: the owner sees one, with the selection
  // already restored.
  ASSERT_EQ(f.seenAtChange.size(), 1u);
  EXPECT_EQ(f.seenAtChange[0], (std::vector<int>{0, 2, 3}));
  EXPECT_FALSE(f.list.RestoreOnChange);
  EXPECT_FALSE(f.list.IgnoreChange);

  // The next change is the framework's own again.
  f.list.ListIndex(4);
  EXPECT_EQ(f.seenAtChange.back(), (std::vector<int>{4}));
}

TEST(SuperListboxRows, OnlyAContextualClickOnASelectedRowOfSeveralIsRecorded) {
  SelectionFixture unselected;
  unselected.contextualClick(1);
  EXPECT_EQ(unselected.seenAtChange.back(), (std::vector<int>{1}));

  SelectionFixture single;
  single.list.ListIndex(2);
  // Selecting row 2 alone was itself a change, and its entry would hide what the click does.
  single.seenAtChange.clear();
  single.contextualClick(2);
  EXPECT_TRUE(single.seenAtChange.empty()) << "selecting the one selected row changes nothing";
  EXPECT_FALSE(single.list.RestoreOnChange);

  SelectionFixture taken;
  // Answering true takes the click for the owner, so nothing is recorded and the selection falls
  // to row 2.
  taken.list.CellClick = [](int, int, int, int) { return true; };
  taken.contextualClick(2);
  EXPECT_EQ(taken.seenAtChange.back(), (std::vector<int>{2}));

  SelectionFixture plainClick;
  plainClick.list.Event_CellClick(2, 0, 2, 2);
  EXPECT_FALSE(plainClick.list.RestoreOnChange);
}

TEST(SuperListboxRows, RowsNamedAlikeAreRestoredTogether) {
  SelectionFixture f({"a", "same", "SAME", "d", "same"});
  f.list.Selected(0, false);  // selected now: rows 2 and 3
  f.contextualClick(3);
  // The recorded names are "SAME" and "d". Names are compared without regard to case, so rows 1
  // and 4 come back along with 2 and 3.
  EXPECT_EQ(f.seenAtChange.back(), (std::vector<int>{1, 2, 3, 4}));
}

TEST(SuperListboxRows, IgnoreChangeSwallowsTheChangeAndARestoreWithoutARecordingChangesNothing) {
  SelectionFixture f;
  f.list.IgnoreChange = true;
  f.list.RestoreOnChange = true;
  f.list.ListIndex(1);
  EXPECT_TRUE(f.seenAtChange.empty());
  // The request to restore is used up even by a change that is swallowed, so it cannot act on a
  // later one.
  EXPECT_FALSE(f.list.RestoreOnChange);

  f.list.IgnoreChange = false;
  f.list.RestoreOnChange = true;  // nothing was ever recorded
  f.list.ListIndex(4);
  ASSERT_EQ(f.seenAtChange.size(), 1u);
  EXPECT_EQ(f.seenAtChange[0], (std::vector<int>{4}));
  EXPECT_FALSE(f.list.IgnoreChange);
}

}  // namespace
