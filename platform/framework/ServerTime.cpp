/*
 * Gets a fresh X server timestamp by changing a property on a window of its own and reading the
 * time from the event the server sends back. takeFocusFromNow hands that time to GNUstep's server
 * object if it responds to setLastTime:.
 */
#include "platform/framework/ServerTime.h"

#include "platform/objc/Message.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdlib>

extern "C" id GSCurrentServer(void);

namespace appkit {

namespace {

// A connection of its own with an unmapped window whose property changes report the time.
struct Clock {
  // With a separate connection, the wait below takes no events from GNUstep's queue.
  Display* display = std::getenv("DISPLAY") != nullptr ? XOpenDisplay(nullptr) : nullptr;
  ::Window window = display == nullptr ? 0
                                       : XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  Atom stamp = display == nullptr ? None : XInternAtom(display, "GULLRAKE_TIME", False);
  Clock() {
    if (display != nullptr) XSelectInput(display, window, PropertyChangeMask);
  }
};

}  // namespace

unsigned long serverTimeNow() {
  static Clock* clock = new Clock;
  if (clock->display == nullptr) return CurrentTime;
  // Appending no bytes still raises PropertyNotify, and the property does not grow.
  XChangeProperty(clock->display, clock->window, clock->stamp, XA_STRING, 8, PropModeAppend, nullptr, 0);
  XEvent event;
  // Blocks until the event arrives, which needs the mask selected in Clock.
  XWindowEvent(clock->display, clock->window, PropertyChangeMask, &event);
  return event.xproperty.time;
}

void takeFocusFromNow() {
  id server = GSCurrentServer();
  if (server != nullptr && objc::responds(server, objc::sel<"setLastTime:">()))
    objc::send<void, "setLastTime:">(server, serverTimeNow());
}

}  // namespace appkit
