#include "platform/framework/gui/Keyboard.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/framework/mends/EventModifiers.h"
#include "platform/framework/mends/ModifierBits.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <cstdlib>
#include <initializer_list>

namespace {

// One connection for the life of the process, opened on first use; nil without a display.
Display* display() {
  static Display* connection = std::getenv("DISPLAY") != nullptr ? XOpenDisplay(nullptr) : nullptr;
  return connection;
}

// Whether the modifier of one of `keys` is on in the server's state now: held, or set without a
// key as an on-screen keyboard sets it, through the keymap the server has now.
bool anyHeld(std::initializer_list<KeySym> keys) {
  Display* connection = display();
  if (connection == nullptr) return false;
  ::Window root, child;
  int rootX, rootY, x, y;
  unsigned state = 0;
  XQueryPointer(connection, DefaultRootWindow(connection), &root, &child, &rootX, &rootY, &x, &y, &state);
  const ModifierBits bits(connection);
  for (KeySym key : keys)
    if ((state & bits.of(key)) != 0) return true;
  return false;
}

// The event's flag of the modifier, or whether one of the keys that make it is on on the server.
// Ctrl makes GNUstep's command flag (CommandKey.h).
bool held(unsigned long flag, std::initializer_list<KeySym> keys) {
  if (auto flags = EventModifiers::Current()) return (*flags & flag) != 0;
  return anyHeld(keys);
}

}  // namespace

namespace Keyboard {

bool AsyncShiftKey() { return held(appkit::kShiftKeyMask, {XK_Shift_L, XK_Shift_R}); }
bool AsyncControlKey() { return held(appkit::kCommandKeyMask, {XK_Control_L, XK_Control_R}); }
bool AsyncAltKey() { return held(appkit::kAlternateKeyMask, {XK_Alt_L, XK_Alt_R}); }
bool AsyncCommandKey() { return AsyncControlKey(); }

}  // namespace Keyboard
