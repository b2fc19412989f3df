// A native immutable array, and its conversions to and from the framework's arrays.
#pragma once

#include "native/core/NSObject.h"
#include "native/core/NSRange.h"
#include "native/foundation/NSEnumerator.h"
#include "native/foundation/URLArgument.h"
#include "platform/framework/runtime/MemoryBlock.h"

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace CoreFoundation {
class CFArray;
}

namespace Cocoa {

class NSArray : public NSObject {
 public:
  using NSObject::NSObject;
  // "initWithObjects:count:"; an empty list or an absent element raises NilObjectException.
  explicit NSArray(const std::vector<std::shared_ptr<NSObject>>& objects);
  // One native string per text, in order.
  explicit NSArray(const std::vector<std::string>& texts);
  // "initWithArray:"; an absent argument raises NilObjectException.
  explicit NSArray(const std::shared_ptr<NSArray>& other);
  // "initWithArray:copyItems:"; an absent argument raises NilObjectException.
  NSArray(const std::shared_ptr<NSArray>& other, bool copyItems);
  // "initWithContentsOfFile:"; a file that is no array leaves a wrapper of nil. An empty path
  // raises NilObjectException.
  explicit NSArray(const std::filesystem::path& file);
  // "initWithContentsOfURL:"; a URL that is no array leaves a wrapper of nil. Nil or a wrapper of
  // nil raises NilObjectException.
  template <std::same_as<NSURL> U>
  explicit NSArray(const std::shared_ptr<U>& url) : NSArray(URLArgument{url}) {}
  // The Core Foundation array itself, with a retain of this wrapper's own; Nil raises
  // NilObjectException.
  explicit NSArray(const std::shared_ptr<CoreFoundation::CFArray>& array);

  static std::shared_ptr<NSArray> Create();
  // nullptr for an empty list, NilObjectException for an absent element.
  static std::shared_ptr<NSArray> CreateWithObjects(const std::vector<std::shared_ptr<NSObject>>& objects);
  // nullptr, nothing sent, for an absent argument.
  static std::shared_ptr<NSArray> CreateWithObject(const std::shared_ptr<NSObject>& object);
  static std::shared_ptr<NSArray> CreateWithArray(const std::shared_ptr<NSArray>& other);
  static std::shared_ptr<NSArray> CreateFromArrayOfStrings(const std::vector<std::string>& texts);
  // "objectsAtIndexes:" sent to `array`; an absent argument raises NilObjectException.
  static std::shared_ptr<NSArray> CreateFromNSArray(const std::shared_ptr<NSArray>& array,
                                                    const std::shared_ptr<NSObject>& indexes);
  // "arrayWithContentsOfURL:" with a URL wrapper; nullptr, nothing sent, for an absent URL.
  static std::shared_ptr<NSArray> CreateWithURL(const std::shared_ptr<NSObject>& url);
  // "arrayWithContentsOfFile:"; nullptr, nothing sent, for an empty path, and for a file that is no array.
  static std::shared_ptr<NSArray> CreateWithFile(const std::filesystem::path& file);
  // A native array of the values of a framework array: texts, numbers, Booleans, dates, Nil and
  // wrappers, arrays and dictionaries nested; other values raise TypeMismatchException. An array
  // of colours or of another kind of element the native side has no form for gives an empty array.
  static std::shared_ptr<NSArray> CreateFromObjectsArray(const Variant& value);

  std::uint64_t Count() const;
  // The element's reference, not retained; nil for a wrapper of nil. An index outside the array
  // raises OutOfBoundsException.
  ::id Value(std::int64_t index) const;
  // The element in its most specific wrapper.
  Variant NSValue(std::int64_t index) const;
  ::id LastValue() const;
  // An absent argument raises NilObjectException.
  bool ContainsObject(const std::shared_ptr<NSObject>& object) const;
  // Low 32 bits of the native index: not found is 4294967295.
  std::uint32_t IndexOf(const std::shared_ptr<NSObject>& object) const;
  std::uint32_t IndexOf(const std::shared_ptr<NSObject>& object, NSRange range) const;
  std::uint32_t IndexOfObjectIdentical(const std::shared_ptr<NSObject>& object) const;
  std::uint32_t IndexOfObjectIdentical(const std::shared_ptr<NSObject>& object, NSRange range) const;
  bool IsEqual(const std::shared_ptr<NSArray>& other) const;
  std::string Join(const std::string& separator) const;
  std::shared_ptr<NSArray> ArrayByAddingObject(const std::shared_ptr<NSObject>& object) const;
  std::shared_ptr<NSArray> ArrayByAddingObjectsFromArray(const std::shared_ptr<NSArray>& other) const;
  std::shared_ptr<NSArray> Subarray(NSRange range) const;
  // "objectsAtIndexes:" with a set of the indexes.
  std::shared_ptr<NSArray> Values(const std::vector<std::uint32_t>& indexes) const;
  // An immutable copy owned by the new wrapper.
  std::shared_ptr<NSArray> Copy() const;
  // A null answer (a wrapper of nil) raises NilObjectException.
  std::shared_ptr<NSEnumerator> Enumerator() const;
  // nullptr for a null answer.
  std::shared_ptr<NSEnumerator> ReverseEnumerator() const;
  // Every element's text; an element that is no native string raises TypeMismatchException.
  std::vector<std::string> StringValues() const;
  // One plain wrapper per element of the range, each retaining its element.
  std::vector<std::shared_ptr<NSObject>> Values(NSRange range) const;
  // The references of the range's elements, 8 bytes each, not retained.
  std::shared_ptr<MemoryBlock> ValuesArray(NSRange range) const;
  // "writeToFile:atomically:"; false, nothing sent, for an empty path.
  bool Write(const std::filesystem::path& file, bool atomically) const;
  // "writeToURL:atomically:" with a URL wrapper.
  bool Write(const std::shared_ptr<NSObject>& url, bool atomically) const;
  // Every element in its most specific wrapper.
  std::vector<std::shared_ptr<NSObject>> Objects() const;
  // Every element's text, with no test of its class: an element that is no native string gives
  // its description.
  explicit operator std::vector<std::string>() const;
  // Values over the whole array: one plain wrapper per element.
  explicit operator std::vector<std::shared_ptr<NSObject>>() const;
  // A framework array of every element's own value.
  Variant VariantValue() const override;
  // A Core Foundation wrapper of this very array, holding a retain of its own; its reference is
  // null for a wrapper of nil.
  std::shared_ptr<CoreFoundation::CFArray> Operator_Convert() const;

 private:
  explicit NSArray(const URLArgument& url);
  static Class ClassRef();
};

}  // namespace Cocoa
