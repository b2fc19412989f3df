#include "native/appkit/HiddenMenuItems.h"

#include <cstdint>
#include <map>

namespace Cocoa::HiddenMenuItems {

namespace {

struct Place {
  ::id menu;  // retained, like the item, while it is hidden
  std::int64_t index;
};

std::map<::id, Place>& places() {
  static std::map<::id, Place> hidden;
  return hidden;
}

}  // namespace

bool IsHidden(::id item) { return places().count(item) != 0; }

void Hide(::id item) {
  ::id menu = objc::send<::id, "menu">(item);
  if (menu == nullptr || IsHidden(item)) return;
  places()[item] = Place{objc::send<::id, "retain">(menu), objc::send<std::int64_t, "indexOfItem:">(menu, item)};
  objc::send<::id, "retain">(item);
  objc::send<void, "removeItem:">(menu, item);
}

void Show(::id item) {
  auto found = places().find(item);
  if (found == places().end()) return;
  const Place place = found->second;
  places().erase(found);
  const auto count = objc::send<std::int64_t, "numberOfItems">(place.menu);
  objc::send<void, "insertItem:atIndex:">(place.menu, item, place.index < count ? place.index : count);
  objc::send<void, "release">(item);
  objc::send<void, "release">(place.menu);
}

}  // namespace Cocoa::HiddenMenuItems
