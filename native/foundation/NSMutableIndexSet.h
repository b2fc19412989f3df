// A native mutable set of indexes.
#pragma once

#include "native/foundation/NSIndexSet.h"

namespace Cocoa {

class NSMutableIndexSet : public NSIndexSet {
 public:
  // Only the root's adoption is inherited: the parent's other constructors make immutable objects.
  NSMutableIndexSet(::id reference, bool hasOwnership) : NSIndexSet(reference, hasOwnership) {}
  // An empty set ("init").
  NSMutableIndexSet();

  void Add(std::int64_t index);
  void Add(NSRange range);
  void Remove(std::int64_t index);
  void RemoveAll();
};

}  // namespace Cocoa
