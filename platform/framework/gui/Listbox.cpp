/*
 * Keeps the rows in memory and draws them itself in a custom view inside a native scroll view,
 * with selection, folding, sorting and editing in place. Adding or removing rows, or changing the
 * column count, widths or row height, ends in contentChanged, which drops an open editor, refits
 * the view and redraws. Mouse presses arrive in content coordinates and become a row and column,
 * then a heading click, selection, fold or edit. An edit puts one text field over the cell;
 * nativeAction stores its text before raising CellAction. Event handlers may change the rows, so
 * indices are copied or checked again around some of those calls.
 */
#include "platform/framework/gui/Listbox.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/framework/gui/ControlTarget.h"
#include "platform/framework/gui/EventView.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/mends/FocusRing.h"
#include "platform/framework/mends/SystemColors.h"
#include "platform/framework/runtime/TextFunctions.h"
#include "platform/framework/gui/ViewGraphics.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/ClassBuilder.h"

#include <algorithm>
#include <sstream>
#include <utility>

namespace {

constexpr int kIndentWidth = 16;
constexpr int kTextInset = 4;
// The list draws in the desktop's colours.
Color highlight() { return appkit::systemColor("selectedControlColor"); }
Color background() { return appkit::systemColor("controlBackgroundColor"); }
Color text() { return appkit::systemColor("controlTextColor"); }
Color selectedText() { return appkit::systemColor("selectedControlTextColor"); }
Color heading() { return appkit::systemColor("headerColor"); }
Color pressedHeading() { return appkit::systemColor("secondarySelectedControlColor"); }
Color rule() { return appkit::systemColor("gridColor"); }
constexpr char kUp = 30, kDown = 31;

// The cell editor's keys that the list answers itself.
BOOL editorCommand(id, SEL, id editor, id, SEL command) {
  // The editor is registered as a handle of its list, which is how FromHandle gets from the text
  // field to the Listbox. Answering no leaves the command to the text field's usual handling.
  return objc::guard(appkit::no, [editor, command] {
    auto* list = dynamic_cast<Listbox*>(RectControl::FromHandle(editor));
    return static_cast<BOOL>(list != nullptr && list->nativeEditorCommand(sel_getName(command)));
  });
}

id cellEditorDelegate() {
  // One delegate serves the editors of all lists, because the editor comes in as an argument. It
  // is made once, since a class name can be registered only once, and it is never released, so an
  // editor's delegate stays valid.
  static id made = objc::send<id, "new">(
      objc::ClassBuilder("GRCellEditorDelegate", "NSObject")
          .method("control:textView:doCommandBySelector:", objc::implementation(editorCommand), "C@:@@:")
          .registerClass());
  return made;
}

id makeScrollView() {
  id scroll = NewScrollView(200, 150);
  objc::send<void, "setBorderType:">(scroll, 1UL);
  return scroll;
}

// Cuts at commas and trims spaces: "50, *" gives "50" and "*". A blank entry between commas stays
// as an empty string, which ColumnWidth treats like a star.
std::vector<std::string> split(const std::string& text) {
  std::vector<std::string> parts;
  std::istringstream in(text);
  for (std::string part; std::getline(in, part, ',');) {
    part.erase(0, part.find_first_not_of(' '));
    part.erase(part.find_last_not_of(' ') + 1);
    parts.push_back(part);
  }
  return parts;
}

// The rows view as wide as the list's visible part and as high as its rows or that part, whichever
// is more: rows that fit need no scrolling, and a click below the last row still reaches the list.
void fitRows(const Listbox& list) {
  appkit::Size visible = objc::send<appkit::Size, "contentSize">(list.Handle());
  const int heading = list.HasHeading ? list.DefaultRowHeight() : 0;
  // The product is taken in double so that a very long list cannot overflow an int. With a
  // heading, 10 rows of 20 need 220; in a visible height of 150 the view becomes 220 high, while 3
  // rows need 80 and get 150.
  double height = std::max<double>(heading + double(list.ListCount()) * list.DefaultRowHeight(), visible.height);
  appkit::Size size{visible.width, height};
  // The frame is set only when it differs, because a new size can make the scroller come or go,
  // which leads back here through followClipView.
  appkit::Size now = objc::send<appkit::Rect, "frame">(list.DocumentView()).size;
  if (now.width != size.width || now.height != size.height)
    objc::send<void, "setFrameSize:">(list.DocumentView(), size);
}

// The clip view changed its size (the list was resized, or its scroller came or went).
void followClipView(id self, SEL, appkit::Size) {
  objc::guard([self] {
    if (auto* list = dynamic_cast<Listbox*>(RectControl::FromHandle(self))) fitRows(*list);
  });
}

Class rowsViewClass() {
  static const Class made = [] {
    Class rows = EventViewClass("GRListboxRowsView", true);
    class_addMethod(rows, objc::selector("resizeWithOldSuperviewSize:"), objc::implementation(followClipView),
                    "v@:{_NSSize=dd}");
    return rows;
  }();
  return made;
}

// Whether the edit ended without the focus going to another view (Return rather than a click elsewhere).
bool focusStayed(id window, id editor) {
  // During an edit the first responder is the window's field editor, not the text field itself;
  // the field editor has the text field as its delegate, hence the last test.
  id responder = objc::send<id, "firstResponder">(window);
  return responder == nullptr || responder == window || responder == editor ||
         (objc::responds(responder, objc::sel<"delegate">()) && objc::send<id, "delegate">(responder) == editor);
}

}  // namespace

