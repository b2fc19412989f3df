// A native text-editing object (a window's field editor).
#pragma once

#include "native/core/NSObject.h"

namespace Cocoa {

class NSText : public NSObject {
 public:
  using NSObject::NSObject;
};

}  // namespace Cocoa
