/*
 * Moves a UUID between its platform object, its raw bytes and its text. Each constructor ends in
 * the first one, which checks the type id and owns the reference.
 */
#include "native/corefoundation/CFUUID.h"

#include "native/corefoundation/CFString.h"
#include "platform/cf/CFUUID.h"

#include <algorithm>
#include <cstring>

namespace CoreFoundation {

CFUUID::CFUUID(CFTypeRef reference, bool hasOwnership) : CFType(reference, hasOwnership, ClassID()) {}

CFUUID::CFUUID() : CFUUID(CFUUIDCreate(nullptr), true) {}

// These are the raw bytes, which may include zeros, not the readable form CFUUID::StringValue
// gives.
std::string CFUUID::CFUUIDBytes::StringValue(bool) const {
  return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// Longer input is cut and shorter input leaves the remaining bytes as they were: four bytes
// replace only the first four.
void CFUUID::CFUUIDBytes::StringValue(bool, const std::string& raw) {
  std::memcpy(bytes.data(), raw.data(), std::min(raw.size(), bytes.size()));
}

CFUUID::CFUUID(const CFUUIDBytes& bytes)
    : CFUUID(CFUUIDCreateFromUUIDBytes(nullptr, [&bytes] {
        ::CFUUIDBytes platform;
        // The copy below is bytewise, so both layouts must have one size.
        static_assert(sizeof platform == sizeof bytes.bytes);
        std::memcpy(&platform, bytes.bytes.data(), sizeof platform);
        return platform;
      }()),
             true) {}

CFUUID::CFUUID(const std::string& text)
    : CFUUID(CFUUIDCreateFromString(nullptr, static_cast<CFStringRef>(CFString(text).Handle())), true) {}

CFUUID::CFUUIDBytes CFUUID::GetBytes() const {
  CFUUIDBytes result;
  if (Handle() == nullptr) return result;
  const ::CFUUIDBytes platform = CFUUIDGetUUIDBytes(static_cast<CFUUIDRef>(Handle()));
  std::memcpy(result.bytes.data(), &platform, result.bytes.size());
  return result;
}

std::string CFUUID::StringValue() const {
  if (Handle() == nullptr) return "";
  // The created string is owned here and released once its text is copied.
  return CFString(CFUUIDCreateString(nullptr, static_cast<CFUUIDRef>(Handle())), true).StringValue();
}

std::uint64_t CFUUID::ClassID() {
  static const std::uint64_t id = CFUUIDGetTypeID();
  return id;
}

}  // namespace CoreFoundation
