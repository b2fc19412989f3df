// A native time zone.
#pragma once

#include "native/core/NSObject.h"

namespace Cocoa {

class NSTimeZone : public NSObject {
 public:
  using NSObject::NSObject;
};

}  // namespace Cocoa
