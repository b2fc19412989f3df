// Pictures of windows and menus as the tests leave them.
#pragma once

#include "platform/objc/Message.h"

#include <string>

namespace menu_testing {

// Writes what `window` (an NSWindow, a menu's panel included) shows as the PNG `name` in the
// sandbox, and in GULLRAKE_SCREENSHOT_DIR when that is set.
void screenshot(id window, const std::string& name);

}  // namespace menu_testing
