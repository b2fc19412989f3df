// Screenshots of the AppKit wrappers' test windows.
#pragma once

#include "platform/framework/gui/Window.h"

#include <memory>
#include <string>

namespace appkit_test {

// Writes what the window's frame (title bar excepted: GNUstep draws none without a window
// manager) shows, as a PNG in the sandbox and in GULLRAKE_SCREENSHOT_DIR when that is set.
void screenshot(const std::shared_ptr<::Window>& window, const std::string& name);

}  // namespace appkit_test
