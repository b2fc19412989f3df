#include "native/corefoundation/CFURL.h"

#include "platform/cf/CFURL.h"

namespace CoreFoundation {

CFURL::CFURL(CFTypeRef reference, bool hasOwnership) : CFType(reference, hasOwnership, ClassID()) {}

std::uint64_t CFURL::ClassID() {
  static const std::uint64_t id = CFURLGetTypeID();
  return id;
}

}  // namespace CoreFoundation
