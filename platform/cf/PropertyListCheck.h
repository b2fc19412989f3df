// Whether a tree is a property list (not part of the C API).
#pragma once

#include "platform/objc/Message.h"

namespace cf {

// Only strings, numbers, booleans, dates, data, and arrays and dictionaries (with string keys) of these.
bool isPropertyList(id value);

}  // namespace cf
