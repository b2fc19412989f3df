#include "native/appkit/NSEvent.h"

#include "native/core/ClassNames.h"
#include "platform/framework/EncodingFunctions.h"
#include "platform/objc/Strings.h"

namespace Cocoa {

namespace {

::id eventClass() {
  static const Class found = NSClassFromString("NSEvent");
  return objc::asId(found);
}

}  // namespace

NSPoint NSEvent::MouseLocation() { return objc::send<NSPoint, "mouseLocation">(eventClass()); }

double NSEvent::DoubleClickInterval() { return objc::send<double, "doubleClickInterval">(eventClass()); }

NSEvent::EventType NSEvent::Type() const { return static_cast<EventType>(objc::send<std::int64_t, "type">(Id())); }

std::uint64_t NSEvent::ModifierFlags() const { return objc::send<std::uint64_t, "modifierFlags">(Id()); }

std::uint64_t NSEvent::KeyCode() const { return objc::send<unsigned short, "keyCode">(Id()); }

bool NSEvent::IsARepeat() const { return objc::send<BOOL, "isARepeat">(Id()) != 0; }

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

std::string NSEvent::CharactersHex() const { return EncodeHex(CharactersIgnoringModifiers()); }

std::int64_t NSEvent::WindowNumber() const { return objc::send<std::int64_t, "windowNumber">(Id()); }

NSPoint NSEvent::LocationInWindow() const { return objc::send<NSPoint, "locationInWindow">(Id()); }

NSPoint NSEvent::LocationLocalToNSView(::id view, const double* flipHeight) const {
  NSPoint local = objc::send<NSPoint, "convertPoint:fromView:">(view, LocationInWindow(), static_cast<::id>(nullptr));
  if (flipHeight != nullptr) local.y = *flipHeight - local.y;
  return local;
}

}  // namespace Cocoa
