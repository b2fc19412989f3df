// Mutable byte data, as property lists read with mutable leaves give them.
#pragma once

#include "native/corefoundation/CFData.h"

namespace CoreFoundation {

class CFMutableData : public CFData {
 public:
  using CFData::CFData;
};

}  // namespace CoreFoundation
