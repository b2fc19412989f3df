/*
 * Reads the code, domain and description of an NSError through the CFError functions.
 */
#include "platform/cf/CFError.h"

#include "platform/cf/Bridge.h"
#include "platform/cf/TypeIds.h"

extern "C" {

CFTypeID CFErrorGetTypeID(void) { return cf::kErrorTypeId; }

CFIndex CFErrorGetCode(CFErrorRef error) { return objc::send<long, "code">(cf::object(error)); }

CFStringRef CFErrorGetDomain(CFErrorRef error) {
  return cf::reference<CFStringRef>(objc::send<id, "domain">(cf::object(error)));
}

// The description comes without ownership, so it is retained here to give the caller a reference
// to release.
CFStringRef CFErrorCopyDescription(CFErrorRef error) {
  return cf::reference<CFStringRef>(cf::retained(objc::send<id, "localizedDescription">(cf::object(error))));
}

}  // extern "C"
