// A list of rows and columns drawn by the toolkit: a flipped document view in an NSScrollView (the
// Handle). Rows may be folders with an indent and a disclosure triangle. The model is plain C++:
// everything but drawing and native events works without showing the list.
#pragma once

#include "platform/framework/gui/Graphics.h"
#include "platform/framework/gui/RectControl.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>


class Listbox : public RectControl {
 public:
  enum SelectionTypes { SelectionSingle = 0, SelectionMultiple = 1 };
  enum SortDirections { SortDescending = -1, SortNone = 0, SortAscending = 1 };
  enum CellTypes { TypeDefault = 0, TypeNormal = 1, TypeEditable = 3 };

  Listbox();
  ~Listbox() override;
  std::string typeName() const override { return "Listbox"; }

  int ColumnCount() const { return columnCount_; }
  void ColumnCount(int count);
  // Comma-separated widths: points, percentages of the list's width ("30%") or "*" for an equal share
  // of what is left; missing entries count as "*".
  void ColumnWidths(const std::string& widths);
  std::string ColumnWidths() const { return columnWidths_; }
  int ColumnWidth(int column) const;
  bool HasHeading = false;
  std::string Heading(int column) const;
  void Heading(int column, const std::string& heading);

  void AddRow(const std::vector<std::string>& cells);
  template <class... Texts>
  void AddRow(const std::string& first, const Texts&... rest) {
    AddRow(std::vector<std::string>{first, std::string(rest)...});
  }
  void AddFolder(const std::string& text);
  void InsertRow(int row, const std::string& text, int indent = 0);
  void InsertFolder(int row, const std::string& text, int indent = 0);
  void RemoveRow(int row);
  void DeleteAllRows();
  int ListCount() const { return static_cast<int>(rows_.size()); }
  // The row added or inserted last; -1 before any.
  int LastIndex() const { return lastIndex_; }

  std::string Cell(int row, int column) const;
  void Cell(int row, int column, const std::string& text);
  std::any CellTag(int row, int column) const;
  void CellTag(int row, int column, std::any tag);
  virtual std::any RowTag(int row) const;
  virtual void RowTag(int row, std::any tag);
  int RowIndent(int row) const;

  // Selection: ListIndex is the first selected row or -1; assigning selects that row alone.
  SelectionTypes SelectionType = SelectionSingle;
  int ListIndex() const;
  void ListIndex(int row);
  bool Selected(int row) const;
  void Selected(int row, bool selected);
  int SelCount() const;
  // When set, the user cannot take away the last selected row (code still can); otherwise a
  // click below the rows, or a Ctrl-click on the only selected row, leaves none selected.
  bool RequiresSelection = false;

  bool RowIsFolder(int row) const;
  // Expanding raises ExpandRow (rows added meanwhile become the folder's children); collapsing
  // raises CollapseRow, after removing the children when the list is Hierarchical.
  bool Expanded(int row) const;
  void Expanded(int row, bool expanded);
  bool Hierarchical = true;

  // The height of every row and of the heading, in points.
  int DefaultRowHeight() const { return rowHeight_; }
  void DefaultRowHeight(int height);
  // The first row shown.
  int ScrollPosition() const;
  void ScrollPosition(int row);

  // Editing: a click on an editable cell of the selected row, or EditCell, opens a text field over the
  // cell; when the edit ends (Return, Tab, the focus elsewhere) the cell takes its text and CellAction
  // is raised. Changing the rows drops an open edit.
  int ColumnType(int column) const;
  void ColumnType(int column, int type);
  void EditCell(int row, int column);
  // The text field of the edit in progress, or nil.
  id ActiveCellEditor() const { return editor_; }

  // Sorting: the column Sort orders by (-1: none) and each column's direction (ascending at first;
  // SortNone keeps a heading click from sorting by that column).
  int SortedColumn() const { return sortedColumn_; }
  void SortedColumn(int column);
  int ColumnSortDirection(int column) const;
  void ColumnSortDirection(int column, int direction);
  // The heading drawn pressed, with the sorted direction's mark; -1: none. A heading click that
  // sorts presses its heading; OutOfBoundsException outside -1 ... ColumnCount - 1.
  int HeadingIndex() const { return headingIndex_; }
  void HeadingIndex(int column);
  // Orders the rows by the sorted column: CompareRows decides where it answers True, otherwise the
  // cells' texts, letter case aside. A folder's rows stay under it, sorted among themselves.
  void Sort();

  // The row and column at a point of the list (top-left coordinates of its visible area); -1 outside.
  int RowFromY(int y) const;
  int ColumnFromX(int x) const;