Listbox::Listbox() : RectControl(makeScrollView()) {
  appkit::Size size = objc::send<appkit::Size, "contentSize">(Handle());
  // The scroll view retains its document view, so the reference from alloc is released below and
  // document_ stays a plain pointer, valid as long as the scroll view holds it.
  document_ = objc::send<id, "initWithFrame:">(objc::send<id, "alloc">(rowsViewClass()), appkit::Rect{{0, 0}, size});
  objc::send<void, "setDocumentView:">(Handle(), document_);
  objc::send<void, "release">(document_);
  // The heading stays at the top while rows scroll under it: scrolling must redraw, not copy.
  objc::send<void, "setCopiesOnScroll:">(objc::send<id, "contentView">(Handle()), appkit::no);
  // Lets FromHandle find this list from the rows view, which followClipView depends on.
  registerHandle(document_);
}

Listbox::~Listbox() = default;

// Model ------------------------------------------------------------------------------------------

void Listbox::checkRow(int row) const {
  if (row < 0 || row >= ListCount()) throw OutOfBoundsException("row " + std::to_string(row) + " out of range");
}

void Listbox::checkCell(int row, int column) const {
  checkRow(row);
  if (column < 0 || column >= columnCount_) throw OutOfBoundsException("column out of range");
}

// Existing rows are brought to the new count at once, because painting and sorting index cells by
// column without a check. Shrinking discards the cells and tags beyond the count; headings, types
// and sort directions keep their entries. A sorted or marked column that no longer exists becomes
// -1.
void Listbox::ColumnCount(int count) {
  if (count < 1) throw OutOfBoundsException("a list has at least one column");
  columnCount_ = count;
  for (Row& r : rows_) {
    r.cells.resize(static_cast<std::size_t>(count));
    r.cellTags.resize(static_cast<std::size_t>(count));
  }
  if (sortedColumn_ >= count) sortedColumn_ = -1;
  if (headingIndex_ >= count) headingIndex_ = -1;
  contentChanged();
}

void Listbox::ColumnWidths(const std::string& widths) {
  columnWidths_ = widths;
  contentChanged();
}

// Works the widths out afresh from the text on each call, so they follow the visible width. In 200
// pixels, "50, *, 25%" gives 50 and 50 for the fixed entries, and the star gets the remaining 100.
// Columns without an entry count as stars, and entries beyond the column count are ignored.
int Listbox::ColumnWidth(int column) const {
  if (column < 0 || column >= columnCount_) throw OutOfBoundsException("column out of range");
  std::vector<std::string> given = split(columnWidths_);
  given.resize(static_cast<std::size_t>(columnCount_), "*");
  int total = static_cast<int>(objc::send<appkit::Size, "contentSize">(Handle()).width);
  std::vector<int> widths(given.size(), -1);
  int used = 0, stars = 0;
  for (std::size_t i = 0; i < given.size(); ++i) {
    const std::string& w = given[i];
    if (w.empty() || w == "*") {
      ++stars;
      continue;
    }
    // std::stoi stops at the percent sign and throws when the entry does not begin with a number.
    // Percentages round down: 25% of 210 is 52.
    widths[i] = w.back() == '%' ? total * std::stoi(w) / 100 : std::stoi(w);
    used += widths[i];
  }
  // Stars share the rest equally in whole pixels: 100 left over for 3 stars gives 33 each and one
  // pixel unused. When the fixed columns already fill the width, a star gets 0.
  int share = stars > 0 ? std::max(0, total - used) / stars : 0;
  int width = widths[static_cast<std::size_t>(column)];
  return width < 0 ? share : width;
}

std::string Listbox::Heading(int column) const {
  return column >= 0 && column < static_cast<int>(headings_.size()) ? headings_[static_cast<std::size_t>(column)] : "";
}

void Listbox::Heading(int column, const std::string& heading) {
  if (column < 0 || column >= columnCount_) throw OutOfBoundsException("column out of range");
  if (static_cast<int>(headings_.size()) <= column) headings_.resize(static_cast<std::size_t>(column) + 1);
  headings_[static_cast<std::size_t>(column)] = heading;
  Invalidate();
}

