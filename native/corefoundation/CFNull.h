// The platform's single null object, which collections hold in the place of a missing value.
#pragma once

#include "native/corefoundation/CFType.h"

namespace CoreFoundation {

class CFNull : public CFType {
 public:
  // Holds no reference of its own (so collections leave it out); Reference answers the null object.
  CFNull() = default;
  CFNull(CFTypeRef reference, bool hasOwnership);

  CFTypeRef Reference() const override { return CFNullRef(); }
  static std::uint64_t ClassID();

 private:
  // The null object the system exports, looked up once.
  static CFTypeRef CFNullRef();
  static CFTypeRef NewCFNullRef();
};

}  // namespace CoreFoundation
