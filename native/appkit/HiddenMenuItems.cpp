#include "native/appkit/HiddenMenuItems.h"

#include "platform/objc/DeallocationHooks.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>

namespace Cocoa::HiddenMenuItems {

namespace {

// Hidden item (retained while it is hidden) -> its menu, which keeps it: a menu that goes lets its
// hidden items go.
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

// Forgets the menu's order once none of its items is hidden.
void forgetOrderIfUnused(::id menu) {
  for (const auto& [hidden, itsMenu] : menus())
    if (itsMenu == menu) return;
  orders().erase(menu);
}

void forgetMenu(::id menu) {
  std::vector<::id> kept;
  std::erase_if(menus(), [&](const auto& hidden) {
    if (hidden.second != menu) return false;
    kept.push_back(hidden.first);
    return true;
  });
  orders().erase(menu);
  for (::id item : kept) objc::send<void, "release">(item);
}

}  // namespace

bool IsHidden(::id item) { return menus().count(item) != 0; }

void Hide(::id item) {
  ::id menu = objc::send<::id, "menu">(item);
  if (menu == nullptr || IsHidden(item)) return;
  static const bool watched = [] {
    objc::beforeDealloc(objc::cls<"NSMenu">(), forgetMenu);
    return true;
  }();
  static_cast<void>(watched);
  orders()[menu] = ItemsOf(menu);
  menus()[item] = menu;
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
  forgetOrderIfUnused(menu);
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

::id MenuOf(::id item) {
  auto hidden = menus().find(item);
  return hidden != menus().end() ? hidden->second : objc::send<::id, "menu">(item);
}

::id ParentOf(::id menu) {
  if (menu == nullptr) return nullptr;
  auto holds = [menu](::id item) { return objc::send<::id, "submenu">(item) == menu; };
  if (::id above = objc::send<::id, "supermenu">(menu)) {
    for (::id item : ItemsOf(above))
      if (holds(item)) return item;
  }
  // A hidden head is out of the menu above, which may then no longer be the submenu's supermenu.
  for (const auto& [item, itsMenu] : menus())
    if (holds(item)) return item;
  return nullptr;
}

::id Insert(::id menu, std::int64_t index, const std::function<::id(std::int64_t shownIndex)>& insert) {
  std::vector<::id> items = ItemsOf(menu);
  const auto before = items.begin() + index;
  const auto shownIndex = std::count_if(items.begin(), before, [](::id item) { return !IsHidden(item); });
  ::id inserted = insert(shownIndex);
  auto order = orders().find(menu);
  if (order != orders().end() && inserted != nullptr) {
    items.insert(items.begin() + index, inserted);
    order->second = std::move(items);
  }
  return inserted;
}

void Remove(::id menu, ::id item) {
  auto order = orders().find(menu);
  if (order != orders().end()) std::erase(order->second, item);
  auto hidden = menus().find(item);
  if (hidden == menus().end() || hidden->second != menu) {
    objc::send<void, "removeItem:">(menu, item);
    return;
  }
  menus().erase(hidden);
  objc::send<void, "release">(item);
  forgetOrderIfUnused(menu);
}

}  // namespace Cocoa::HiddenMenuItems
