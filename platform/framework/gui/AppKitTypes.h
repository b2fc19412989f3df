// AppKit's geometry and constants as the toolkit passes them through platform/objc.
#pragma once

#include "platform/objc/Message.h"
#include "platform/objc/Strings.h"

#include <string>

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
struct Range {
  unsigned long location = 0, length = 0;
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
constexpr unsigned long kLeftMouseDown = 1, kLeftMouseUp = 2, kRightMouseDown = 3, kMouseMoved = 5, kKeyDown = 10,
                        kApplicationDefined = 15;
// A place no window or menu is at.
inline constexpr Point kNowhere{-100000, -100000};
constexpr unsigned long kShiftKeyMask = 1 << 17, kControlKeyMask = 1 << 18, kAlternateKeyMask = 1 << 19,
                        kCommandKeyMask = 1 << 20;

// [[Class alloc] init...] without the repetition.
template <objc::Name N>
id alloc() {
  return objc::send<id, "alloc">(objc::cls<N>());
}

// NSApp, made on first use (windows and menus need it), with its display server's queued events
// served at once (QueuedEvents.h).
id application();
// Finishes the application's launch, once per process: each launch registers GNUstep's application
// again for every window's key, main and closing changes, which it then handles once for each
// launch (each resign but the first logging a bogus attempt to resign).
void finishLaunching();

// Ends the current wait for an event, also a modal one: a stop made from a timer or a watcher is
// seen only when the loop wakes. Posts an application event and stirs a descriptor the run loop
// watches in every mode (a timer alone does not end a wait, and GNUstep polls on after it fires).
void wakeEventLoop();
// Ends the run loop's current wait, posting nothing.
void wakeRunLoop();

// Makes a window that leaves the screen stop being key and main. GNUstep's application lets go of it
// as it goes but the window stays key itself: shown again, it never asks for the keyboard.
inline void resignKeyAndMain(id window) {
  objc::send<void, "resignKeyWindow">(window);
  objc::send<void, "resignMainWindow">(window);
}

// The button titled `caption` among `view` and its subviews, depth first, or nil.
id buttonTitled(id view, const std::string& caption);

// Whether the program's application is quitting (Quit, SIGTERM): a menu open then closes choosing
// nothing.
bool quitting();

// Ends a menu's tracking loop, choosing nothing: it ends at a mouse-up, and this one is off every window.
inline void endMenuTracking() {
  id up = objc::send<id, "mouseEventWithType:location:modifierFlags:timestamp:windowNumber:context:eventNumber:"
                         "clickCount:pressure:">(objc::cls<"NSEvent">(), kLeftMouseUp, kNowhere, 0UL, 0.0, 0L,
                                                 static_cast<id>(nullptr), 0L, 1L, 0.0f);
  objc::send<void, "postEvent:atStart:">(application(), up, yes);
}

}  // namespace appkit
