/*
 * Ties three native class names to the C++ wrapper types that the factory builds for objects of
 * those classes.
 */
#include "native/graphics/GraphicsWrappers.h"

#include "native/core/WrapperFactory.h"
#include "native/graphics/NSColor.h"
#include "native/graphics/NSGraphicsContext.h"
#include "native/graphics/NSImage.h"

namespace Cocoa {

void RegisterGraphicsWrappers() {
  RegisterWrapper<NSColor>("NSColor");
  RegisterWrapper<NSGraphicsContext>("NSGraphicsContext");
  RegisterWrapper<NSImage>("NSImage");
}

}  // namespace Cocoa
