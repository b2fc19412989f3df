#include "platform/framework/WindowManagerMinimize.h"

#include "platform/framework/AppKitTypes.h"
#include "platform/framework/QueuedEvents.h"
#include "platform/framework/ServerTime.h"

#include <X11/Xlib.h>
#include <X11/Xlibint.h>
#include <X11/Xutil.h>

#include <array>
#include <cstddef>
#include <cstdint>

extern "C" id GSCurrentServer(void);

namespace {

using WireToEvent = Bool (*)(Display*, XEvent*, xEvent*);
WireToEvent platformPropertyWire = nullptr;
Atom stateAtom = None;

// The window manager has made the window iconic (ICCCM WM_STATE).
bool iconic(Display* display, ::Window window) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* data = nullptr;
  bool answer = false;
  if (XGetWindowProperty(display, window, stateAtom, 0, 2, False, stateAtom, &type, &format, &count, &left,
                         &data) == Success &&
      data != nullptr) {
    answer = format == 32 && count > 0 && *reinterpret_cast<unsigned long*>(data) == IconicState;
    XFree(data);
  }
  return answer;
}

// The application's window shown in the X window `ident`, or nil.
id windowShownIn(id server, ::Window ident) {
  id windows = objc::send<id, "windows">(appkit::application());
  for (unsigned long i = 0; i < objc::send<unsigned long, "count">(windows); ++i) {
    id window = objc::send<id, "objectAtIndex:">(windows, i);
    const long number = objc::send<long, "windowNumber">(window);
    if (number > 0 &&
        reinterpret_cast<std::uintptr_t>(objc::send<void*, "windowDevice:">(server, static_cast<int>(number))) == ident)
      return window;
  }
  return nullptr;
}

// Mapping an iconic window asks the window manager for the normal state. The window manager puts
// the window back without the keyboard: the key window takes it again.
void keepShown(id server, Display* display, ::Window ident) {
  id window = windowShownIn(server, ident);
  if (window == nullptr || (objc::send<unsigned long, "styleMask">(window) & appkit::kMiniaturizable) != 0 ||
      !objc::send<BOOL, "isVisible">(window) || !iconic(display, ident))
    return;
  const auto show = [display, ident] {
    XMapWindow(display, ident);
    XFlush(display);
  };
  if (objc::send<BOOL, "isKeyWindow">(window))
    appkit::showWithFocus(window, show);
  else
    show();
}

// The windows whose WM_STATE changed in the events read since the back end last handled events.
// Noted while Xlib converts events, where nothing may allocate or throw; a change past the last
// place is dropped.
struct StateChanges {
  std::array<::Window, 32> windows;
  std::size_t count = 0;
};
StateChanges stateChanges;

// Xlib converts each property event read from the server here.
Bool propertyWire(Display* display, XEvent* event, xEvent* wire) noexcept {
  const Bool converted = platformPropertyWire(display, event, wire);
  if (converted && event->type == PropertyNotify && event->xproperty.atom == stateAtom &&
      event->xproperty.state == PropertyNewValue && stateChanges.count < stateChanges.windows.size())
    stateChanges.windows[stateChanges.count++] = event->xproperty.window;
  return converted;
}

// After the back end has handled the X events read: the windows it has seen change state.
void stateChanged(id server) {
  if (stateChanges.count == 0) return;
  const StateChanges changed = stateChanges;
  stateChanges.count = 0;
  auto* display = objc::send<Display*, "serverDevice">(server);
  for (std::size_t i = 0; i < changed.count; ++i) keepShown(server, display, changed.windows[i]);
}

}  // namespace

void WindowManagerMinimize::Take() {
  static const bool taken = [] {
    appkit::application();
    id server = GSCurrentServer();
    auto* display = server == nullptr ? nullptr : objc::send<Display*, "serverDevice">(server);
    if (display == nullptr) return false;
    stateAtom = XInternAtom(display, "WM_STATE", False);
    platformPropertyWire = XESetWireToEvent(display, PropertyNotify, propertyWire);
    appkit::afterEventsRead(stateChanged);
    return true;
  }();
  (void)taken;
}
