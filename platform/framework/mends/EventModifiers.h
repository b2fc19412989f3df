// The modifier keys of the input event the application is handling. The event carries the keys held
// at its key or click; input a machine sends has often released them on the server by the time the
// event is handled, so what a handler asks of the keyboard is answered from the event.
#pragma once

#include "platform/objc/Message.h"

#include <optional>

class EventModifiers {
 public:
  // While the object lives, `event` is the one handled, inside the handling of any event before it;
  // an event that is neither a key nor a mouse event changes nothing.
  explicit EventModifiers(id event);
  ~EventModifiers();
  EventModifiers(const EventModifiers&) = delete;
  EventModifiers& operator=(const EventModifiers&) = delete;

  // Every event NSApplication's sendEvent: hands on is handled so; later calls do nothing.
  static void Take();
  // AppKit's modifier flags of the input event being handled, or nothing outside one.
  static std::optional<unsigned long> Current();

 private:
  std::optional<unsigned long> outer_;
};
