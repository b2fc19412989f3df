// A native Core Image image, only held and passed on (this platform has no Core Image).
#pragma once

#include "native/core/NSObject.h"

namespace Cocoa {

class CIImage : public NSObject {
 public:
  using NSObject::NSObject;
};

}  // namespace Cocoa
