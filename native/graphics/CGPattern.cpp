/*
 * Creates a platform pattern through one helper and adopts the result; a null result leaves the
 * wrapper empty.
 */
#include "native/graphics/CGPattern.h"

namespace CoreGraphics {

namespace {

CFTypeRef created(void* info, CGRect bounds, CGAffineTransform matrix, double xStep, double yStep,
                  CGPatternTiling tiling, bool isColored, CGPatternCallbacks callbacks) {
  auto create = CARBON(CGPatternCreate);
  // The callbacks' address is that of a parameter, valid just for this call. The steps are
  // independent of the cell's size: bounds 10 wide with an xStep of 12 leave a gap of 2.
  return create(info, bounds, matrix, xStep, yStep, static_cast<::CGPatternTiling>(tiling), isColored, &callbacks);
}

}  // namespace

CGPattern::CGPattern(CFTypeRef reference, bool hasOwnership) : CFType(reference, hasOwnership, ClassID()) {}

CGPattern::CGPattern(void* info, CGRect bounds, CGAffineTransform matrix, double xStep, double yStep,
                     CGPatternTiling tiling, bool isColored, CGPatternCallbacks callbacks)
    : CFType(created(info, bounds, matrix, xStep, yStep, tiling, isColored, callbacks), true, ClassID()) {}

std::uint64_t CGPattern::ClassID() {
  static const std::uint64_t id = CGPatternGetTypeID();
  return id;
}

}  // namespace CoreGraphics