// All new rows come through here. The row may equal ListCount(), which appends, and the cells are
// cut or filled with empty text to the column count, so each stored row has a cell and a tag for
// every column.
void Listbox::insert(int row, Row made) {
  if (row < 0 || row > ListCount()) throw OutOfBoundsException("row " + std::to_string(row) + " out of range");
  made.cells.resize(static_cast<std::size_t>(columnCount_));
  made.cellTags.resize(static_cast<std::size_t>(columnCount_));
  rows_.insert(rows_.begin() + row, std::move(made));
  lastIndex_ = row;
  contentChanged();
}

// While a folder expands in a hierarchical list, added rows become its children.
void Listbox::add(Row made) {
  // expandingAt_ is the place for the next child and moves on with each one, so children keep the
  // order in which they were added. Outside an expansion it is -1 and the row is appended.
  if (expandingAt_ < 0) return insert(ListCount(), std::move(made));
  made.indent = expandingIndent_;
  insert(expandingAt_++, std::move(made));
}

void Listbox::AddRow(const std::vector<std::string>& cells) {
  Row made;
  made.cells = cells;
  add(std::move(made));
}

void Listbox::AddFolder(const std::string& text) {
  Row made;
  made.cells = {text};
  made.folder = true;
  add(std::move(made));
}

void Listbox::InsertRow(int row, const std::string& text, int indent) {
  Row made;
  made.cells = {text};
  made.indent = indent;
  insert(row, std::move(made));
}

void Listbox::InsertFolder(int row, const std::string& text, int indent) {
  Row made;
  made.cells = {text};
  made.indent = indent;
  made.folder = true;
  insert(row, std::move(made));
}

void Listbox::RemoveRow(int row) {
  checkRow(row);
  // Read before the row is erased; Event_Change comes last, so its handler sees the list without
  // the row.
  bool wasSelected = rows_[static_cast<std::size_t>(row)].selected;
  rows_.erase(rows_.begin() + row);
  lastIndex_ = ListCount() - 1;
  contentChanged();
  if (wasSelected) Event_Change();
}

void Listbox::DeleteAllRows() {
  bool anySelected = SelCount() > 0;
  rows_.clear();
  lastIndex_ = -1;
  contentChanged();
  if (anySelected) Event_Change();
}

std::string Listbox::Cell(int row, int column) const {
  checkCell(row, column);
  return rows_[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(column)];
}

void Listbox::Cell(int row, int column, const std::string& text) {
  checkCell(row, column);
  rows_[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(column)] = text;
  Invalidate();
}

std::any Listbox::CellTag(int row, int column) const {
  checkCell(row, column);
  return rows_[static_cast<std::size_t>(row)].cellTags[static_cast<std::size_t>(column)];
}

void Listbox::CellTag(int row, int column, std::any tag) {
  checkCell(row, column);
  rows_[static_cast<std::size_t>(row)].cellTags[static_cast<std::size_t>(column)] = std::move(tag);
}

std::any Listbox::RowTag(int row) const {
  checkRow(row);
  return rows_[static_cast<std::size_t>(row)].tag;
}

void Listbox::RowTag(int row, std::any tag) {
  checkRow(row);
  rows_[static_cast<std::size_t>(row)].tag = std::move(tag);
}

int Listbox::RowIndent(int row) const {
  checkRow(row);
  return rows_[static_cast<std::size_t>(row)].indent;
}

int Listbox::ListIndex() const {
  for (int i = 0; i < ListCount(); ++i)
    if (rows_[static_cast<std::size_t>(i)].selected) return i;
  return -1;
}

void Listbox::ListIndex(int row) {
  if (row != -1) checkRow(row);
  selectOnly(row);
}

// Passing -1 matches no row and so clears the selection. However many rows flip, Event_Change is
// raised once, and not at all when the selection was already as wanted.
void Listbox::selectOnly(int row) {
  bool changed = false;
  for (int i = 0; i < ListCount(); ++i) {
    bool wanted = i == row;
    auto& r = rows_[static_cast<std::size_t>(i)];
    if (r.selected != wanted) {
      r.selected = wanted;
      changed = true;
    }
  }
  if (!changed) return;
  Invalidate();
  Event_Change();
}

bool Listbox::Selected(int row) const {
  checkRow(row);
  return rows_[static_cast<std::size_t>(row)].selected;
}

void Listbox::Selected(int row, bool selected) {
  checkRow(row);
  // In single selection, turning a row on must turn the others off, so selectOnly takes over and
  // raises the event itself.
  if (selected && SelectionType == SelectionSingle) return selectOnly(row);
  auto& r = rows_[static_cast<std::size_t>(row)];
  if (r.selected == selected) return;
  r.selected = selected;
  Invalidate();
  Event_Change();
}

