// A native port. It has no members of its own: it gives port arguments their type.
#pragma once

#include "native/core/NSObject.h"

namespace Cocoa {

class NSPort : public NSObject {
 public:
  using NSObject::NSObject;
};

}  // namespace Cocoa
