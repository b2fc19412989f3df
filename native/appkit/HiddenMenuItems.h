// Hiding for menu items of a platform whose items cannot hide themselves: a hidden item is taken out
// of its menu and kept, with its place, until it is shown again. Main thread only.
#pragma once

#include "platform/objc/Message.h"

namespace Cocoa::HiddenMenuItems {

bool IsHidden(::id item);
// Takes the item out of its menu; nothing for an item in no menu or already hidden.
void Hide(::id item);
// Puts a hidden item back at its old index (at the end when the menu has become shorter).
void Show(::id item);

}  // namespace Cocoa::HiddenMenuItems
