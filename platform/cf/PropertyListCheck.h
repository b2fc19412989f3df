// Whether a tree is a property list (not part of the C API).
#pragma once

#include "platform/objc/Message.h"

namespace cf {

// Only strings, numbers, booleans, dates of the years 1 to 9999, data, and arrays and dictionaries
// (with string keys) of these.
bool isPropertyList(id value);

// Whether a number anywhere in the tree is NaN (GNUstep's binary writer asks for gigabytes for one).
bool holdsNotANumber(id value);

// Whether GNUstep's readers may be given the bytes of an NSData: never GNUstep's own serialised
// form (first byte 0 or 1), a binary property list only when it is sound, and markup only when it
// is well-formed XML without entity declarations. Those readers trust the offsets, counts and
// lengths they read.
bool isReadablePropertyListData(id data);

}  // namespace cf
