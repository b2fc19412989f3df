// A native mutable set of indexes. Edits change the native object, so every wrapper of it sees them.
#pragma once

#include "native/foundation/NSIndexSet.h"

namespace Cocoa {

class NSMutableIndexSet : public NSIndexSet {
 public:
  // Only the root's adoption is inherited: the parent's other constructors make immutable objects.
  NSMutableIndexSet(::id reference, bool hasOwnership) : NSIndexSet(reference, hasOwnership) {}
  // An empty set ("init").
  NSMutableIndexSet();
  // Indexes are passed as they are: -1 arrives as the largest native index.
  explicit NSMutableIndexSet(std::int64_t index);
  explicit NSMutableIndexSet(NSRange range);
  // "initWithIndexSet:"; an absent set is sent as nil.
  explicit NSMutableIndexSet(const std::shared_ptr<NSIndexSet>& other);

  static std::shared_ptr<NSMutableIndexSet> Create();
  static std::shared_ptr<NSMutableIndexSet> CreateWithIndex(std::uint32_t index);
  static std::shared_ptr<NSMutableIndexSet> CreateWithRange(NSRange range);

  void Add(NSRange range);
  void Add(std::int64_t index);
  // Nothing is sent for an absent set (GNUstep crashes on nil).
  void Add(const std::shared_ptr<NSIndexSet>& other);
  void Remove(NSRange range);
  void Remove(std::int64_t index);
  void Remove(const std::shared_ptr<NSIndexSet>& other);
  void RemoveAll();
  // Moves every index from `start` on by `delta` (towards 0 when negative).
  void Shift(std::uint32_t start, std::int64_t delta);

 private:
  static Class ClassRef();
};

}  // namespace Cocoa
