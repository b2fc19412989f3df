#include "native/appkit/HiddenMenuItems.h"

#include <cstdint>
#include <map>
#include <set>

namespace Cocoa::HiddenMenuItems {

namespace {

// Hidden item -> its menu (retained, like the item, while it is hidden).
std::map<::id, ::id>& menus() {
  static std::map<::id, ::id> hidden;
  return hidden;
}

// Menu -> its items, hidden ones included, as they stood at its latest hiding.
std::map<::id, std::vector<::id>>& orders() {
  static std::map<::id, std::vector<::id>> stood;
  return stood;
}

std::vector<::id> shownItems(::id menu) {
  std::vector<::id> items;
  ::id shown = objc::send<::id, "itemArray">(menu);
  const auto count = objc::send<std::uint64_t, "count">(shown);
  for (std::uint64_t i = 0; i < count; ++i) items.push_back(objc::send<::id, "objectAtIndex:">(shown, i));
  return items;
}

}  // namespace

bool IsHidden(::id item) { return menus().count(item) != 0; }

void Hide(::id item) {
  ::id menu = objc::send<::id, "menu">(item);
  if (menu == nullptr || IsHidden(item)) return;
  orders()[menu] = ItemsOf(menu);
  menus()[item] = objc::send<::id, "retain">(menu);
  objc::send<::id, "retain">(item);
  objc::send<void, "removeItem:">(menu, item);
}

void Show(::id item) {
  auto found = menus().find(item);
  if (found == menus().end()) return;
  ::id menu = found->second;
  // Its index among the shown items that stand before it in the menu with every item in place.
  std::int64_t index = 0;
  for (::id other : ItemsOf(menu)) {
    if (other == item) break;
    if (!IsHidden(other)) ++index;
  }
  menus().erase(found);
  objc::send<void, "insertItem:atIndex:">(menu, item, index);
  objc::send<void, "release">(item);
  bool othersHidden = false;
  for (const auto& [hidden, itsMenu] : menus()) othersHidden = othersHidden || itsMenu == menu;
  if (!othersHidden) orders().erase(menu);
  objc::send<void, "release">(menu);
}

std::vector<::id> ItemsOf(::id menu) {
  const std::vector<::id> shown = shownItems(menu);
  auto order = orders().find(menu);
  if (order == orders().end()) return shown;
  // Each hidden item goes right before the first shown item that followed it when it was hidden.
  const std::set<::id> shownSet(shown.begin(), shown.end());
  std::map<::id, std::vector<::id>> before;
  std::vector<::id> atEnd;
  const std::vector<::id>& stood = order->second;
  for (std::size_t i = 0; i < stood.size(); ++i) {
    auto hidden = menus().find(stood[i]);
    if (hidden == menus().end() || hidden->second != menu) continue;
    std::size_t next = i + 1;
    while (next < stood.size() && shownSet.count(stood[next]) == 0) ++next;
    (next < stood.size() ? before[stood[next]] : atEnd).push_back(stood[i]);
  }
  std::vector<::id> items;
  for (::id item : shown) {
    auto hiddenBefore = before.find(item);
    if (hiddenBefore != before.end()) items.insert(items.end(), hiddenBefore->second.begin(), hiddenBefore->second.end());
    items.push_back(item);
  }
  items.insert(items.end(), atEnd.begin(), atEnd.end());
  return items;
}

}  // namespace Cocoa::HiddenMenuItems
