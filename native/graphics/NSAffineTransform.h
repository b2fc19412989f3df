// A native affine transform, as fonts and font descriptors answer it.
#pragma once

#include "native/core/NSObject.h"

namespace Cocoa {

class NSAffineTransform : public NSObject {
 public:
  using NSObject::NSObject;
};

}  // namespace Cocoa
