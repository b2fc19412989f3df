// A native block of styled text: a paragraph's box with its margins, borders, padding and colours.
#pragma once

#include "native/core/NSObject.h"

namespace Cocoa {

class NSTextBlock : public NSObject {
 public:
  using NSObject::NSObject;
};

}  // namespace Cocoa
