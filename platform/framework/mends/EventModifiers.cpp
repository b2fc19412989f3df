/*
 * Holds the modifier flags of the input event being handled in one variable shared by the process.
 * Take wraps sendEvent: so that an EventModifiers object lives through each dispatch: its
 * constructor saves the value before it and sets the event's flags, and its destructor puts the
 * saved value back, so nested dispatches unwind in order.
 */
#include "platform/framework/mends/EventModifiers.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/MethodReplacement.h"

namespace {

std::optional<unsigned long> handled;
IMP platformSendEvent = nullptr;

bool isInput(unsigned long type) {
  constexpr unsigned long kFlagsChanged = 12, kScrollWheel = 22, kOtherMouseDown = 25, kOtherMouseDragged = 27;
  return (type >= appkit::kLeftMouseDown && type <= kFlagsChanged) || type == kScrollWheel ||
         (type >= kOtherMouseDown && type <= kOtherMouseDragged);
}

void sendEvent(id app, SEL selector, id event) {
  std::optional<EventModifiers> handling;
  objc::guard([&] { handling.emplace(event); });
  objc::callImplementation<void>(platformSendEvent, app, selector, event);
}

}  // namespace

// Within a key event's handling, a nested event that is not input leaves the key's flags in place.
EventModifiers::EventModifiers(id event) : outer_(handled) {
  if (event != nullptr && isInput(objc::send<unsigned long, "type">(event)))
    handled = objc::send<unsigned long, "modifierFlags">(event);
}

EventModifiers::~EventModifiers() { handled = outer_; }

void EventModifiers::Take() {
  static const bool taken = [] {
    platformSendEvent =
        objc::replaceMethod(objc::cls<"NSApplication">(), "sendEvent:", objc::implementation(sendEvent));
    return true;
  }();
  (void)taken;
}

std::optional<unsigned long> EventModifiers::Current() { return handled; }
