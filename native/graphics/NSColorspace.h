// A native colour space, as colours take and answer it.
#pragma once

#include "native/core/NSObject.h"

namespace Cocoa {

class NSColorspace : public NSObject {
 public:
  using NSObject::NSObject;
};

}  // namespace Cocoa
