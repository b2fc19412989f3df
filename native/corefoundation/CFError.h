// Errors: a domain, a code and a description.
#pragma once

#include "native/corefoundation/CFType.h"
#include "platform/cf/CFError.h"

namespace CoreFoundation {

class CFError : public CFType {
 public:
  CFError(CFTypeRef reference, bool hasOwnership);

  std::int64_t Code() const;
  std::string Domain() const;
  std::string LocalizedDescription() const;

  static std::uint64_t ClassID();

 private:
  CFErrorRef error() const { return static_cast<CFErrorRef>(const_cast<void*>(Handle())); }
};

}  // namespace CoreFoundation
