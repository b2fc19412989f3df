// A native cell, as controls draw, select and update theirs.
#pragma once

#include "native/core/NSObject.h"

namespace Cocoa {

class NSCell : public NSObject {
 public:
  using NSObject::NSObject;
};

}  // namespace Cocoa