int Listbox::SelCount() const {
  return static_cast<int>(std::count_if(rows_.begin(), rows_.end(), [](const Row& r) { return r.selected; }));
}

bool Listbox::RowIsFolder(int row) const {
  checkRow(row);
  return rows_[static_cast<std::size_t>(row)].folder;
}

bool Listbox::Expanded(int row) const {
  checkRow(row);
  return rows_[static_cast<std::size_t>(row)].expanded;
}

// Does nothing for a plain row or an unchanged state, so the events mark real changes only. In a
// hierarchical list the children exist only while the folder is open: the ExpandRow handler adds
// them, and collapsing deletes them.
void Listbox::Expanded(int row, bool expanded) {
  checkRow(row);
  auto& r = rows_[static_cast<std::size_t>(row)];
  if (!r.folder || r.expanded == expanded) return;
  r.expanded = expanded;
  if (expanded) {
    // Ends the adding of children even when the ExpandRow handler throws; otherwise later AddRow
    // calls would still land under this folder.
    struct Reset {
      Listbox& list;
      ~Reset() { list.expandingAt_ = -1; }
    } reset{*this};
    if (Hierarchical) {
      // For a folder at row 2 with indent 0, rows added by the handler go to 3, 4, 5 and so on
      // with indent 1. Both values are taken from r before the event, since inserting rows can
      // move the storage r refers to.
      expandingAt_ = row + 1;
      expandingIndent_ = r.indent + 1;
    }
    Event_ExpandRow(row);
  } else {
    if (Hierarchical) {
      // The folder's descendants are the unbroken run of deeper-indented rows after it. With
      // indents 0, 1, 2, 0, collapsing the first row removes the next two.
      int end = row + 1;
      while (end < ListCount() && rows_[static_cast<std::size_t>(end)].indent > r.indent) ++end;
      bool childSelected = std::any_of(rows_.begin() + row + 1, rows_.begin() + end, [](const Row& c) { return c.selected; });
      rows_.erase(rows_.begin() + row + 1, rows_.begin() + end);
      contentChanged();
      if (childSelected) Event_Change();
    }
    Event_CollapseRow(row);
  }
  Invalidate();
}

void Listbox::SortedColumn(int column) {
  if (column < -1 || column >= columnCount_) throw OutOfBoundsException("column out of range");
  sortedColumn_ = column;
  Invalidate();
}

int Listbox::ColumnSortDirection(int column) const {
  if (column < 0 || column >= columnCount_) throw OutOfBoundsException("column out of range");
  return column < static_cast<int>(sortDirections_.size()) ? sortDirections_[static_cast<std::size_t>(column)]
                                                          : SortAscending;
}

void Listbox::ColumnSortDirection(int column, int direction) {
  if (column < 0 || column >= columnCount_) throw OutOfBoundsException("column out of range");
  if (direction < SortDescending || direction > SortAscending) throw OutOfBoundsException("no such sort direction");
  if (static_cast<int>(sortDirections_.size()) <= column)
    sortDirections_.resize(static_cast<std::size_t>(column) + 1, SortAscending);
  sortDirections_[static_cast<std::size_t>(column)] = direction;
  Invalidate();
}

// A handler that answers true decides the order through result; otherwise the cell texts of the
// sorted column are compared. sortedColumn_ must be a valid column here, which Sort makes sure of
// before it starts.
int Listbox::compareRows(int row1, int row2) {
  int result = 0;
  if (Event_CompareRows(row1, row2, sortedColumn_, result)) return result;
  const std::string& a = rows_[static_cast<std::size_t>(row1)].cells[static_cast<std::size_t>(sortedColumn_)];
  const std::string& b = rows_[static_cast<std::size_t>(row2)].cells[static_cast<std::size_t>(sortedColumn_)];
  // Texts that differ only in letter case keep one order: by their bytes.
  const int order = StrComp(a, b);
  return order != 0 ? order : StrComp(a, b, 0);
}

// The order of rows [begin, end): each row with the deeper-indented rows after it moves as one.
std::vector<int> Listbox::sortedRows(int begin, int end, int direction) {
  // Indents 0, 1, 1, 0 make the blocks [0, 3) and [3, 4). Blocks are ordered by their first rows
  // alone, and the rows inside each are then sorted the same way by the recursive call, so
  // children stay under their parent.
  std::vector<std::pair<int, int>> blocks;
  for (int first = begin; first < end;) {
    int last = first + 1;
    while (last < end && RowIndent(last) > RowIndent(first)) ++last;
    blocks.emplace_back(first, last);
    first = last;
  }
  // Multiplying by the direction turns the comparison round for a descending sort. Rows that
  // compare equal keep their present order in both directions.
  std::stable_sort(blocks.begin(), blocks.end(),
                   [&](const auto& a, const auto& b) { return compareRows(a.first, b.first) * direction < 0; });
  std::vector<int> order;
  for (auto [first, last] : blocks) {
    order.push_back(first);
    std::vector<int> inner = sortedRows(first + 1, last, direction);
    order.insert(order.end(), inner.begin(), inner.end());
  }
  return order;
}

