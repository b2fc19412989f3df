// The list's rows: a record per row (indent, reserved folder flag, tag, extra tags) kept in the
// framework's row tag, parents by indent, the selection as rows or files, its recording and
// restoring around a contextual click, and the expansion and collapse of folder rows.
#include "ui/controls/SuperListbox.h"

#include "native/core/FileManager.h"
#include "platform/framework/runtime/Dictionary.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/framework/gui/RectControl.h"

namespace {

// Slot 1 is the reserved flag. A new record has only slots 0 and 1, so readers check the size
// before they touch a tag.
constexpr std::size_t kIndent = 0, kTag = 2, kExtraTags = 3;

}  // namespace

// Returns a copy: a caller that changes it must write it back through Listbox::RowTag.
SuperListbox::Record SuperListbox::record(int row) const {
  std::any tag = Listbox::RowTag(row);
  if (!tag.has_value()) return Record{0, std::any()};
  const Record* found = std::any_cast<Record>(&tag);
  if (found == nullptr) throw TypeMismatchException("the row's tag is no row record");
  return *found;
}

// Goes to the framework's setter directly; this class's own RowTag would store the record inside
// the tag slot of another record.
void SuperListbox::giveRecord(int row, int indent) { Listbox::RowTag(row, Record{indent, std::any()}); }

void SuperListbox::AddFolder(const std::string& text) {
  Listbox::AddFolder(text);
  giveRecord(LastIndex(), indentWhenAdding);
}

void SuperListbox::AddRow(const std::vector<std::string>& cells) {
  Listbox::AddRow(cells);
  giveRecord(LastIndex(), indentWhenAdding);
}

void SuperListbox::InsertFolder(int row, const std::string& text, int indent) {
  Listbox::InsertFolder(row, text, indent);
  giveRecord(row, indent);
}

void SuperListbox::InsertRow(int row, const std::string& text, int indent) {
  Listbox::InsertRow(row, text, indent);
  giveRecord(row, indent);
}

// A negative row, such as no selection, reads as top level.
int SuperListbox::RowIndent(int row) const {
  if (row < 0) return 0;
  return std::any_cast<int>(record(row)[kIndent]);
}

std::any SuperListbox::RowTag(int row) const {
  if (row < 0) return {};
  Record r = record(row);
  return r.size() > kTag ? r[kTag] : std::any();
}

void SuperListbox::RowTag(int row, std::any tag) {
  Record r = record(row);
  if (r.size() <= kTag) r.resize(kTag + 1);
  r[kTag] = std::move(tag);
  Listbox::RowTag(row, std::move(r));
}

std::any SuperListbox::RowTagN(int row, int n) const {
  if (n < 0 || row < 0) return {};
  Record r = record(row);
  std::size_t at = kExtraTags + static_cast<std::size_t>(n);
  return r.size() > at ? r[at] : std::any();
}

void SuperListbox::RowTagN(int row, int n, std::any tag) {
  if (n < 0) return;
  Record r = record(row);
  // Extra tag 1 lies in slot 3 + 1 = 4, so a new record grows to five slots and those skipped stay
  // empty.
  std::size_t at = kExtraTags + static_cast<std::size_t>(n);
  if (r.size() <= at) r.resize(at + 1);
  r[at] = std::move(tag);
  Listbox::RowTag(row, std::move(r));
}

int SuperListbox::ParentRowIndex(int row) const {
  int indent = RowIndent(row);
  // Starting at the row itself is harmless, as its indent is not smaller than itself. With indents
  // 0, 1, 2, 1, row 3 passes rows 2 and 1 and finds row 0.
  for (int r = row; r >= 0; --r)
    if (RowIndent(r) < indent) return r;
  return -1;
}

bool SuperListbox::HasParent(int row) const { return ParentRowIndex(row) >= 0; }

std::string SuperListbox::ParentRowName(int row) const { return HasParent(row) ? Cell(ParentRowIndex(row), 0) : ""; }

