/*
 * Keeps the rows in the NSPopUpButton itself, with no copy here, so counts, texts and the
 * selection are asked of the view each time. A choice by the user arrives through nativeAction and
 * one by code through ListIndex; both end in Event_Change.
 */
#include "platform/framework/gui/PopupMenu.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/framework/mends/ClickedMenus.h"
#include "platform/framework/gui/ControlTarget.h"
#include "platform/framework/runtime/Exceptions.h"

namespace {

id makeButton() {
  ClickedMenus::Take();
  id button = NewControlView(objc::cls<"NSPopUpButton">(), 120, 24);
  // In pull-down mode the first item would serve as the button's title instead of a row to choose.
  objc::send<void, "setPullsDown:">(button, appkit::no);
  objc::send<void, "setAutoenablesItems:">(button, appkit::no);
  return button;
}

}  // namespace

PopupMenu::PopupMenu() : RectControl(makeButton()) {}

void PopupMenu::checkRow(int row, int count) const {
  if (row < 0 || row >= count) throw OutOfBoundsException("row out of range");
}

// Items are inserted through the menu: NSPopUpButton's own adders refuse duplicate titles.
void PopupMenu::InsertRow(int row, const std::string& text) {
  // One more than the count, because a row may also go after the last: with three rows, 0 to 3 are
  // accepted.
  checkRow(row, ListCount() + 1);
  id menu = objc::send<id, "menu">(Handle());
  objc::send<id, "insertItemWithTitle:action:keyEquivalent:atIndex:">(menu, objc::string(text),
                                                                       static_cast<SEL>(nullptr), objc::string(""),
                                                                       static_cast<long>(row));
  // The insertion went past the button, so it is told to bring its title and selection in line
  // with the menu.
  objc::send<void, "synchronizeTitleAndSelectedItem">(Handle());
}

void PopupMenu::AddRow(const std::string& text) { InsertRow(ListCount(), text); }

void PopupMenu::RemoveRow(int row) {
  checkRow(row, ListCount());
  objc::send<void, "removeItemAtIndex:">(Handle(), static_cast<long>(row));
}

void PopupMenu::DeleteAllRows() { objc::send<void, "removeAllItems">(Handle()); }
int PopupMenu::ListCount() const { return static_cast<int>(objc::send<long, "numberOfItems">(Handle())); }

std::string PopupMenu::List(int row) const {
  checkRow(row, ListCount());
  return objc::text(objc::send<id, "itemTitleAtIndex:">(Handle(), static_cast<long>(row)));
}

int PopupMenu::ListIndex() const { return static_cast<int>(objc::send<long, "indexOfSelectedItem">(Handle())); }

void PopupMenu::ListIndex(int row) {
  // -1 skips the range check and clears the selection.
  if (row != -1) checkRow(row, ListCount());
  if (row == ListIndex()) return;
  objc::send<void, "selectItemAtIndex:">(Handle(), static_cast<long>(row));
  // AppKit sends no action for a selection made by code, so the event is raised here. Choosing the
  // current row again returned above without one.
  Event_Change();
}

std::string PopupMenu::Text() const { return objc::text(objc::send<id, "titleOfSelectedItem">(Handle())); }
