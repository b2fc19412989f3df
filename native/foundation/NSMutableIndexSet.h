// A native mutable set of indexes.
#pragma once

#include "native/foundation/NSIndexSet.h"

namespace Cocoa {

class NSMutableIndexSet : public NSIndexSet {
 public:
  using NSIndexSet::NSIndexSet;
  // An empty set ("init").
  NSMutableIndexSet();

  void Add(std::int64_t index);
  void Add(NSRange range);
  void Remove(std::int64_t index);
  void RemoveAll();
};

}  // namespace Cocoa
