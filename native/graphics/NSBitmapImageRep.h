// A native image representation that keeps its pixels in memory, as a view caches its drawing
// into one.
#pragma once

#include "native/graphics/NSImageRep.h"

namespace Cocoa {

class NSBitmapImageRep : public NSImageRep {
 public:
  using NSImageRep::NSImageRep;
};

}  // namespace Cocoa
