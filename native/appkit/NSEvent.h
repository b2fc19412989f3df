// A native input event, and the class-level questions about the mouse.
#pragma once

#include "native/core/NSObject.h"
#include "native/core/NSPoint.h"

#include <cstdint>
#include <memory>
#include <string>

class RectControl;

namespace Cocoa {

class NSControl;
class NSWindow;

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

  // The mouse position in screen coordinates; (0, 0) before the application object exists.
  static NSPoint MouseLocation();
  // In seconds: the desktop's setting (GNUstep's GSDoubleClickTime), else 0.5.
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
  // Always a wrapper, around nil for an event without a window.
  std::shared_ptr<NSWindow> Window() const;
  std::int64_t WindowNumber() const;
  virtual NSPoint LocationInWindow() const;
  // The location in the hosted control's native control (none yet: (0, 0)), measured from the
  // control's top when `flip`; NilObjectException for nullptr.
  virtual NSPoint LocationLocalToNSView(const std::shared_ptr<NSControl>& control, bool flip) const;
  // The location in `view`'s own coordinates (nil: (0, 0)), measured from the top of `control`
  // when one is given.
  virtual NSPoint LocationLocalToNSView(::id view, const RectControl* control) const;

 private:
  // The class object of "NSEvent", looked up once.
  static Class ClassRef();
  bool isKeyEvent() const;
};

}  // namespace Cocoa
