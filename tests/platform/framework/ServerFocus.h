// Whether the window manager has given a window the keyboard, as the test's X server reports it, and
// real clicks on a view.
#pragma once

#include "platform/framework/gui/AppKitTypes.h"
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

namespace gui_testing {

// Clicks the point `inView` of `view` (in its own coordinates) through the test's X server.
inline void serverClickAt(id view, appkit::Point inView, Speed speed = Speed::Person) {
  id window = objc::send<id, "window">(view);
  const appkit::Point inWindow = objc::send<appkit::Point, "convertPoint:toView:">(view, inView, static_cast<id>(nullptr));
  const appkit::Point onScreen = objc::send<appkit::Point, "convertBaseToScreen:">(window, inWindow);
  const appkit::Rect screen = objc::send<appkit::Rect, "frame">(objc::send<id, "screen">(window));
  serverClick(static_cast<int>(onScreen.x), static_cast<int>(screen.size.height - onScreen.y), 1, speed);
}

// Clicks the middle of `view` through the test's X server.
inline void serverClickOn(id view, Speed speed = Speed::Person) {
  const appkit::Rect bounds = objc::send<appkit::Rect, "bounds">(view);
  serverClickAt(view, {bounds.origin.x + bounds.size.width / 2, bounds.origin.y + bounds.size.height / 2}, speed);
}

}  // namespace gui_testing
