// A pasteboard, as a drag carries it.
#pragma once

#include "native/core/NSObject.h"

namespace Cocoa {

class NSPasteboard : public NSObject {
 public:
  using NSObject::NSObject;
};

}  // namespace Cocoa
