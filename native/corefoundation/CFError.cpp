#include "native/corefoundation/CFError.h"

#include "native/corefoundation/CFString.h"
#include "platform/cf/CFError.h"

namespace CoreFoundation {

CFError::CFError(CFTypeRef reference, bool hasOwnership) : CFType(reference, hasOwnership, ClassID()) {}

std::int64_t CFError::Code() const { return Handle() == nullptr ? 0 : CFErrorGetCode(error()); }

std::string CFError::Domain() const {
  return Handle() == nullptr ? "" : CFString(CFErrorGetDomain(error()), false).StringValue();
}

std::string CFError::LocalizedDescription() const {
  return Handle() == nullptr ? "" : CFString(CFErrorCopyDescription(error()), true).StringValue();
}

std::uint64_t CFError::ClassID() { return CFErrorGetTypeID(); }

}  // namespace CoreFoundation
