// Immutable arrays of Core Foundation objects.
#pragma once

#include "native/corefoundation/CFPropertyList.h"
#include "platform/cf/CFArray.h"

#include <vector>

namespace CoreFoundation {

class CFArray : public CFPropertyList {
 public:
  CFArray(CFTypeRef reference, bool hasOwnership);
  // The elements' references in order: a Nil element raises NilObjectException, a wrapper that
  // holds no reference (a CFNull made from Nil) is left out.
  explicit CFArray(const std::vector<std::shared_ptr<CFType>>& values);
  // Deprecated form: one string per text.
  explicit CFArray(const std::vector<std::string>& texts);

  std::int64_t Count() const;
  // The element, not retained; nullptr for an empty wrapper, OutOfBoundsException outside the array.
  CFTypeRef Value(std::int64_t index) const;
  // An immutable copy holding the same elements; an empty wrapper for an empty one.
  std::shared_ptr<CFArray> Clone() const;
  // An array of variants holding the elements' values in order.
  Variant Event_VariantValue() const override;

  static std::uint64_t ClassID();
  // A new mutable array of the converted elements of an array held in a Variant, nested arrays as
  // nested arrays and Nil elements left out; TypeMismatchException for a value that holds no array
  // or an element that does not convert.
  static std::shared_ptr<CFArray> CreateFromObjectsArray(const Variant& value);
  // The array of a property list; Nil when it holds another kind or none.
  static std::shared_ptr<CFArray> CreateFromPListFile(const std::filesystem::path& file);
  static std::shared_ptr<CFArray> CreateFromPListString(const std::string& bytes);

 protected:
  CFArrayRef array() const { return static_cast<CFArrayRef>(Handle()); }
  // The references of the wrappers that hold one, in order, not retained; NilObjectException for Nil.
  static std::vector<CFTypeRef> GetValuesAsCArray(const std::vector<std::shared_ptr<CFType>>& values);
  // The list when it is an array, else Nil.
  static std::shared_ptr<CFArray> MakeFromPList(const std::shared_ptr<CFPropertyList>& list);
  // The platform's callbacks for arrays of Core Foundation objects, looked up in its bundle.
  static const CFArrayCallBacks* DefaultCallbacks();
};

}  // namespace CoreFoundation
