/*
 * Presses the left Alt key through XTest on an X connection of its own, then releases it and
 * closes the connection on destruction. Each XSync waits until the server has processed the event.
 */
#include "tests/ui/menus/HeldAltKey.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <stdexcept>

HeldAltKey::HeldAltKey() : display_(XOpenDisplay(nullptr)) {
  if (display_ == nullptr) throw std::runtime_error("no X display");
  auto* display = static_cast<Display*>(display_);
  code_ = XKeysymToKeycode(display, XK_Alt_L);
  XTestFakeKeyEvent(display, code_, True, CurrentTime);
  XSync(display, False);
}

HeldAltKey::~HeldAltKey() {
  auto* display = static_cast<Display*>(display_);
  XTestFakeKeyEvent(display, code_, False, CurrentTime);
  XSync(display, False);
  XCloseDisplay(display);
}
