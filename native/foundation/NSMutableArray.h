// A native mutable array. Edits change the native object, so every wrapper of it sees them.
#pragma once

#include "native/foundation/NSArray.h"
#include "native/foundation/NSIndexSet.h"

#include <concepts>
#include <filesystem>

namespace Cocoa {

class NSMutableArray : public NSArray {
 public:
  // Only the root's adoption is inherited: the parent's other constructors make immutable objects.
  NSMutableArray(::id reference, bool hasOwnership) : NSArray(reference, hasOwnership) {}
  // An empty array ("init").
  NSMutableArray();
  // "initWithCapacity:".
  explicit NSMutableArray(std::uint32_t capacity);
  // "initWithContentsOfFile:"; an empty path or a file that is no array leaves a wrapper of nil.
  explicit NSMutableArray(const std::filesystem::path& file);
  // "initWithContentsOfURL:"; an absent URL is sent as nil. A URL that is no array leaves a
  // wrapper of nil.
  template <std::same_as<NSURL> U>
  explicit NSMutableArray(const std::shared_ptr<U>& url) : NSMutableArray(URLArgument{url}) {}
  // "initWithArray:" and "initWithArray:copyItems:"; an absent array is sent as nil.
  explicit NSMutableArray(const std::shared_ptr<NSArray>& other);
  NSMutableArray(const std::shared_ptr<NSArray>& other, bool copyItems);
  // The elements in one "initWithObjects:count:"; an empty list leaves a wrapper of nil and an
  // absent element raises NilObjectException, both before anything is made.
  explicit NSMutableArray(const std::vector<std::shared_ptr<NSObject>>& objects);
  // One native string per text; a text that is not UTF-8 raises UnsupportedFormatException.
  explicit NSMutableArray(const std::vector<std::string>& texts);

  static std::shared_ptr<NSMutableArray> Create();
  // An absent array is sent as nil.
  static std::shared_ptr<NSMutableArray> CreateWithArray(const std::shared_ptr<NSArray>& other);
  static std::shared_ptr<NSMutableArray> CreateWithCapacity(std::uint32_t capacity);
  // nullptr, nothing sent, for an empty path or an absent object.
  static std::shared_ptr<NSMutableArray> CreateWithFile(const std::filesystem::path& file);
  static std::shared_ptr<NSMutableArray> CreateWithObject(const std::shared_ptr<NSObject>& object);
  // "arrayWithContentsOfURL:" with a URL wrapper; nullptr, nothing sent, for an absent URL.
  static std::shared_ptr<NSMutableArray> CreateWithURL(const std::shared_ptr<NSObject>& url);
  // nullptr for an empty list; NilObjectException for an absent element.
  static std::shared_ptr<NSMutableArray> CreateWithObjects(const std::vector<std::shared_ptr<NSObject>>& objects);

  // Elements that would go into the array must be present: an absent one raises
  // NilObjectException before anything is sent. Absent arrays, index sets and objects to
  // remove are sent as nil.
  void Append(const std::shared_ptr<NSArray>& objects);
  void Append(const std::shared_ptr<NSObject>& object);
  void Insert(const std::shared_ptr<NSArray>& objects, const std::shared_ptr<NSIndexSet>& indexes);
  void Insert(const std::shared_ptr<NSObject>& object, std::uint32_t index);
  void Remove(NSRange range);
  void Remove(const std::shared_ptr<NSArray>& objects);
  void Remove(const std::shared_ptr<NSIndexSet>& indexes);
  // Every element equal to the object.
  void Remove(const std::shared_ptr<NSObject>& object);
  void Remove(const std::shared_ptr<NSObject>& object, NSRange range);
  void Remove(std::uint32_t index);
  void RemoveAll();
  // Every element that is the very object.
  void RemoveIdentical(const std::shared_ptr<NSObject>& object);
  void RemoveIdentical(const std::shared_ptr<NSObject>& object, NSRange range);
  void RemoveLast();
  void Replace(NSRange range, const std::shared_ptr<NSArray>& objects);
  // The source range picks the elements of `objects` that go in.
  void Replace(NSRange range, const std::shared_ptr<NSArray>& objects, NSRange sourceRange);
  // The whole content becomes the other array's ("setArray:").
  void Replace(const std::shared_ptr<NSArray>& objects);
  void Replace(const std::shared_ptr<NSIndexSet>& indexes, const std::shared_ptr<NSArray>& objects);
  void Replace(std::uint32_t index, const std::shared_ptr<NSObject>& object);

 private:
  explicit NSMutableArray(const URLArgument& url);
  static Class ClassRef();
};

}  // namespace Cocoa
