#include "platform/framework/mends/ServerTime.h"

#include "platform/framework/gui/AppKitTypes.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>
#include <cstdlib>

extern "C" id GSCurrentServer(void);

namespace appkit {

namespace {

// A connection of its own with an unmapped window whose property changes report the time.
struct Clock {
  Display* display = std::getenv("DISPLAY") != nullptr ? XOpenDisplay(nullptr) : nullptr;
  ::Window window = display == nullptr ? 0
                                       : XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  Atom stamp = display == nullptr ? None : XInternAtom(display, "GULLRAKE_TIME", False);
  Clock() {
    if (display != nullptr) XSelectInput(display, window, PropertyChangeMask);
  }
};

Clock& clock() {
  static Clock* made = new Clock;
  return *made;
}

// The server's time now.
unsigned long serverTimeNow() {
  Clock& c = clock();
  XChangeProperty(c.display, c.window, c.stamp, XA_STRING, 8, PropModeAppend, nullptr, 0);
  XEvent event;
  XWindowEvent(c.display, c.window, PropertyChangeMask, &event);
  return event.xproperty.time;
}

// Stamps GNUstep's next requests with the server's time now: a window made key next asks for the
// focus as of now.
void takeFocusFromNow(id server) {
  if (objc::responds(server, objc::sel<"setLastTime:">())) objc::send<void, "setLastTime:">(server, serverTimeNow());
}

bool viewable(Display* display, ::Window window) {
  XWindowAttributes attributes{};
  return XGetWindowAttributes(display, window, &attributes) != 0 && attributes.map_state == IsViewable;
}

// The X window GNUstep shows `window` in, 0 where it has none.
::Window deviceOf(id server, id window) {
  if (window == nullptr) return 0;
  const int number = static_cast<int>(objc::send<long, "windowNumber">(window));
  return reinterpret_cast<::Window>(objc::send<void*, "windowDevice:">(server, number));
}

// Waits for the window's first visibility event, reading the connection up to the deadline.
bool awaitVisible(Display* display, ::Window window) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  for (;;) {
    XEvent event;
    while (XCheckTypedWindowEvent(display, window, VisibilityNotify, &event))
      if (event.xvisibility.state != VisibilityFullyObscured) return true;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd readable{ConnectionNumber(display), POLLIN, 0};
    poll(&readable, 1, static_cast<int>(left.count()));
  }
}

int refusedRequest(Display*, XErrorEvent*) { return 0; }

// The focus for a window that may close meanwhile: a refused request is no error.
void focus(Display* display, ::Window window) {
  XSync(display, False);
  auto previous = XSetErrorHandler(refusedRequest);
  XSetInputFocus(display, window, RevertToParent, serverTimeNow());
  XSync(display, False);
  XSetErrorHandler(previous);
}

}  // namespace

ShowingWatch::ShowingWatch(id window) : window_(window) {
  Clock& c = clock();
  id server = GSCurrentServer();
  if (c.display == nullptr || server == nullptr || !objc::responds(server, objc::sel<"windowDevice:">())) return;
  const ::Window shown = deviceOf(server, window);
  takeFocusFromNow(server);
  if (shown == 0 || viewable(c.display, shown)) return;
  XSelectInput(c.display, shown, VisibilityChangeMask);
  XSync(c.display, False);
  watched_ = shown;
}

ShowingWatch::~ShowingWatch() { stop(); }

bool ShowingWatch::stop() {
  if (watched_ == 0) return false;
  Clock& c = clock();
  XFlush(static_cast<Display*>(objc::send<void*, "serverDevice">(GSCurrentServer())));
  const bool visible = awaitVisible(c.display, watched_);
  // The visibility events still to come or still queued would stay on the connection for good.
  XSelectInput(c.display, watched_, NoEventMask);
  XSync(c.display, False);
  for (XEvent stale; XCheckTypedWindowEvent(c.display, watched_, VisibilityNotify, &stale);) {
  }
  watched_ = 0;
  return visible;
}

