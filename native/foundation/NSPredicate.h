// A native predicate. It has no members of its own: it gives predicate arguments their type.
#pragma once

#include "native/core/NSObject.h"

namespace Cocoa {

class NSPredicate : public NSObject {
 public:
  using NSObject::NSObject;
};

}  // namespace Cocoa
