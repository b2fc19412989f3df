#include "native/corefoundation/CFNull.h"

#include "platform/cf/CFBoolean.h"

namespace CoreFoundation {

CFNull::CFNull(CFTypeRef reference, bool hasOwnership) : CFType(reference, hasOwnership, ClassID()) {}

CFTypeRef CFNull::Reference() const { return kCFNull; }

std::uint64_t CFNull::ClassID() {
  static const std::uint64_t id = CFNullGetTypeID();
  return id;
}

}  // namespace CoreFoundation