// Rows are moved only once every comparison has been made, so a failing CompareRows changes nothing.
void Listbox::Sort() {
  if (sortedColumn_ < 0 || ColumnSortDirection(sortedColumn_) == SortNone) return;
  std::vector<int> order = sortedRows(0, ListCount(), ColumnSortDirection(sortedColumn_));
  std::vector<Row> sorted;
  sorted.reserve(rows_.size());
  // The selected and expanded flags, tags and indents are part of Row and travel with it, so the
  // same rows remain selected and no Event_Change is raised.
  for (int row : order) sorted.push_back(std::move(rows_[static_cast<std::size_t>(row)]));
  rows_ = std::move(sorted);
  lastIndex_ = ListCount() - 1;
  // editingRow_ would name a different row after the move, so an open edit is dropped without
  // being stored.
  closeEditor();
  Invalidate();
}

int Listbox::ColumnType(int column) const {
  if (column < 0 || column >= columnCount_) throw OutOfBoundsException("column out of range");
  return column < static_cast<int>(columnTypes_.size()) ? columnTypes_[static_cast<std::size_t>(column)] : TypeDefault;
}

void Listbox::ColumnType(int column, int type) {
  if (column < 0 || column >= columnCount_) throw OutOfBoundsException("column out of range");
  if (static_cast<int>(columnTypes_.size()) <= column) columnTypes_.resize(static_cast<std::size_t>(column) + 1, TypeDefault);
  columnTypes_[static_cast<std::size_t>(column)] = type;
}

int Listbox::cellLeft(int column) const {
  int left = 0;
  for (int c = 0; c < column; ++c) left += ColumnWidth(c);
  return left;
}

// Opens the editor over the cell in content coordinates, so it scrolls with the rows. With a
// heading and rows of 20, row 3 starts at 80.
void Listbox::EditCell(int row, int column) {
  checkCell(row, column);
  // An edit still open elsewhere is stored first. Its handler may have removed rows or columns,
  // which is why the cell is checked a second time.
  if (editor_ != nullptr) nativeAction();  // its CellAction may change the rows
  checkCell(row, column);
  editor_ = NewControlView(objc::cls<"NSTextField">(), ColumnWidth(column), rowHeight_);
  editingRow_ = row;
  editingColumn_ = column;
  objc::send<void, "setFrameOrigin:">(editor_, appkit::Point{double(cellLeft(column)), double(headingHeight() + row * rowHeight_)});
  objc::send<void, "setStringValue:">(editor_, objc::string(Cell(row, column)));
  // Makes a click elsewhere commit the text just as Return does.
  objc::send<void, "setSendsActionOnEndEditing:">(objc::send<id, "cell">(editor_), appkit::yes);
  objc::send<void, "setDelegate:">(editor_, cellEditorDelegate());
  objc::send<void, "addSubview:">(document_, editor_);
  registerHandle(editor_);
  if (id window = objc::send<id, "window">(document_)) objc::send<BOOL, "makeFirstResponder:">(window, editor_);
}

// The editor may be in the middle of its own action: it goes when the current pass ends.
void Listbox::closeEditor() {
  // editor_ is cleared before the view is removed, so a nativeAction arriving during the removal
  // finds no editor and returns. The text is not stored here; callers that want it must read it
  // first.
  id editor = std::exchange(editor_, nullptr);
  if (editor == nullptr) return;
  unregisterHandle(editor);
  objc::send<void, "removeFromSuperview">(editor);
  objc::send<id, "autorelease">(editor);
}

void Listbox::nativeAction() {
  if (editor_ == nullptr) return;
  // GNUstep's text field answers the text it had before the edit while its field editor has it.
  objc::send<void, "validateEditing">(editor_);
  std::string text = objc::text(objc::send<id, "stringValue">(editor_));
  // The position is copied before closing because a CellAction handler may open another editor and
  // overwrite these fields. It is still valid here, since contentChanged and Sort close the editor
  // whenever rows move.
  int row = editingRow_, column = editingColumn_;
  id window = objc::send<id, "window">(document_);
  // Has to be asked while the editor is still in the window. If the user clicked into another
  // view, the focus must stay there.
  bool hadFocus = window != nullptr && focusStayed(window, editor_);
  closeEditor();
  // The focus returns to the rows view before the event is raised, so a handler that opens another
  // editor keeps the focus it sets.
  if (hadFocus) objc::send<BOOL, "makeFirstResponder:">(window, document_);
  Cell(row, column, text);
  Event_CellAction(row, column);
}

