// AppKit's geometry and constants as the toolkit passes them through platform/objc.
#pragma once

#include "platform/objc/Message.h"
#include "platform/objc/Strings.h"

namespace appkit {

struct Point {
  double x = 0, y = 0;
};
struct Size {
  double width = 0, height = 0;
};
struct Rect {
  Point origin;
  Size size;
};

// GNU type encodings of the structs above, for run-time methods.
inline constexpr const char* kRectEncoding = "{_NSRect={_NSPoint=dd}{_NSSize=dd}}";

constexpr BOOL yes = 1;
constexpr BOOL no = 0;

// Window style bits.
constexpr unsigned long kTitled = 1, kClosable = 2, kMiniaturizable = 4, kResizable = 8;
constexpr unsigned long kBackingBuffered = 2;

// Autoresizing bits of NSView.
constexpr unsigned long kMinXMargin = 1, kWidthSizable = 2, kMaxXMargin = 4, kMinYMargin = 8,
                        kHeightSizable = 16, kMaxYMargin = 32;

// Event types and modifier bits.
constexpr unsigned long kLeftMouseDown = 1, kRightMouseDown = 3, kKeyDown = 10, kApplicationDefined = 15;
constexpr unsigned long kShiftKeyMask = 1 << 17, kControlKeyMask = 1 << 18, kAlternateKeyMask = 1 << 19,
                        kCommandKeyMask = 1 << 20;

// [[Class alloc] init...] without the repetition.
template <objc::Name N>
id alloc() {
  return objc::send<id, "alloc">(objc::cls<N>());
}

// NSApp, made on first use (windows and menus need it).
inline id application() { return objc::send<id, "sharedApplication">(objc::cls<"NSApplication">()); }

// Ends the current wait for an event: a loop waiting in nextEventMatchingMask (also a modal one)
// notices a stop made from a timer or a watcher only when an event arrives.
inline void wakeEventLoop() {
  id event = objc::send<id, "otherEventWithType:location:modifierFlags:timestamp:windowNumber:context:subtype:data1:data2:">(
      objc::cls<"NSEvent">(), kApplicationDefined, Point{}, 0UL, 0.0, 0L, static_cast<id>(nullptr),
      static_cast<short>(0), 0L, 0L);
  objc::send<void, "postEvent:atStart:">(application(), event, no);
}

}  // namespace appkit
