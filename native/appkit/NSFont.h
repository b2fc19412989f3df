// A native font.
#pragma once

#include "native/core/NSObject.h"

namespace Cocoa {

class NSFont : public NSObject {
 public:
  using NSObject::NSObject;
};

}  // namespace Cocoa
