// A graphics context, as windows and views answer it.
#pragma once

#include "native/core/NSObject.h"

namespace Cocoa {

class NSGraphicsContext : public NSObject {
 public:
  using NSObject::NSObject;
};

}  // namespace Cocoa
