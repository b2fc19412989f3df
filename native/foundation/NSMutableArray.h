// A native mutable array.
#pragma once

#include "native/foundation/NSArray.h"

namespace Cocoa {

class NSMutableArray : public NSArray {
 public:
  // Only the root's adoption is inherited: the parent's other constructors make immutable objects.
  NSMutableArray(::id reference, bool hasOwnership) : NSArray(reference, hasOwnership) {}
  // An empty array ("init").
  NSMutableArray();
  // "initWithCapacity:".
  explicit NSMutableArray(std::uint64_t capacity);

  static std::shared_ptr<NSMutableArray> CreateWithCapacity(std::uint64_t capacity);

  // "addObject:"; an absent object raises NilObjectException.
  void Append(const std::shared_ptr<NSObject>& object);
  // "insertObject:atIndex:"; an absent object raises NilObjectException.
  void Insert(std::uint64_t index, const std::shared_ptr<NSObject>& object);
  // "removeObjectAtIndex:".
  void Remove(std::uint64_t index);
  // "removeAllObjects".
  void RemoveAll();
};

}  // namespace Cocoa
