// The window manager's close (its frame's close button, Alt+F4) reaches every window. GNUstep lists
// WM_DELETE_WINDOW only for windows with a close box, and on any other window the window manager
// then ends the X connection: the whole program. With Take, every window lists it; the request
// closes a window with a close box as its close box does; on a window without one it presses the
// button a WindowManagerClose names, where the window shows it, and is ignored otherwise.
#pragma once

#include "platform/objc/Message.h"

#include <string>

class WindowManagerClose {
 public:
  // While this object lives, the request on a window without a close box presses its button titled
  // `caption` (an alert's panel shows buttons of its own, made from the titles).
  explicit WindowManagerClose(std::string caption);
  ~WindowManagerClose();
  WindowManagerClose(const WindowManagerClose&) = delete;
  WindowManagerClose& operator=(const WindowManagerClose&) = delete;

  // Takes the requests of every window, those already made included; later calls do nothing.
  static void Take();

 private:
  std::string caption_;
};