// Tab and Shift+Tab move the edit to the next and the previous editable cell; Escape drops it.
bool Listbox::nativeEditorCommand(const std::string& command) {
  if (editor_ == nullptr) return false;
  if (command == "insertTab:" || command == "insertBacktab:") {
    editNextCell(command == "insertTab:" ? 1 : -1);
    return true;
  }
  if (command != "cancelOperation:" && command != "complete:") return false;
  id window = objc::send<id, "window">(document_);
  // Closing without reading the field leaves the cell's old text in place, and no CellAction is
  // raised.
  closeEditor();
  if (window != nullptr) objc::send<BOOL, "makeFirstResponder:">(window, document_);
  return true;
}

// The next edit starts before the command returns: keys typed right after Tab, already queued, go to
// the next cell's editor.
void Listbox::editNextCell(int step) {
  const int row = editingRow_, column = editingColumn_;
  nativeAction();  // its CellAction may change the rows
  const int columns = std::max(ColumnCount(), 1);
  // Cells are numbered row by row. With 3 columns, Tab from row 1, column 2 goes to 1 * 3 + 2 + 1
  // = 6, which is row 2, column 0. Columns that are not editable are skipped; past either end of
  // the list the edit stays closed.
  for (int cell = row * columns + column + step; cell >= 0 && cell < ListCount() * columns; cell += step) {
    if (ColumnType(cell % columns) != TypeEditable) continue;
    EditCell(cell / columns, cell % columns);
    return;
  }
}

// A handler that answers true suppresses the sort, as does a column set to SortNone. The first
// click on a column sorts it in its stored direction, ascending by default, and a further click on
// the sorted column reverses it.
void Listbox::clickHeading(int column) {
  if (Event_HeaderPressed(column) || ColumnSortDirection(column) == SortNone) return;
  if (column == sortedColumn_) ColumnSortDirection(column, -ColumnSortDirection(column));
  sortedColumn_ = column;
  headingIndex_ = column;
  Sort();
}

void Listbox::HeadingIndex(int column) {
  if (column < -1 || column >= columnCount_) throw OutOfBoundsException("column out of range");
  headingIndex_ = column;
  Invalidate();
}

void Listbox::DefaultRowHeight(int height) {
  if (height < 1) throw OutOfBoundsException("row height must be positive");
  rowHeight_ = height;
  contentChanged();
}

// Geometry ---------------------------------------------------------------------------------------

int Listbox::headingHeight() const { return HasHeading ? rowHeight_ : 0; }

int Listbox::visibleTop() const {
  return static_cast<int>(objc::send<appkit::Rect, "visibleRect">(document_).origin.y);
}

int Listbox::ScrollPosition() const { return visibleTop() / rowHeight_; }

// An index beyond the rows is clamped, not refused. The heading is painted over the top of the
// visible part, so scrolling to row * rowHeight_ puts that row just below it.
void Listbox::ScrollPosition(int row) {
  row = std::clamp(row, 0, std::max(0, ListCount() - 1));
  objc::send<void, "scrollPoint:">(document_, appkit::Point{0, double(row) * rowHeight_});
}

// Takes y from the top of the visible part, not of the content. With a heading, rows of 20 and a
// scroll offset of 40, y 25 gives (25 + 40 - 20) / 20 = row 2. The heading and the space below the
// last row give -1.
int Listbox::RowFromY(int y) const {
  if (y < headingHeight()) return -1;
  int row = (y + visibleTop() - headingHeight()) / rowHeight_;
  return row < ListCount() ? row : -1;
}

int Listbox::ColumnFromX(int x) const {
  for (int c = 0, left = 0; c < columnCount_; ++c) {
    left += ColumnWidth(c);
    if (x < left) return x >= 0 ? c : -1;
  }
  return -1;
}

// An open edit is dropped, not stored, because its row or column may have shifted. Every change to
// the number of rows must end here, or the scrollable height and the editor's place go stale.
void Listbox::contentChanged() {
  closeEditor();
  fitRows(*this);
  Invalidate();
  objc::send<void, "setNeedsDisplay:">(document_, appkit::yes);
}

// Events -----------------------------------------------------------------------------------------

void Listbox::moveSelection(int by) {
  if (ListCount() == 0) return;
  int from = ListIndex();
  // Without a selection either arrow picks row 0. At the ends the index is clamped, so the
  // selection stays put and no event is raised.
  int to = from < 0 ? 0 : std::clamp(from + by, 0, ListCount() - 1);
  selectOnly(to);
  // The rectangle starts one heading height above the row, so that the heading does not cover it
  // after scrolling up. With a heading and rows of 20, row 5 lies at 120 to 140 and the rectangle
  // spans 100 to 140.
  appkit::Rect rowRect{{0, double(to) * rowHeight_}, {1, double(rowHeight_ + headingHeight())}};
  objc::send<BOOL, "scrollRectToVisible:">(document_, rowRect);
}

