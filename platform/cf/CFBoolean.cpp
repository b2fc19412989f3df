/*
 * Makes the two booleans and the null object once, during static initialisation, and recognises
 * booleans among the NSNumber objects.
 */
#include "platform/cf/CFBoolean.h"

#include "platform/cf/Bridge.h"
#include "platform/cf/TypeIds.h"

namespace {

id boolean(bool value) { return objc::send<id, "numberWithBool:">(objc::cls<"NSNumber">(), static_cast<BOOL>(value)); }

}  // namespace

namespace cf {

bool isBoolean(id value) {
  // The class is read from a sample value, so GNUstep's own name for it is not needed.
  static const Class booleanClass = object_getClass(boolean(true));
  return value == object(kCFBooleanTrue) || value == object(kCFBooleanFalse) || isKind(value, booleanClass);
}

}  // namespace cf

extern "C" {

// The retain keeps the object alive after madeAtStartUp's pool has drained, and nothing here gives
// it up again.
const CFBooleanRef kCFBooleanTrue = cf::madeAtStartUp([] { return cf::reference<CFBooleanRef>(cf::retained(boolean(true))); });
const CFBooleanRef kCFBooleanFalse =
    cf::madeAtStartUp([] { return cf::reference<CFBooleanRef>(cf::retained(boolean(false))); });
const CFNullRef kCFNull = cf::madeAtStartUp(
    [] { return cf::reference<CFNullRef>(cf::retained(objc::send<id, "null">(objc::cls<"NSNull">()))); });

CFTypeID CFBooleanGetTypeID(void) { return cf::kBooleanTypeId; }

Boolean CFBooleanGetValue(CFBooleanRef boolean) { return objc::send<BOOL, "boolValue">(cf::object(boolean)) != 0; }

CFTypeID CFNullGetTypeID(void) { return cf::kNullTypeId; }

}  // extern "C"
