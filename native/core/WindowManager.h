// What the window manager allows a framework window.
#pragma once

#include <memory>

class Window;

namespace WindowManager {

// Whether the window may go full screen. NilObjectException for nullptr.
bool FullScreenAllowed(const std::shared_ptr<Window>& window);

}  // namespace WindowManager