bool Listbox::nativeKeyDown(const std::string& key) {
  if (Event_KeyDown(key)) return true;
  if (key.size() != 1 || (key[0] != kUp && key[0] != kDown)) return false;
  moveSelection(key[0] == kUp ? -1 : 1);
  return true;
}

// x and y are relative to the cell. The order of the tests matters: the handler may take the
// click, then the folder mark, then an edit, and only then does the selection change.
void Listbox::clickRow(int row, int column, int x, int y) {
  if (Event_CellClick(row, column, x, y)) return;
  const Row& r = rows_[static_cast<std::size_t>(row)];
  // The mark's area follows the indent: for a folder at indent 1 it runs from 16 up to, but not
  // including, 36.
  if (r.folder && column == 0 && x < kTextInset + (r.indent + 1) * kIndentWidth && x >= r.indent * kIndentWidth)
    return Expanded(row, !r.expanded);
  id event = CurrentMouseEvent();
  unsigned long modifiers = event ? objc::send<unsigned long, "modifierFlags">(event) : 0;
  constexpr unsigned long kChoosing = appkit::kShiftKeyMask | appkit::kCommandKeyMask | appkit::kControlKeyMask;
  // Only a plain click on the row that is already the sole selection starts an edit, so the first
  // click selects and the next one edits.
  if (r.selected && SelCount() == 1 && !(modifiers & kChoosing) && ColumnType(column) == TypeEditable)
    return EditCell(row, column);
  // Shift toggles only in multiple selection. In single selection a Shift click selects the row
  // like a plain one.
  const unsigned long toggling =
      SelectionType == SelectionMultiple ? appkit::kShiftKeyMask | appkit::kCommandKeyMask : appkit::kCommandKeyMask;
  // A plain click leaves just this row selected; a toggling click flips it, except that
  // RequiresSelection keeps the last selected row on.
  if (!(modifiers & toggling)) selectOnly(row);
  else if (!r.selected) Selected(row, true);
  else if (!RequiresSelection || SelCount() > 1) Selected(row, false);
  // Reached only when the click was not taken by the handler, the folder mark or an edit, so those
  // never raise DoubleClick.
  if (event && objc::send<long, "clickCount">(event) == 2) Event_DoubleClick();
}

// The rows view lies inside the control's border and beside the scroller, which GNUstep puts on the
// left; its y runs over the whole content, scrolled-off rows included.
int Listbox::controlX(int x) const {
  return x + static_cast<int>(objc::send<appkit::Rect, "frame">(objc::send<id, "contentView">(Handle())).origin.x);
}

int Listbox::controlY(int y) const {
  appkit::Rect clip = objc::send<appkit::Rect, "frame">(objc::send<id, "contentView">(Handle()));
  // In a view that is not flipped, y counts from the bottom, so the clip view's distance from the
  // top is computed: height 150, origin 1 and clip height 148 give 1.
  double top = objc::send<BOOL, "isFlipped">(Handle())
                   ? clip.origin.y
                   : objc::send<appkit::Rect, "bounds">(Handle()).size.height - clip.origin.y - clip.size.height;
  return y - visibleTop() + static_cast<int>(top);
}

void Listbox::nativeMouseDown(int x, int y, bool contextual) {
  int visibleY = y - visibleTop();
  // The base class gets the press first, in the control's own coordinates. A contextual press, or
  // one after which Tracking() is true, does not touch the selection.
  RectControl::nativeMouseDown(controlX(x), controlY(y), contextual);
  if (contextual || Tracking()) return;
  int row = RowFromY(visibleY), column = ColumnFromX(x);
  if (HasHeading && visibleY >= 0 && visibleY < headingHeight() && column >= 0) return clickHeading(column);
  // A press below the last row clears the selection unless one is required. To the right of the
  // last column, level with a row, it does nothing.
  if (row < 0 && visibleY >= headingHeight() && !RequiresSelection) return selectOnly(-1);
  if (row < 0 || column < 0) return;
  // The last argument is the distance from the row's top: with a heading, rows of 20, offset 40
  // and visibleY 25 in row 2 it is 25 - 20 - (40 - 40) = 5.
  clickRow(row, column, x - cellLeft(column), visibleY - headingHeight() - (row * rowHeight_ - visibleTop()));
}

void Listbox::nativeMouseDragged(int x, int y) { RectControl::nativeMouseDragged(controlX(x), controlY(y)); }
void Listbox::nativeMouseUp(int x, int y) { RectControl::nativeMouseUp(controlX(x), controlY(y)); }
void Listbox::nativeMouseMoved(int x, int y) { RectControl::nativeMouseMoved(controlX(x), controlY(y)); }

// Drawing ----------------------------------------------------------------------------------------

