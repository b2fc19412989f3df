#include "platform/framework/KeyStateModifiers.h"

#include "platform/framework/AppKitTypes.h"
#include "platform/framework/QueuedEvents.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/Strings.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>

// Last: Xlib's internal header defines min and max.
#include <X11/Xlib.h>
#include <X11/Xlibint.h>
#include <X11/keysym.h>

extern "C" id GSCurrentServer(void);

namespace {

constexpr unsigned long kKeyUp = 11;

using WireToEvent = Bool (*)(Display*, XEvent*, xEvent*);
WireToEvent platformPressWire = nullptr, platformReleaseWire = nullptr;

// The X state of the key events read lately, noted while Xlib converts them, where nothing may
// allocate or ask the server; the oldest gives way.
struct KeyState {
  int type = 0;  // 0 once an event has taken it
  unsigned keycode = 0;
  Time time = 0;
  unsigned state = 0;
};
std::array<KeyState, 64> keyStates;
std::size_t nextState = 0;

Bool keyWire(Display* display, XEvent* event, xEvent* wire) noexcept {
  const WireToEvent platform = (wire->u.u.type & 0x7f) == KeyPress ? platformPressWire : platformReleaseWire;
  const Bool converted = platform(display, event, wire);
  if (converted && (event->type == KeyPress || event->type == KeyRelease))
    keyStates[nextState++ % keyStates.size()] = {event->type, event->xkey.keycode, event->xkey.time, event->xkey.state};
  return converted;
}

// The X modifier bits of AppKit's modifiers, from the server's modifier mapping as it is now.
class ModifierBits {
 public:
  explicit ModifierBits(Display* display) {
    XModifierKeymap* modifiers = XGetModifierMapping(display);
    int first = 0, last = 0, perCode = 0;
    XDisplayKeycodes(display, &first, &last);
    KeySym* symbols = XGetKeyboardMapping(display, static_cast<KeyCode>(first), last - first + 1, &perCode);
    // The modifier that a key making `name` sits on; where no key makes it (a keymap of only the
    // keys being typed), the one such keys make by convention.
    const auto bitOf = [&](const std::string& name) -> unsigned {
      const KeySym wanted = XStringToKeysym(name.c_str());
      if (wanted == NoSymbol) return 0;
      for (int modifier = 0; modifiers != nullptr && symbols != nullptr && modifier < 8; ++modifier)
        for (int k = 0; k < modifiers->max_keypermod; ++k) {
          const int code = modifiers->modifiermap[modifier * modifiers->max_keypermod + k];
          if (code < first || code > last) continue;
          for (int level = 0; level < perCode; ++level)
            if (symbols[(code - first) * perCode + level] == wanted) return 1u << modifier;
        }
      switch (wanted) {
        case XK_Control_L: case XK_Control_R: return ControlMask;
        case XK_Shift_L: case XK_Shift_R: return ShiftMask;
        case XK_Alt_L: case XK_Alt_R: case XK_Meta_L: case XK_Meta_R: return Mod1Mask;
        case XK_Super_L: case XK_Super_R: case XK_Hyper_L: case XK_Hyper_R: return Mod4Mask;
        default: return 0;
      }
    };
    // The keys GNUstep's modifiers come from, as its back end reads them.
    id defaults = objc::send<id, "standardUserDefaults">(objc::cls<"NSUserDefaults">());
    const auto bitsOf = [&](const char* one, const char* other) {
      unsigned bits = 0;
      for (const char* key : {one, other})
        if (id name = objc::send<id, "stringForKey:">(defaults, objc::string(key))) bits |= bitOf(objc::text(name));
      return bits;
    };
    command_ = bitsOf("GSFirstCommandKey", "GSSecondCommandKey");
    control_ = bitsOf("GSFirstControlKey", "GSSecondControlKey");
    alternate_ = bitsOf("GSFirstAlternateKey", "GSSecondAlternateKey");
    if (symbols != nullptr) XFree(symbols);
    if (modifiers != nullptr) XFreeModifiermap(modifiers);
  }

