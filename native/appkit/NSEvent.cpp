/*
 * Reads the fields of a native input event and converts its position into the coordinates of a
 * view. Class-level questions go to the NSEvent class object, while the others go to the wrapped
 * event. Text is read only after the event type has been checked, and the hexadecimal form builds
 * on that checked text. Both conversions start from LocationInWindow, pass through fromWindow and
 * may then measure y from the opposite edge.
 */
#include "native/appkit/NSEvent.h"

#include "native/appkit/NSControl.h"
#include "native/appkit/NSWindow.h"
#include "native/appkit/Wrapping.h"
#include "native/core/ApplicationObject.h"
#include "native/core/ClassNames.h"
#include "platform/framework/runtime/EncodingFunctions.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/gui/RectControl.h"
#include "platform/objc/Strings.h"

namespace Cocoa {

namespace {

// In seconds, used when neither the desktop setting nor the native class gives a positive
// interval.
constexpr double defaultDoubleClickInterval = 0.5;

// GNUstep's setting of the desktop, in milliseconds; 0 when it is not set.
double doubleClickSetting() {
  ::id defaults = objc::send<::id, "standardUserDefaults">(NSClassFromString("NSUserDefaults"));
  return static_cast<double>(objc::send<std::int64_t, "integerForKey:">(defaults, objc::string("GSDoubleClickTime")));
}

// A location in the window's base coordinates in `view`'s own; an object that is no view raises
// TypeMismatchException.
NSPoint fromWindow(::id view, NSPoint location) {
  // Nil is let through because it would answer NO to isKindOfClass: and so raise; the conversion
  // sent to nil gives (0, 0) instead.
  if (view != nullptr && !objc::send<BOOL, "isKindOfClass:">(view, objc::cls<"NSView">()))
    throw TypeMismatchException("LocationLocalToNSView: the object is no view");
  // A nil source view is Cocoa's way of saying that the point is in the window's base coordinates.
  return objc::send<NSPoint, "convertPoint:fromView:">(view, location, static_cast<::id>(nullptr));
}

}  // namespace

Class NSEvent::ClassRef() {
  static const Class found = NSClassFromString("NSEvent");
  return found;
}

NSPoint NSEvent::MouseLocation() {
  // GNUstep asks the display server, which is there only with the application object.
  return applicationExists() ? objc::send<NSPoint, "mouseLocation">(ClassRef()) : NSPoint{};
}

double NSEvent::DoubleClickInterval() {
  // The setting wins over the class's own answer and is turned from milliseconds into seconds, so
  // 250 gives 0.25. Zero or a negative number counts as not set.
  if (const double setting = doubleClickSetting(); setting > 0) return setting / 1000;
  const double answer = objc::send<double, "doubleClickInterval">(ClassRef());
  return answer > 0 ? answer : defaultDoubleClickInterval;
}

NSEvent::EventType NSEvent::Type() const { return static_cast<EventType>(objc::send<std::int64_t, "type">(Id())); }

std::uint64_t NSEvent::ModifierFlags() const { return objc::send<std::uint64_t, "modifierFlags">(Id()); }

// The native method returns an unsigned short, so the message is sent with that return type and
// the result widened afterwards.
std::uint64_t NSEvent::KeyCode() const { return objc::send<unsigned short, "keyCode">(Id()); }

bool NSEvent::IsARepeat() const { return objc::send<BOOL, "isARepeat">(Id()) != 0; }

// Guards the text getters: Cocoa raises an exception when a mouse event, for example, is asked for
// its characters. A FlagsChanged event is not counted as a key event here.
bool NSEvent::isKeyEvent() const {
  const EventType type = Type();
  return type == EventType::KeyDown || type == EventType::KeyUp;
}

std::string NSEvent::Characters() const {
  return isKeyEvent() ? objc::text(objc::send<::id, "characters">(Id())) : std::string();
}

std::string NSEvent::CharactersIgnoringModifiers() const {
  return isKeyEvent() ? objc::text(objc::send<::id, "charactersIgnoringModifiers">(Id())) : std::string();
}

// Inherits the key-event check, so other events give an empty text. A press of the a key with
// Shift held is encoded from the text without modifiers.
std::string NSEvent::CharactersHex() const { return EncodeHex(CharactersIgnoringModifiers()); }

std::shared_ptr<NSWindow> NSEvent::Window() const { return wrapAlways<NSWindow>(objc::send<::id, "window">(Id())); }

std::int64_t NSEvent::WindowNumber() const { return objc::send<std::int64_t, "windowNumber">(Id()); }

NSPoint NSEvent::LocationInWindow() const { return objc::send<NSPoint, "locationInWindow">(Id()); }

NSPoint NSEvent::LocationLocalToNSView(const std::shared_ptr<NSControl>& control, bool flip) const {
  const NSPoint location = LocationInWindow();
  if (control == nullptr) throw NilObjectException("LocationLocalToNSView: the control is Nil");
  NSPoint local = fromWindow(control->id(), location);
  // Mirrors y within the control's height: at a height of 100, a y of 30 becomes 70. x stays as it
  // is.
  if (flip) local.y = static_cast<double>(control->Height()) - local.y;
  return local;
}

NSPoint NSEvent::LocationLocalToNSView(::id view, const RectControl* control) const {
  NSPoint local = fromWindow(view, LocationInWindow());
  // Passing a control is itself the request to mirror y, and the height used is that of the
  // control, not of the view.
  if (control != nullptr) local.y = static_cast<double>(control->Height()) - local.y;
  return local;
}

}  // namespace Cocoa
