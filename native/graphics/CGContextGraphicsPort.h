// A Core Graphics drawing context over the surface of a framework graphics object (with Core
// Graphics' bottom-left origin), for as long as that object lives.
#pragma once

#include "native/graphics/CGContext.h"

class Graphics;

namespace CoreGraphics {

class CGContextGraphicsPort : public CGContext {
 public:
  // NilObjectException for nullptr.
  explicit CGContextGraphicsPort(Graphics* graphics);

 protected:
  CGContextGraphicsPort() = default;
};

}  // namespace CoreGraphics
