// A Core Graphics shading, axial or radial, whose colours a function gives. The shading keeps its
// function wrapper (and so the function's info block) alive.
#pragma once

#include "native/corefoundation/CFType.h"
#include "native/graphics/CoreGraphics.h"

#include <cstdint>
#include <memory>

namespace CoreGraphics {

class CGColorSpace;
class CGFunction;

class CGShading : public CoreFoundation::CFType {
 public:
  // TypeMismatchException for a reference that is no shading.
  CGShading(CFTypeRef reference, bool hasOwnership);
  // A Nil or empty space or function leaves the shading empty.
  CGShading(const std::shared_ptr<CGColorSpace>& space, CGPoint start, CGPoint end,
            const std::shared_ptr<CGFunction>& function, bool extendStart, bool extendEnd);
  CGShading(const std::shared_ptr<CGColorSpace>& space, CGPoint start, double startRadius, CGPoint end,
            double endRadius, const std::shared_ptr<CGFunction>& function, bool extendStart, bool extendEnd);
  // The platform shading goes before its function.
  ~CGShading() override;

  static std::uint64_t ClassID();
  std::uint64_t Event_ClassID() const override { return ClassID(); }

 private:
  std::shared_ptr<CGFunction> ShadingFunction;
};

}  // namespace CoreGraphics