namespace {

// Gives the shown X window `shown` of `window` the keyboard unless it has it.
void focusUnlessFocused(id window, ::Window shown) {
  Clock& c = clock();
  ::Window focused = 0;
  int revert = 0;
  XGetInputFocus(c.display, &focused, &revert);
  if (focused != shown && objc::send<BOOL, "isVisible">(window)) focus(c.display, shown);
}

// Whether the X server is a Wayland compositor's (Xwayland names itself by an extension since 23.1;
// an older one is known by the session the program runs in): its window manager, the compositor,
// keeps the keyboard focus it chose and does not follow a client that moves the focus between its
// own windows.
bool underCompositor(Display* display) {
  int opcode = 0, event = 0, error = 0;
  return XQueryExtension(display, "XWAYLAND", &opcode, &event, &error) != 0 || std::getenv("WAYLAND_DISPLAY") != nullptr;
}

// The window the window manager has active, 0 when it names none.
::Window activeWindow(Display* display) {
  static const Atom active = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  ::Window named = 0;
  if (XGetWindowProperty(display, DefaultRootWindow(display), active, 0, 1, False, XA_WINDOW, &type, &format, &count,
                         &after, &data) == Success &&
      data != nullptr) {
    if (type == XA_WINDOW && format == 32 && count == 1) named = *reinterpret_cast<unsigned long*>(data);
    XFree(data);
  }
  return named;
}

// Asks the window manager to activate `shown` as an application does, in place of `current`.
void askToActivate(Display* display, ::Window shown, ::Window current) {
  XEvent request{};
  request.xclient.type = ClientMessage;
  request.xclient.window = shown;
  request.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
  request.xclient.format = 32;
  request.xclient.data.l[0] = 1;
  request.xclient.data.l[1] = static_cast<long>(serverTimeNow());
  request.xclient.data.l[2] = static_cast<long>(current);
  XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &request);
  XFlush(display);
}

// Whether the X window `device` shows one of the application's windows.
bool showsOurs(id server, ::Window device) {
  id windows = objc::send<id, "windows">(appkit::application());
  for (unsigned long i = 0; i < objc::send<unsigned long, "count">(windows); ++i)
    if (deviceOf(server, objc::send<id, "objectAtIndex:">(windows, i)) == device) return true;
  return false;
}

// Brings `window` forward without taking the keyboard from the program's window the compositor has
// active: that one stays the compositor's focus, and the window becomes key when the compositor
// gives it the focus (as it may for a new window; one already on the screen it may only mark as
// urgent). The compositor's choice counts, not the key window: the program may not have read yet
// that the compositor moved the focus between its windows.
// Answers whether it did; otherwise the window is to be made key as usual.
bool activateThroughCompositor(id window) {
  Clock& c = clock();
  id server = GSCurrentServer();
  if (c.display == nullptr || server == nullptr || !objc::responds(server, objc::sel<"windowDevice:">())) return false;
  const ::Window shown = deviceOf(server, window);
  if (shown == 0 || !underCompositor(c.display)) return false;
  const ::Window current = activeWindow(c.display);
  if (current == 0 || current == shown || !showsOurs(server, current)) return false;
  objc::send<void, "orderFront:">(window, static_cast<id>(nullptr));
  askToActivate(c.display, shown, current);
  return true;
}

}  // namespace

void ShowingWatch::focusOnceShown() {
  const unsigned long shown = watched_;
  if (!stop()) return;
  focusUnlessFocused(window_, shown);
}

bool focusIfShown(id window) {
  Clock& c = clock();
  id server = GSCurrentServer();
  if (c.display == nullptr || server == nullptr || !objc::responds(server, objc::sel<"windowDevice:">())) return true;
  const ::Window shown = deviceOf(server, window);
  if (shown == 0 || !viewable(c.display, shown)) return false;
  focusUnlessFocused(window, shown);
  return true;
}

void showWithFocus(id window, const std::function<void()>& show) {
  if (activateThroughCompositor(window)) return;
  ShowingWatch watch(window);
  show();
  watch.focusOnceShown();
}

}  // namespace appkit