// The focus ring goes around the rows and heading in view.
void Listbox::nativeDraw() {
  appkit::Rect visible = objc::send<appkit::Rect, "visibleRect">(document_);
  {
    // The block ends the life of this Graphics object before the focus ring is drawn on the same
    // view.
    auto g = ViewGraphics(document_);
    paintRows(*g, static_cast<int>(visible.origin.y), static_cast<int>(visible.size.height));
  }
  appkit::drawFocusRing(document_, visible);
}

// The highlight is drawn before CellBackgroundPaint, whatever that answers.
void Listbox::paintCell(Graphics& g, int row, int column) {
  // The Graphics is clipped to the cell, so 0, 0 is the cell's corner and Width and Height are the
  // cell's own.
  const Row& r = rows_[static_cast<std::size_t>(row)];
  g.ForeColor = r.selected ? highlight() : background();
  g.FillRect(0, 0, g.Width(), g.Height());
  Event_CellBackgroundPaint(g, row, column);
  int x = kTextInset;
  if (column == 0) {
    x += r.indent * kIndentWidth;
    if (r.folder) {
      g.ForeColor = r.selected ? selectedText() : text();
      double cx = x + 4, cy = g.Height() / 2.0;
      if (r.expanded) g.FillRoundRect(cx - 4, cy - 2, 9, 5, 0, 0);
      else g.FillRoundRect(cx - 2, cy - 4, 5, 9, 0, 0);
    }
    // Children line up with text that has a folder mark before it: a folder at indent 1 has its
    // mark from 20 and its text at 36. A plain row at indent 0 starts at 4, with no gap for a
    // mark.
    if (r.folder || r.indent > 0) x += kIndentWidth;
  }
  // Centres the text by its ascent: height 20 and ascent 12 give a baseline of 15. A CellTextPaint
  // handler that answers true has drawn the text itself.
  int baseline = static_cast<int>((g.Height() + g.TextAscent()) / 2) - 1;
  if (Event_CellTextPaint(g, row, column, x, baseline)) return;
  g.ForeColor = r.selected ? selectedText() : text();
  g.DrawString(r.cells[static_cast<std::size_t>(column)], x, baseline);
}

// A small triangle pointing up for ascending, down for descending.
void Listbox::paintSortMark(Graphics& g, int x, int middle, int direction) {
  // Draws four lines, 2 * i wide. Ascending, they run from the point at middle - 2 down to the
  // widest at middle + 1; descending, from the point at middle + 1 up.
  for (int i = 0; i < 4 && direction != SortNone; ++i) {
    int y = middle + (direction == SortAscending ? i - 2 : 1 - i);
    g.DrawLine(x - i, y, x + i, y);
  }
}

// Flat headings over a thin rule, a rule between them.
void Listbox::paintHeading(Graphics& g, int top) {
  g.ForeColor = heading();
  g.FillRect(0, top, g.Width(), headingHeight());
  g.ForeColor = rule();
  g.FillRect(0, top + headingHeight() - 1, g.Width(), 1);
  int baseline = static_cast<int>(top + (headingHeight() + g.TextAscent()) / 2) - 1;
  // left advances before c, so it grows by the width of the column just painted.
  for (int c = 0, left = 0; c < columnCount_; left += ColumnWidth(c), ++c) {
    if (c == headingIndex_) {
      g.ForeColor = pressedHeading();
      g.FillRect(left, top, ColumnWidth(c), headingHeight() - 1);
    }
    g.ForeColor = rule();
    g.DrawLine(left + ColumnWidth(c) - 1, top, left + ColumnWidth(c) - 1, top + headingHeight() - 1);
    g.ForeColor = text();
    g.DrawString(Heading(c), left + kTextInset, baseline);
    if (c == headingIndex_) paintSortMark(g, left + ColumnWidth(c) - 10, top + headingHeight() / 2, ColumnSortDirection(c));
  }
}

// top is the content coordinate of the first visible line, so the heading painted there appears
// fixed while the rows move.
void Listbox::paintRows(Graphics& g, int top, int height) {
  g.ForeColor = background();
  g.FillRect(0, top, g.Width(), height);
  // Only rows that can show in the visible part are painted, which keeps long lists quick. The
  // last index leaves the heading out of account and so may reach a row too far, which does no
  // harm, but never stops short.
  int first = std::max(0, (top - headingHeight()) / rowHeight_);
  int last = std::min(ListCount() - 1, (top + height) / rowHeight_);
  for (int row = first; row <= last; ++row) {
    for (int c = 0, left = 0; c < columnCount_; left += ColumnWidth(c), ++c) {
      auto cell = g.Clip(left, headingHeight() + row * rowHeight_, ColumnWidth(c), rowHeight_);
      paintCell(*cell, row, c);
    }
  }
  // Painted last so that it covers rows that have scrolled up under it.
  if (HasHeading) paintHeading(g, top);
}
