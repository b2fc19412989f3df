// The base of every native object that takes part in the responder chain: windows, views and
// the application.
#pragma once

#include "native/core/NSObject.h"

namespace Cocoa {

class NSResponder : public NSObject {
 public:
  using NSObject::NSObject;
};

}  // namespace Cocoa
