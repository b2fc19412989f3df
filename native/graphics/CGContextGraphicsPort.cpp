#include "native/graphics/CGContextGraphicsPort.h"

#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/gui/Graphics.h"

namespace CoreGraphics {

namespace {

// The graphics' own context: a new one (+1) over its cairo context and height.
CFTypeRef contextOf(Graphics* graphics) {
  if (graphics == nullptr) throw NilObjectException("CGContextGraphicsPort: the graphics object is Nil.");
  return graphics->Handle() == nullptr ? nullptr : cg::contextOn(graphics->Handle(), graphics->Height());
}

}  // namespace

CGContextGraphicsPort::CGContextGraphicsPort(Graphics* graphics) : CGContext(contextOf(graphics), true) {}

}  // namespace CoreGraphics
