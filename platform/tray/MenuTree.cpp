/*
 * Walks native menus recursively, either copying them into nested values or clearing the targets
 * of their items. Lookups by title then work on the copy alone, without sending anything to the
 * native menu. The copy still points to the native items and images without retaining them, so
 * those pointers are good only while their owners keep them.
 */
#include "platform/tray/MenuTree.h"

#include "platform/objc/Strings.h"

namespace tray {

template <class F>
void MenuTree::forEachItem(id menu, F&& f) {
  // The count is taken once, so `f` must not add or remove items of this menu.
  long count = objc::send<long, "numberOfItems">(menu);
  for (long i = 0; i < count; ++i) f(objc::send<id, "itemAtIndex:">(menu, i));
}

std::vector<MenuEntry> MenuTree::read(id menu) {
  std::vector<MenuEntry> entries;
  if (menu == nullptr) return entries;
  // Comes before the items are counted, so rows that the update adds or removes are read
  // correctly.
  objc::send<void, "update">(menu);
  forEachItem(menu, [&entries](id item) {
    MenuEntry entry;
    entry.item = item;
    entry.separator = objc::send<BOOL, "isSeparatorItem">(item);
    // A separator keeps the defaults for the other fields, so it reads as disabled and without a
    // title.
    if (!entry.separator) {
      entry.title = objc::text(objc::send<id, "title">(item));
      entry.enabled = objc::send<BOOL, "isEnabled">(item);
      entry.tag = objc::send<long, "tag">(item);
      entry.toolTip = objc::text(objc::send<id, "toolTip">(item));
      entry.state = objc::send<long, "state">(item);
      entry.image = objc::send<id, "image">(item);
      entry.hidden = objc::responds(item, objc::sel<"isHidden">()) && objc::send<BOOL, "isHidden">(item);
      entry.hasSubmenu = objc::send<BOOL, "hasSubmenu">(item);
      if (entry.hasSubmenu) entry.submenu = read(objc::send<id, "submenu">(item));
    }
    entries.push_back(std::move(entry));
  });
  return entries;
}

// The first match on each level wins, even if it is disabled or hidden. An empty path gives
// nullptr. The result points into `entries` and lasts only as long as they stay unchanged.
const MenuEntry* MenuTree::find(const std::vector<MenuEntry>& entries, const std::vector<std::string>& path) {
  const std::vector<MenuEntry>* level = &entries;
  const MenuEntry* found = nullptr;
  for (const auto& title : path) {
    if (level == nullptr) return nullptr;
    found = nullptr;
    for (const auto& entry : *level)
      if (!entry.separator && entry.title == title) {
        found = &entry;
        break;
      }
    if (found == nullptr) return nullptr;
    // An entry without a submenu can end the path, but any further title then fails.
    level = found->hasSubmenu ? &found->submenu : nullptr;
  }
  return found;
}

void MenuTree::clearTargets(id menu) {
  if (menu == nullptr) return;
  forEachItem(menu, [](id item) {
    objc::send<void, "setTarget:">(item, static_cast<id>(nullptr));
    if (objc::send<BOOL, "hasSubmenu">(item)) clearTargets(objc::send<id, "submenu">(item));
  });
}

}  // namespace tray
