#include "native/graphics/GraphicsWrappers.h"

#include "native/core/WrapperFactory.h"
#include "native/graphics/NSColor.h"

namespace Cocoa {

void RegisterGraphicsWrappers() { RegisterWrapper<NSColor>("NSColor"); }

}  // namespace Cocoa
