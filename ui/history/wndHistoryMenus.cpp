// The window's members for the items of its menu bar: each read searches the bar's whole tree.
#include "ui/history/wndHistory.h"

#include "native/menuitems/CocoaMenuItemShowToolbar.h"
#include "native/menuitems/CocoaMenuItemToggleFullscreen.h"
#include "native/menuitems/EditMenuItems.h"
#include "native/menuitems/MenuItemWindowMenu.h"
#include "native/menuitems/StandardMenuItems.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/gui/QuitMenuItem.h"
#include "ui/menus/MenuItemTexts.h"

namespace {

// The first item below `parent`, depth first, named `name` (and numbered `index` when given).
std::shared_ptr<MenuItem> itemNamed(const MenuItem& parent, const std::string& name,
                                    const std::optional<std::int64_t>& index) {
  // An item is tested before its own submenu, and that submenu before the next sibling. Without an
  // index, the first of several items sharing a name wins.
  for (int i = 0; i < parent.Count(); ++i) {
    auto item = parent.Item(i);
    if (item->Name == name && (!index || item->Index == *index)) return item;
    if (auto found = itemNamed(*item, name, index)) return found;
  }
  return nullptr;
}

}  // namespace

// A missing item gives nullptr, which callers must expect, while a window without a menu bar or an
// item of another class throws. The name in the message tells which member was asked for.
template <class T>
std::shared_ptr<T> wndHistory::menuItem(const char* name, std::optional<std::int64_t> index) const {
  auto bar = MenuBar();
  if (!bar) throw NilObjectException(std::string("wndHistory.") + name + ": the window has no menu bar");
  auto found = itemNamed(*bar, name, index);
  if (!found) return nullptr;
  auto typed = std::dynamic_pointer_cast<T>(found);
  if (!typed) throw IllegalCastException(std::string("wndHistory.") + name + ": the item is of another class");
  return typed;
}

// The member's name is also the text searched for, so renaming a member here without renaming the
// item in the menu table makes it return nullptr.
#define GULLRAKE_DEFINE_MENU_MEMBER(member, type) \
  std::shared_ptr<type> wndHistory::member() const { return menuItem<type>(#member); }
GULLRAKE_HISTORY_MENU_MEMBERS(GULLRAKE_DEFINE_MENU_MEMBER)
#undef GULLRAKE_DEFINE_MENU_MEMBER

std::shared_ptr<MenuItemDonate> wndHistory::ApplicationDonate(std::int64_t index) const {
  // The index has to match as well; the menu table numbers its only row of this name 0.
  return menuItem<MenuItemDonate>("ApplicationDonate", index);
}

// Looked up like ApplicationDonate, and its row in the table is numbered 0 too.
std::shared_ptr<HelpMenuItemVisitWebsite> wndHistory::HelpVisitWebsite(std::int64_t index) const {
  return menuItem<HelpMenuItemVisitWebsite>("HelpVisitWebsite", index);
}
