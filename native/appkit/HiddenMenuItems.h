// Hiding for menu items of a platform whose items cannot hide themselves: a hidden item is taken out
// of its menu and kept, with its place, until it is shown again. Main thread only.
#pragma once

#include "platform/objc/Message.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Cocoa::HiddenMenuItems {

bool IsHidden(::id item);
// Takes the item out of its menu; nothing for an item in no menu or already hidden.
void Hide(::id item);
// Puts a hidden item back where it stood among the menu's other items, hidden ones included.
void Show(::id item);
// The items of `menu` with its hidden ones where they stood, as if they had stayed in it.
std::vector<::id> ItemsOf(::id menu);
// The menu that holds the item, or held it when it was hidden; nil for none.
::id MenuOf(::id item);
// The item whose submenu is `menu`, hidden or not; nil for none.
::id ParentOf(::id menu);
// Inserts an item so that it stands at `index` among ItemsOf(menu): `insert` puts it into the
// native menu at the index it is given, among the shown items, and answers it.
::id Insert(::id menu, std::int64_t index, const std::function<::id(std::int64_t shownIndex)>& insert);
// Takes an item, shown or hidden, out of `menu` for good.
void Remove(::id menu, ::id item);

}  // namespace Cocoa::HiddenMenuItems
