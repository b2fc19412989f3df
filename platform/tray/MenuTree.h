// A native menu read into plain values, as it would be shown now.
#pragma once

#include "platform/objc/Message.h"

#include <string>
#include <vector>

namespace tray {

struct MenuEntry {
  id item = nullptr;  // the native menu item, not owned
  std::string title;
  bool separator = false;
  bool enabled = false;
  long tag = 0;
  std::string toolTip;
  long state = 0;        // the check mark: 0 off, 1 on, -1 mixed
  id image = nullptr;    // not owned; nil without one
  bool hidden = false;
  bool hasSubmenu = false;
  std::vector<MenuEntry> submenu;
};

class MenuTree {
 public:
  // Reads `menu` and its submenus at any depth as they would be shown now: each is brought up to date
  // first ("update", which lets its delegate change it). A nil menu reads as no entries.
  static std::vector<MenuEntry> read(id menu);
  // The entry found by following `path` of titles from `entries`, or nullptr.
  static const MenuEntry* find(const std::vector<MenuEntry>& entries, const std::vector<std::string>& path);
  // Sets the target of every item of `menu` and its submenus to nil.
  static void clearTargets(id menu);

 private:
  template <class F>
  static void forEachItem(id menu, F&& f);
};

}  // namespace tray
