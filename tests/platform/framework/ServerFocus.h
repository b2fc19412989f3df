// Whether the window manager has given a window the keyboard, as the test's X server reports it.
#pragma once

#include "platform/objc/Message.h"
#include "tests/platform/framework/ServerClick.h"

extern "C" id GSCurrentServer(void);

namespace gui_testing {

// Key, and the window the window manager has made active: what keys and Alt+F4 then reach.
inline unsigned long serverWindow(id window) {
  return reinterpret_cast<unsigned long>(objc::send<void*, "windowDevice:">(
      GSCurrentServer(), static_cast<int>(objc::send<long, "windowNumber">(window))));
}

inline bool serverActive(id window) {
  return window != nullptr && objc::send<BOOL, "isKeyWindow">(window) != 0 && serverWindow(window) == serverActiveWindow();
}

// `window` is key and has the keyboard on the server: keys reach it. (The window manager names a
// window active once it has offered it the focus, before the window has taken it.)
inline bool serverFocused(id window) {
  return window != nullptr && objc::send<BOOL, "isKeyWindow">(window) != 0 && serverWindow(window) == serverFocusWindow();
}

}  // namespace gui_testing
