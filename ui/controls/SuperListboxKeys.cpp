// The list's keys: the owner first, Up/Down/Tab to the framework, Left/Right over folder rows,
// Return/Enter as Action, and type-ahead over every cell.
#include "ui/controls/SuperListbox.h"

#include "platform/framework/runtime/TextFunctions.h"

namespace {

constexpr unsigned char kEnter = 3, kTab = 9, kReturn = 13, kLeft = 28, kRight = 29, kUp = 30, kDown = 31;
// Keys further apart than this many ticks start a new type-ahead.
constexpr std::int64_t kTypeAheadGap = 30;

// A key that stands for text: no control character and none of the private-use characters of the
// function keys (U+F700 to U+F8FF, in UTF-8 EF 9C 80 to EF A3 BF).
bool printable(const std::string& key) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(key[i]); };
  if (key.empty() || byte(0) < 0x20 || byte(0) == 0x7F) return false;
  return !(key.size() >= 2 && byte(0) == 0xEF && byte(1) >= 0x9C && byte(1) <= 0xA3);
}

}  // namespace

bool SuperListbox::Event_KeyDown(const std::string& key) {
  if (Listbox::Event_KeyDown(key)) return true;
  unsigned char c = key.empty() ? 0 : static_cast<unsigned char>(key[0]);
  if (c == kUp || c == kDown || c == kTab) return false;
  int selected = ListIndex();
  if (c == kLeft && RowIndent(selected) > 0 && !(RowIsFolder(selected) && Expanded(selected))) {
    int parent = ParentRowIndex(selected);
    if (parent >= 0) {
      ListIndex(parent);
      return true;
    }
  }
  if (selected >= 0 && RowIsFolder(selected) && (c == kLeft || c == kRight)) {
    Expanded(selected, c == kRight);
    return true;
  }
  if (c == kReturn || c == kEnter) {
    Event_Action();
    return true;
  }
  return typeAhead(key);
}

// Only text keys typed without Control, Option or Command join the buffer: any other key would make
// the letters that follow it match nothing.
bool SuperListbox::typeAhead(const std::string& key) {
  if (!printable(key) || commandKeyHeld()) return false;
  std::int64_t now = ticks();
  LastKeyPressed = now - LastKeyPressedAt <= kTypeAheadGap ? LastKeyPressed + key : key;
  LastKeyPressedAt = now;
  std::string wanted = Lowercase(LastKeyPressed);
  for (int row = 0; row < ListCount(); ++row) {
    for (int column = 0; column < ColumnCount(); ++column) {
      if (Lowercase(Cell(row, column)).compare(0, wanted.size(), wanted) == 0) {
        ListIndex(row);
        return true;
      }
    }
  }
  return false;
}
