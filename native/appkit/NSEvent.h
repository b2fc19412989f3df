// A native input event, and the class-level questions about the mouse.
#pragma once

#include "native/core/NSObject.h"
#include "native/core/NSPoint.h"

#include <cstdint>
#include <string>

namespace Cocoa {

class NSEvent : public NSObject {
 public:
  // The platform's event-type numbers.
  enum class EventType : std::int64_t {
    LeftMouseDown = 1,
    LeftMouseUp = 2,
    RightMouseDown = 3,
    RightMouseUp = 4,
    MouseMoved = 5,
    LeftMouseDragged = 6,
    RightMouseDragged = 7,
    MouseEntered = 8,
    MouseExited = 9,
    KeyDown = 10,
    KeyUp = 11,
    FlagsChanged = 12,
    AppKitDefined = 13,
    SystemDefined = 14,
    ApplicationDefined = 15,
    Periodic = 16,
    CursorUpdate = 17,
    ScrollWheel = 22,
  };

  using NSObject::NSObject;

  // The mouse position in screen coordinates.
  static NSPoint MouseLocation();
  // In seconds.
  static double DoubleClickInterval();

  EventType Type() const;
  std::uint64_t ModifierFlags() const;
  std::uint64_t KeyCode() const;
  bool IsARepeat() const;
  // Key-down and key-up events only; "" for any other.
  std::string Characters() const;
  std::string CharactersIgnoringModifiers() const;
  // CharactersIgnoringModifiers as two hexadecimal digits per byte.
  std::string CharactersHex() const;
  std::int64_t WindowNumber() const;
  NSPoint LocationInWindow() const;
  // The location in `view`'s own coordinates (nil: (0, 0)), measured from the top of a box of
  // `flipHeight` when one is given.
  NSPoint LocationLocalToNSView(::id view, const double* flipHeight) const;

 private:
  bool isKeyEvent() const;
};

}  // namespace Cocoa