std::vector<int> SuperListbox::SelectedRows() const {
  std::vector<int> rows;
  for (int row = 0; row < ListCount(); ++row)
    if (Selected(row)) rows.push_back(row);
  return rows;
}

std::vector<std::shared_ptr<FolderItem>> SuperListbox::SelectedFolders() const {
  std::vector<std::shared_ptr<FolderItem>> items;
  for (int row : SelectedRows()) {
    std::string path = ColumnCount() > 1 ? Cell(row, 1) : "";
    if (path.empty()) continue;
    auto found = FileManager::GetFolderItemFromPOSIXPath(path);
    if (!found) continue;
    auto item = std::make_shared<FolderItem>(*found);
    if (item->Exists()) items.push_back(item);
  }
  return items;
}

// Keyed by the text of column 1 and not by row number, so a recorded row is still found after it
// has moved.
void SuperListbox::RecordSelection() {
  if (!LastSelection) LastSelection = std::make_shared<Dictionary>();
  LastSelection->Clear();
  for (int row : SelectedRows()) LastSelection->Value(ColumnCount() > 1 ? Cell(row, 1) : "", row);
}

void SuperListbox::RestoreSelection() {
  bool kept = IgnoreChange;
  IgnoreChange = true;
  // Selecting rows below can raise Event_Change again; IgnoreChange keeps that from restoring or
  // reporting anew. The destructor puts the old value back on every way out, the early return
  // included.
  struct PutBack {
    SuperListbox& list;
    bool value;
    ~PutBack() { list.IgnoreChange = value; }
  } putBack{*this, kept};
  if (!LastSelection) return;
  for (int row = 0; row < ListCount(); ++row) {
    bool wanted = LastSelection->HasKey(ColumnCount() > 1 ? Cell(row, 1) : "");
    if (Selected(row) != wanted) Selected(row, wanted);
  }
}

bool SuperListbox::Event_CellClick(int row, int column, int x, int y) {
  if (Listbox::Event_CellClick(row, column, x, y)) return true;
  // Only a contextual click inside a selection of several rows is recorded; the next Event_Change
  // then puts that selection back.
  if (IsContextualClick() && SelCount() > 1 && Selected(row)) {
    RecordSelection();
    RestoreOnChange = true;
  }
  return false;
}

void SuperListbox::Event_Change() {
  if (!IgnoreChange) {
    // Restoring comes before the event is passed on, so the owner sees the restored selection. The
    // request is dropped after one change, even an ignored one.
    if (RestoreOnChange) RestoreSelection();
    Listbox::Event_Change();
  }
  RestoreOnChange = false;
}

void SuperListbox::Event_ExpandRow(int row) {
  // Rows the owner adds while handling the expansion become children: under a folder of indent 1
  // they get 2. Reset returns the indent to 0 even if the handler throws, so later rows are top
  // level.
  indentWhenAdding = RowIndent(row) + 1;
  struct Reset {
    int& indent;
    ~Reset() { indent = 0; }
  } reset{indentWhenAdding};
  Listbox::Event_ExpandRow(row);
}

void SuperListbox::Event_CollapseRow(int row) {
  if (!Hierarchical) {
    // Removes the row's descendants, always at row + 1 because the rest move up. With indents 0,
    // 1, 2, 1, 0, collapsing row 0 removes three rows and stops at the last.
    int indent = RowIndent(row);
    while (row + 1 < ListCount() && RowIndent(row + 1) > indent) RemoveRow(row + 1);
  }
  // Once the remaining rows fit, the list goes back to the top: 10 rows of height 20 take 200 of a
  // height of 300. A negative default height can't be reckoned with and skips this.
  if (DefaultRowHeight() >= 0 && ListCount() * DefaultRowHeight() < Height()) ScrollPosition(0);
  Listbox::Event_CollapseRow(row);
}
