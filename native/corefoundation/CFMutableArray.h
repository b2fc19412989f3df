// Mutable arrays of Core Foundation objects.
#pragma once

#include "native/corefoundation/CFArray.h"

namespace CoreFoundation {

class CFMutableArray : public CFArray {
 public:
  using CFArray::CFArray;
  // A new empty array; capacity 0 means no limit.
  explicit CFMutableArray(std::int64_t capacity);
  // The converted elements in order; NilObjectException for a Nil array.
  explicit CFMutableArray(const std::shared_ptr<VariantArray>& values);

  // Appends the element's reference, the platform's null object for Nil or CFNull; a wrapper of
  // another kind that holds no reference raises NilObjectException.
  void Append(const std::shared_ptr<CFType>& value);
};

}  // namespace CoreFoundation
