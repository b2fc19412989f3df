// Native date components: a span or a date told in calendar units.
#pragma once

#include "native/core/NSObject.h"

namespace Cocoa {

class NSDateComponents : public NSObject {
 public:
  using NSObject::NSObject;
};

}  // namespace Cocoa
