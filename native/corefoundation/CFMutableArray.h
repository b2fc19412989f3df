// Mutable arrays of Core Foundation objects.
#pragma once

#include "native/corefoundation/CFArray.h"

namespace CoreFoundation {

class CFMutableArray : public CFArray {
 public:
  using CFArray::CFArray;
  // A new empty array; capacity 0 means no limit.
  explicit CFMutableArray(std::int64_t capacity);
  // The converted elements in order, Nil ones left out; NilObjectException for a Nil array.
  explicit CFMutableArray(const std::shared_ptr<VariantArray>& values);

  using CFArray::Value;
  // Appends the element's reference; nothing for Nil, an element that holds no reference (a CFNull
  // made from Nil) or an empty array.
  void Append(const std::shared_ptr<CFType>& value);
  // Replaces the element at the index (OutOfBoundsException outside the array); Nil or an
  // element that holds no reference changes nothing.
  void Value(std::int64_t index, const std::shared_ptr<CFType>& value);

  // The array of a property list read with mutable leaves, rebuilt from its values; NilObjectException
  // when the source holds no array.
  static std::shared_ptr<CFMutableArray> CreateFromPListFile(const std::filesystem::path& file);
  static std::shared_ptr<CFMutableArray> CreateFromPListString(const std::string& bytes);

 protected:
  // The list when it is a mutable array, else Nil.
  static std::shared_ptr<CFMutableArray> MakeFromPList(const std::shared_ptr<CFPropertyList>& list);

 private:
  CFMutableArrayRef mutableArray() const { return static_cast<CFMutableArrayRef>(const_cast<void*>(Handle())); }
  static std::shared_ptr<CFMutableArray> rebuilt(const std::shared_ptr<CFPropertyList>& list);
};

}  // namespace CoreFoundation
