// URLs; the URL functions themselves come with the streams.
#pragma once

#include "native/corefoundation/CFType.h"

namespace CoreFoundation {

class CFURL : public CFType {
 public:
  CFURL(CFTypeRef reference, bool hasOwnership);
  static std::uint64_t ClassID();
};

}  // namespace CoreFoundation
