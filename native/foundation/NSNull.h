// The platform's one null object. Its value is the wrapper itself.
#pragma once

#include "native/core/NSObject.h"

namespace Cocoa {

class NSNull : public NSObject {
 public:
  using NSObject::NSObject;
  NSNull();
};

}  // namespace Cocoa
