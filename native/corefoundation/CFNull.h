// The platform's single null object, which collections hold in the place of a missing value.
#pragma once

#include "native/corefoundation/CFType.h"

namespace CoreFoundation {

class CFNull : public CFType {
 public:
  // Holds no reference of its own; Reference answers the platform's null object.
  CFNull() = default;
  CFNull(CFTypeRef reference, bool hasOwnership);

  CFTypeRef Reference() const override;
  static std::uint64_t ClassID();
};

}  // namespace CoreFoundation
