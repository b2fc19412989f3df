#include "native/corefoundation/CFUUID.h"

#include "native/corefoundation/CFString.h"
#include "platform/cf/CFUUID.h"

namespace CoreFoundation {

CFUUID::CFUUID(CFTypeRef reference, bool hasOwnership) : CFType(reference, hasOwnership, ClassID()) {}

CFUUID::CFUUID() : CFUUID(CFUUIDCreate(nullptr), true) {}

CFUUID::CFUUID(const std::string& text)
    : CFUUID(CFUUIDCreateFromString(nullptr, static_cast<CFStringRef>(CFString(text).Handle())), true) {}

std::string CFUUID::StringValue() const {
  if (Handle() == nullptr) return "";
  return CFString(CFUUIDCreateString(nullptr, static_cast<CFUUIDRef>(Handle())), true).StringValue();
}

std::uint64_t CFUUID::ClassID() {
  static const std::uint64_t id = CFUUIDGetTypeID();
  return id;
}

}  // namespace CoreFoundation
