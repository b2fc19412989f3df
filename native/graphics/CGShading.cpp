/*
 * Creates axial and radial shadings from a colour space and a function. Both constructors ask
 * usable twice, once to decide whether to call the platform and once to decide whether to keep the
 * function, so an empty input leaves neither a reference nor a function behind. The function
 * wrapper is held because it owns the info block that the evaluate callback reads while the
 * shading is drawn.
 */
#include "native/graphics/CGShading.h"

#include "native/graphics/CGColorSpace.h"
#include "native/graphics/CGFunction.h"
#include "platform/cg/CGShading.h"

namespace CoreGraphics {

namespace {

// Must hold before either handle is passed on; a wrapper that exists but is empty fails here just
// like a null pointer.
bool usable(const std::shared_ptr<CGColorSpace>& space, const std::shared_ptr<CGFunction>& function) {
  return !IsNil(space) && !IsNil(function);
}

}  // namespace

// A shading wrapped this way has no ShadingFunction, so whoever made the reference must keep the
// function's data alive.
CGShading::CGShading(CFTypeRef reference, bool hasOwnership) : CFType(reference, hasOwnership, ClassID()) {}

CGShading::CGShading(const std::shared_ptr<CGColorSpace>& space, CGPoint start, CGPoint end,
                     const std::shared_ptr<CGFunction>& function, bool extendStart, bool extendEnd)
    : CFType(usable(space, function)
                 ? CARBON(CGShadingCreateAxial)(ReferenceOf<::CGColorSpaceRef>(space), start, end,
                                                ReferenceOf<::CGFunctionRef>(function), extendStart, extendEnd)
                 : nullptr,
             true, ClassID()),
      ShadingFunction(usable(space, function) ? function : nullptr) {}

CGShading::CGShading(const std::shared_ptr<CGColorSpace>& space, CGPoint start, double startRadius, CGPoint end,
                     double endRadius, const std::shared_ptr<CGFunction>& function, bool extendStart,
                     bool extendEnd)
    : CFType(usable(space, function)
                 ? CARBON(CGShadingCreateRadial)(ReferenceOf<::CGColorSpaceRef>(space), start, startRadius, end,
                                                 endRadius, ReferenceOf<::CGFunctionRef>(function), extendStart,
                                                 extendEnd)
                 : nullptr,
             true, ClassID()),
      ShadingFunction(usable(space, function) ? function : nullptr) {}

// ShadingFunction is destroyed before the CFType base, so without this call the function could go
// while the reference is still held.
CGShading::~CGShading() { Release(); }

std::uint64_t CGShading::ClassID() {
  static const std::uint64_t id = CGShadingGetTypeID();
  return id;
}

}  // namespace CoreGraphics
