// One row of the menu bar's table: where an item goes, what it is and how it is set up.
#pragma once

#include <memory>
#include <span>
#include <string>

class MenuItem;

struct MenubarRow {
  // The names from the menu bar down to the item's menu, "/" between them; "" for a head.
  const char* parent;
  const char* name;
  std::shared_ptr<MenuItem> (*make)();
  // The caption; nullptr for a separator ("-").
  std::string (*caption)();
  // nullptr leaves the shortcut unset.
  const char* shortcut;
  bool autoEnable;
  // -1 for none.
  int index;
  bool visible;
};

// The menus in the order the menu bar builds them: File, Edit, View, Window, Help.
std::span<const MenubarRow> FileMenuRows();
std::span<const MenubarRow> EditMenuRows();
std::span<const MenubarRow> ViewMenuRows();
std::span<const MenubarRow> WindowMenuRows();
std::span<const MenubarRow> HelpMenuRows();
