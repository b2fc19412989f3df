// A native table header view; the wrapper offers only its creation.
#pragma once

#include "native/core/NSObject.h"

namespace Cocoa {

class NSTableHeaderView : public NSObject {
 public:
  using NSObject::NSObject;
  // A new header view ("init"), owned by the wrapper.
  NSTableHeaderView();
};

}  // namespace Cocoa
