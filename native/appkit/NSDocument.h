// A native document, as a window controller holds it.
#pragma once

#include "native/core/NSObject.h"

namespace Cocoa {

class NSDocument : public NSObject {
 public:
  using NSObject::NSObject;
};

}  // namespace Cocoa
