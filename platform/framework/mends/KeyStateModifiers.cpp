#include "platform/framework/mends/KeyStateModifiers.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/framework/mends/ModifierBits.h"
#include "platform/framework/mends/QueuedEvents.h"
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
std::array<KeyState, 64> keyStates;  // a power of two: the count below wraps round it
std::size_t nextState = 0;

Bool keyWire(Display* display, XEvent* event, xEvent* wire) noexcept {
  const WireToEvent platform = (wire->u.u.type & 0x7f) == KeyPress ? platformPressWire : platformReleaseWire;
  const Bool converted = platform(display, event, wire);
  if (converted && (event->type == KeyPress || event->type == KeyRelease))
    keyStates[nextState++ % keyStates.size()] = {event->type, event->xkey.keycode, event->xkey.time, event->xkey.state};
  return converted;
}

// AppKit's modifier flags of X states, through the server's modifier mapping as it is now and the
// keys GNUstep's modifiers come from, as its back end reads them.
class StateFlags {
  static constexpr unsigned long kAlphaShiftKeyMask = 1 << 16;

 public:
  explicit StateFlags(Display* display) : bits_(display) {
    id defaults = objc::send<id, "standardUserDefaults">(objc::cls<"NSUserDefaults">());
    const auto bitsOf = [&](const char* one, const char* other) {
      unsigned bits = 0;
      for (const char* key : {one, other})
        if (id name = objc::send<id, "stringForKey:">(defaults, objc::string(key)))
          bits |= bits_.of(XStringToKeysym(objc::text(name).c_str()));
      return bits;
    };
    command_ = bitsOf("GSFirstCommandKey", "GSSecondCommandKey");
    control_ = bitsOf("GSFirstControlKey", "GSSecondControlKey");
    alternate_ = bitsOf("GSFirstAlternateKey", "GSSecondAlternateKey");
  }

  unsigned long of(unsigned state) const {
    unsigned long flags = 0;
    if (state & ShiftMask) flags |= appkit::kShiftKeyMask;
    if (state & LockMask) flags |= kAlphaShiftKeyMask;
    if (state & command_) flags |= appkit::kCommandKeyMask;
    if (state & control_) flags |= appkit::kControlKeyMask;
    if (state & alternate_) flags |= appkit::kAlternateKeyMask;
    return flags;
  }
  // The flags taken from the state.
  static constexpr unsigned long kTaken = kAlphaShiftKeyMask | appkit::kShiftKeyMask | appkit::kControlKeyMask |
                                         appkit::kAlternateKeyMask | appkit::kCommandKeyMask;

 private:
  ModifierBits bits_;
  unsigned command_ = 0, control_ = 0, alternate_ = 0;
};

// The noted state of the key event `event` (a key down or up), taken from the notes, the oldest
// first: keys a machine sends can share their key and millisecond; nullptr when none was noted.
const KeyState* takeStateOf(id event, unsigned long type) {
  const int xType = type == appkit::kKeyDown ? KeyPress : KeyRelease;
  const unsigned keycode = objc::send<unsigned short, "keyCode">(event);
  const auto time = static_cast<Time>(std::llround(objc::send<double, "timestamp">(event) * 1000));
  for (std::size_t age = keyStates.size(); age > 0; --age) {
    KeyState& noted = keyStates[(nextState - age) % keyStates.size()];
    if (noted.type == xType && noted.keycode == keycode && noted.time == time) {
      noted.type = 0;
      return &noted;
    }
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

// After the back end has queued the events it read (from `from` on): each key event it made takes
// the modifiers of its X state.
void takeStates(id server, unsigned long from) {
  objc::guard([server, from] {
    id queue = appkit::queuedEventsOf(server);
    if (queue == nullptr) return;
    std::optional<StateFlags> flags;  // asked of the server once, for the first key event noted
    for (unsigned long i = from, count = objc::send<unsigned long, "count">(queue); i < count; ++i) {
      id event = objc::send<id, "objectAtIndex:">(queue, i);
      const unsigned long type = objc::send<unsigned long, "type">(event);
      if (type != appkit::kKeyDown && type != kKeyUp) continue;
      const KeyState* noted = takeStateOf(event, type);
      if (noted == nullptr) continue;
      if (!flags) flags.emplace(objc::send<Display*, "serverDevice">(server));
      const unsigned long before = objc::send<unsigned long, "modifierFlags">(event);
      const unsigned long after = (before & ~StateFlags::kTaken) | flags->of(noted->state);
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
