// A native enumerator over a collection.
#pragma once

#include "native/core/NSObject.h"

#include <memory>

namespace Cocoa {

class NSArray;

class NSEnumerator : public NSObject {
 public:
  using NSObject::NSObject;

  // The next element's reference, not retained; nil at the end.
  ::id NextObject() const;
  // The elements not yet enumerated.
  // The objects not yet enumerated; nullptr for no answer (an enumerator wrapper of nil).
  std::shared_ptr<NSArray> AllObjects() const;
};

}  // namespace Cocoa
