// Text as GNUstep's user defaults can keep it (not part of the C API). GNUstep writes a character
// beyond the Basic Multilingual Plane as two escaped halves and reads back only the second, so
// such characters (and the marker itself) are stored as U+E000, the hex digits of their UTF-8
// bytes and ";".
#pragma once

#include "platform/objc/Message.h"

#include <string>

namespace cf {

std::string escapedForDefaults(const std::string& text);
// The text as it was before escapedForDefaults; a marker without valid digits stays as it is.
std::string unescapedFromDefaults(const std::string& text);

// The tree with every string in it (dictionary keys too) escaped or unescaped; the tree itself
// when nothing changes. Containers that change are rebuilt immutable.
id escapedForDefaults(id tree);
id unescapedFromDefaults(id tree);

}  // namespace cf
