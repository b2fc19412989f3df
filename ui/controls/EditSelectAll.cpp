/*
 * Walks menus recursively to find an item by name, then narrows it to the Select All class.
 */
#include "ui/controls/EditSelectAll.h"

#include "native/menuitems/EditMenuItems.h"
#include "platform/framework/gui/Application.h"
#include "platform/framework/gui/MenuItem.h"
#include "platform/framework/gui/Window.h"

std::shared_ptr<MenuItem> MenuItemNamed(const MenuItem& parent, const std::string& name) {
  for (int i = 0; i < parent.Count(); ++i) {
    auto item = parent.Item(i);
    if (item->Name == name) return item;
    // An item's whole submenu is searched before its next sibling.
    if (auto found = MenuItemNamed(*item, name)) return found;
  }
  return nullptr;
}

std::shared_ptr<CocoaMenuItemSelectAll> EditSelectAll(const Window* window) {
  std::shared_ptr<MenuItem> bar = window != nullptr ? window->MenuBar() : nullptr;
  // Reached for a null window as well as for one without its own menu bar.
  if (!bar && Application::Current() != nullptr) bar = Application::Current()->MenuBar();
  return bar ? std::dynamic_pointer_cast<CocoaMenuItemSelectAll>(MenuItemNamed(*bar, "EditSelectAll")) : nullptr;
}
