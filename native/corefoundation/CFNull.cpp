/*
 * Wraps the platform's null object, fetched from the system by symbol name and then cached.
 */
#include "native/corefoundation/CFNull.h"

#include "native/corefoundation/CFBundle.h"
#include "platform/cf/CFBoolean.h"

namespace CoreFoundation {

CFNull::CFNull(CFTypeRef reference, bool hasOwnership) : CFType(reference, hasOwnership, ClassID()) {}

std::uint64_t CFNull::ClassID() {
  static const std::uint64_t id = CFNullGetTypeID();
  return id;
}

CFTypeRef CFNull::CFNullRef() {
  static const CFTypeRef null = NewCFNullRef();
  return null;
}

CFTypeRef CFNull::NewCFNullRef() {
  // The symbol is the address of a variable that holds the reference, so it is read through once.
  auto address = static_cast<const CFTypeRef*>(SystemSymbol("com.apple.Carbon", "kCFNull"));
  return address == nullptr ? nullptr : *address;
}

}  // namespace CoreFoundation