  // AppKit's modifier flags of an X state.
  unsigned long flags(unsigned state) const {
    constexpr unsigned long kAlphaShiftKeyMask = 1 << 16;
    unsigned long flags = 0;
    if (state & ShiftMask) flags |= appkit::kShiftKeyMask;
    if (state & LockMask) flags |= kAlphaShiftKeyMask;
    if (state & command_) flags |= appkit::kCommandKeyMask;
    if (state & control_) flags |= appkit::kControlKeyMask;
    if (state & alternate_) flags |= appkit::kAlternateKeyMask;
    return flags;
  }
  static constexpr unsigned long kTaken = (1 << 16) | appkit::kShiftKeyMask | appkit::kControlKeyMask |
                                         appkit::kAlternateKeyMask | appkit::kCommandKeyMask;

 private:
  unsigned command_ = 0, control_ = 0, alternate_ = 0;
};

// The noted state of the key event `event` (a key down or up), taken from the notes; nullptr when
// none was noted.
const KeyState* takeStateOf(id event, unsigned long type) {
  const int xType = type == appkit::kKeyDown ? KeyPress : KeyRelease;
  const unsigned keycode = objc::send<unsigned short, "keyCode">(event);
  const auto time = static_cast<Time>(std::llround(objc::send<double, "timestamp">(event) * 1000));
  for (KeyState& noted : keyStates)
    if (noted.type == xType && noted.keycode == keycode && noted.time == time) {
      noted.type = 0;
      return &noted;
    }
  return nullptr;
}

// `event` again with `flags`.
id withFlags(id event, unsigned long type, unsigned long flags) {
  return objc::send<id, "keyEventWithType:location:modifierFlags:timestamp:windowNumber:context:characters:charactersIgnoringModifiers:isARepeat:keyCode:">(
      objc::cls<"NSEvent">(), type, objc::send<appkit::Point, "locationInWindow">(event), flags,
      objc::send<double, "timestamp">(event), objc::send<long, "windowNumber">(event), objc::send<id, "context">(event),
      objc::send<id, "characters">(event), objc::send<id, "charactersIgnoringModifiers">(event),
      objc::send<BOOL, "isARepeat">(event), objc::send<unsigned short, "keyCode">(event));
}

// After the back end has queued the events it read: each key event it made takes the modifiers of
// its X state.
void takeStates(id server) {
  objc::guard([server] {
    id queue = appkit::queuedEventsOf(server);
    if (queue == nullptr) return;
    std::optional<ModifierBits> bits;  // asked of the server once, for the first key event noted
    for (unsigned long i = 0, count = objc::send<unsigned long, "count">(queue); i < count; ++i) {
      id event = objc::send<id, "objectAtIndex:">(queue, i);
      const unsigned long type = objc::send<unsigned long, "type">(event);
      if (type != appkit::kKeyDown && type != kKeyUp) continue;
      const KeyState* noted = takeStateOf(event, type);
      if (noted == nullptr) continue;
      if (!bits) bits.emplace(objc::send<Display*, "serverDevice">(server));
      const unsigned long before = objc::send<unsigned long, "modifierFlags">(event);
      const unsigned long after = (before & ~ModifierBits::kTaken) | bits->flags(noted->state);
      if (after != before)
        objc::send<void, "replaceObjectAtIndex:withObject:">(queue, i, withFlags(event, type, after));
    }
  });
}

}  // namespace

void KeyStateModifiers::Take() {
  static const bool taken = [] {
    id server = GSCurrentServer();
    auto* display = server == nullptr ? nullptr : objc::send<Display*, "serverDevice">(server);
    if (display == nullptr) return false;
    platformPressWire = XESetWireToEvent(display, KeyPress, keyWire);
    platformReleaseWire = XESetWireToEvent(display, KeyRelease, keyWire);
    appkit::afterEventsRead(takeStates);
    return true;
  }();
  (void)taken;
}
