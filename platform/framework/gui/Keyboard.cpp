#include "platform/framework/gui/Keyboard.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/framework/mends/EventModifiers.h"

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

bool anyHeld(std::initializer_list<KeySym> keys) {
  Display* connection = display();
  if (connection == nullptr) return false;
  char keymap[32];
  XQueryKeymap(connection, keymap);
  for (KeySym key : keys) {
    KeyCode code = XKeysymToKeycode(connection, key);
    if (code != 0 && (keymap[code / 8] & (1 << (code % 8))) != 0) return true;
  }
  return false;
}

// The event's flag of the modifier, or whether one of the keys that make it is held on the server.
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
