/*
 * Passes the attributed-string calls on to NSAttributedString; creation turns away a null string
 * first.
 */
#include "platform/cf/CFAttributedString.h"

#include "platform/cf/Bridge.h"
#include "platform/cf/TypeIds.h"

extern "C" {

CFTypeID CFAttributedStringGetTypeID(void) { return cf::kAttributedStringTypeId; }

CFAttributedStringRef CFAttributedStringCreate(CFAllocatorRef, CFStringRef string, CFDictionaryRef attributes) {
  if (string == nullptr) return nullptr;
  // The caller owns the new object (+1) and has to release it.
  id made = objc::send<id, "alloc">(objc::cls<"NSAttributedString">());
  return cf::reference<CFAttributedStringRef>(
      objc::send<id, "initWithString:attributes:">(made, cf::object(string), cf::object(attributes)));
}

CFIndex CFAttributedStringGetLength(CFAttributedStringRef string) {
  return static_cast<CFIndex>(objc::send<unsigned long, "length">(cf::object(string)));
}

CFStringRef CFAttributedStringGetString(CFAttributedStringRef string) {
  // Handed out without a retain: a caller that keeps the string has to retain it.
  return cf::reference<CFStringRef>(objc::send<id, "string">(cf::object(string)));
}

}  // extern "C"
