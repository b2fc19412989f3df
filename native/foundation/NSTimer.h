// A native timer. It has no members of its own: it gives timer arguments their type.
#pragma once

#include "native/core/NSObject.h"

namespace Cocoa {

class NSTimer : public NSObject {
 public:
  using NSObject::NSObject;
};

}  // namespace Cocoa
