// Immutable arrays of Core Foundation objects.
#pragma once

#include "native/corefoundation/CFPropertyList.h"
#include "platform/cf/CFArray.h"

#include <vector>

namespace CoreFoundation {

class CFArray : public CFPropertyList {
 public:
  CFArray(CFTypeRef reference, bool hasOwnership);
  // The elements' references in order; Nil or CFNull elements become the platform's null object.
  explicit CFArray(const std::vector<std::shared_ptr<CFType>>& values);
  // Deprecated form: one string per text.
  explicit CFArray(const std::vector<std::string>& texts);

  std::int64_t Count() const;
  // The element wrapped by NewObject (retained); Nil outside the array.
  std::shared_ptr<CFType> Value(std::int64_t index) const;
  // An array of variants holding the elements' values in order.
  Variant VariantValue() const override;

  static std::uint64_t ClassID();
  // A new mutable array of the converted elements of an array held in a Variant, nested arrays as
  // nested arrays; TypeMismatchException for a value that holds no array or an element that does
  // not convert.
  static std::shared_ptr<CFArray> CreateFromObjectsArray(const Variant& value);

 protected:
  CFArrayRef array() const { return static_cast<CFArrayRef>(Handle()); }
};

}  // namespace CoreFoundation