  std::function<bool(Graphics& g, int row, int column)> CellBackgroundPaint;
  std::function<bool(Graphics& g, int row, int column, int x, int y)> CellTextPaint;
  std::function<bool(int row, int column, int x, int y)> CellClick;
  std::function<void(int row, int column)> CellAction;
  std::function<void()> Change;
  std::function<void()> DoubleClick;
  std::function<void(int row)> ExpandRow;
  std::function<void(int row)> CollapseRow;
  // Sets `result` to -1, 0 or 1 for row1 before, with or after row2 and answers True to decide.
  std::function<bool(int row1, int row2, int column, int& result)> CompareRows;
  // A click on a heading; unless it answers True, the list sorts by that column (again: reversed).
  std::function<bool(int column)> HeaderPressed;

  virtual bool Event_CellBackgroundPaint(Graphics& g, int row, int column) {
    return CellBackgroundPaint ? CellBackgroundPaint(g, row, column) : false;
  }
  virtual bool Event_CellTextPaint(Graphics& g, int row, int column, int x, int y) {
    return CellTextPaint ? CellTextPaint(g, row, column, x, y) : false;
  }
  virtual bool Event_CellClick(int row, int column, int x, int y) {
    return CellClick ? CellClick(row, column, x, y) : false;
  }
  virtual void Event_CellAction(int row, int column) {
    if (CellAction) CellAction(row, column);
  }
  virtual void Event_Change() {
    if (Change) Change();
  }
  virtual void Event_DoubleClick() {
    if (DoubleClick) DoubleClick();
  }
  virtual void Event_ExpandRow(int row) {
    if (ExpandRow) ExpandRow(row);
  }
  virtual void Event_CollapseRow(int row) {
    if (CollapseRow) CollapseRow(row);
  }
  virtual bool Event_CompareRows(int row1, int row2, int column, int& result) {
    return CompareRows ? CompareRows(row1, row2, column, result) : false;
  }
  virtual bool Event_HeaderPressed(int column) { return HeaderPressed ? HeaderPressed(column) : false; }

  // Draws the rows that `visible` (top, height in list-content coordinates) shows onto `g`.
  void paintRows(Graphics& g, int top, int height);

  void nativeDraw() override;
  void nativeMouseDown(int x, int y, bool contextual) override;
  void nativeMouseDragged(int x, int y) override;
  void nativeMouseUp(int x, int y) override;
  void nativeMouseMoved(int x, int y) override;
  bool nativeKeyDown(const std::string& key) override;
  // Focuses the rows.
  id keyView() const override { return document_; }
  // The editor's action: its edit ended.
  void nativeAction() override;
  // A command of the editor's keys ("insertTab:"); whether the list carried it out.
  bool nativeEditorCommand(const std::string& command);

  // The flipped document view inside the scroll view.
  id DocumentView() const { return document_; }

 private:
  struct Row {
    std::vector<std::string> cells;
    std::vector<std::any> cellTags;
    std::any tag;
    int indent = 0;
    bool folder = false;
    bool expanded = false;
    bool selected = false;
  };

  void checkRow(int row) const;
  void checkCell(int row, int column) const;
  void insert(int row, Row made);
  void add(Row made);
  int headingHeight() const;
  int visibleTop() const;
  // A point of the rows view in the control's coordinates, as its mouse events report it.
  int controlX(int x) const;
  int controlY(int y) const;
  void contentChanged();
  void selectOnly(int row);
  void moveSelection(int by);
  void clickRow(int row, int column, int x, int y);
  void clickHeading(int column);
  void closeEditor();
  // Ends the edit and edits the next editable cell in `step`'s direction, row by row.
  void editNextCell(int step);
  int cellLeft(int column) const;
  int compareRows(int row1, int row2);
  std::vector<int> sortedRows(int begin, int end, int direction);
  void paintCell(Graphics& g, int row, int column);
  void paintHeading(Graphics& g, int top);
  void paintSortMark(Graphics& g, int x, int middle, int direction);

  id document_;
  int columnCount_ = 1;
  std::string columnWidths_;
  std::vector<std::string> headings_;
  std::vector<Row> rows_;
  int lastIndex_ = -1;
  int sortedColumn_ = -1;
  int headingIndex_ = -1;
  std::vector<int> sortDirections_;
  std::vector<int> columnTypes_;
  id editor_ = nullptr;
  int editingRow_ = -1, editingColumn_ = -1;
  int rowHeight_ = 20;
  // While ExpandRow runs: where the folder's next child goes, and its indent.
  int expandingAt_ = -1;
  int expandingIndent_ = 0;
};
