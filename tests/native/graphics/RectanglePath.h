// A path wrapper that holds one rectangle.
#pragma once

#include "native/graphics/CGPath.h"
#include "platform/cg/CGPath.h"

#include <memory>

namespace graphics_test {

inline std::shared_ptr<CoreGraphics::CGPath> rectangle(CGRect rect) {
  CGMutablePathRef path = CGPathCreateMutable();
  CGPathAddRect(path, nullptr, rect);
  return std::make_shared<CoreGraphics::CGPath>(path, true);
}

}  // namespace graphics_test
