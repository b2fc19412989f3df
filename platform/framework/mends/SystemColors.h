// The desktop's named colours (the theme's palette) as the framework's colours.
#pragma once

#include "platform/framework/runtime/Color.h"

namespace appkit {

// The colour NSColor answers for `name` ("controlTextColor", "selectedControlColor", ...), opaque.
Color systemColor(const char* name);

}  // namespace appkit
