// A native formatter of any kind, as controls hand out and take theirs.
#pragma once

#include "native/core/NSObject.h"

namespace Cocoa {

class NSFormatter : public NSObject {
 public:
  using NSObject::NSObject;
};

}  // namespace Cocoa
