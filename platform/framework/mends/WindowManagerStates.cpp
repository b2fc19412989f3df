#include "platform/framework/mends/WindowManagerStates.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/framework/mends/QueuedEvents.h"

#include <X11/Xlib.h>
#include <X11/Xlibint.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

extern "C" id GSCurrentServer(void);

namespace {

using WireToEvent = Bool (*)(Display*, XEvent*, xEvent*);
WireToEvent platformPropertyWire = nullptr;
Atom stateAtom = None;

std::vector<void (*)(id, unsigned long)>& listeners() {
  static auto* all = new std::vector<void (*)(id, unsigned long)>;
  return *all;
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
void stateChanged(id server, unsigned long) {
  if (stateChanges.count == 0) return;
  const StateChanges changed = stateChanges;
  stateChanges.count = 0;
  for (std::size_t i = 0; i < changed.count; ++i)
    for (auto* listener : listeners()) listener(server, changed.windows[i]);
}

}  // namespace

void appkit::onWindowManagerState(void (*listener)(id server, unsigned long window)) {
  static const bool watched = [] {
    appkit::application();
    id server = GSCurrentServer();
    auto* display = server == nullptr ? nullptr : objc::send<Display*, "serverDevice">(server);
    if (display == nullptr) return false;
    stateAtom = XInternAtom(display, "WM_STATE", False);
    platformPropertyWire = XESetWireToEvent(display, PropertyNotify, propertyWire);
    appkit::afterEventsRead(stateChanged);
    return true;
  }();
  if (watched && std::find(listeners().begin(), listeners().end(), listener) == listeners().end())
    listeners().push_back(listener);
}
