// Hiding for menu items of a platform whose items cannot hide themselves: a hidden item is taken out
// of its menu and kept, with its place, until it is shown again. Main thread only.
#pragma once

#include "platform/objc/Message.h"

#include <vector>

namespace Cocoa::HiddenMenuItems {

bool IsHidden(::id item);
// Takes the item out of its menu; nothing for an item in no menu or already hidden.
void Hide(::id item);
// Puts a hidden item back where it stood among the menu's other items, hidden ones included.
void Show(::id item);
// The items of `menu` with its hidden ones where they stood, as if they had stayed in it.
std::vector<::id> ItemsOf(::id menu);

}  // namespace Cocoa::HiddenMenuItems
