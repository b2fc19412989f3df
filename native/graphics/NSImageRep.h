// A native image representation, as images and views hand them out.
#pragma once

#include "native/core/NSObject.h"

namespace Cocoa {

class NSImageRep : public NSObject {
 public:
  using NSObject::NSObject;
};

}  // namespace Cocoa
