// A native drawer of a window.
#pragma once

#include "native/appkit/NSResponder.h"

namespace Cocoa {

class NSDrawer : public NSResponder {
 public:
  using NSResponder::NSResponder;
};

}  // namespace Cocoa
