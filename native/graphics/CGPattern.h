// A Core Graphics pattern: a cell the caller's callback draws, repeated at fixed steps.
#pragma once

#include "native/corefoundation/CFType.h"
#include "native/graphics/CoreGraphics.h"

#include <cstdint>

namespace CoreGraphics {

// The platform's tiling values, unchanged.
using CGPatternTiling = std::int64_t;

class CGPattern : public CoreFoundation::CFType {
 public:
  // TypeMismatchException for a reference that is no pattern.
  CGPattern(CFTypeRef reference, bool hasOwnership);
  // `info` goes to the callbacks; the caller keeps it valid while the pattern lives. The platform
  // copies the callbacks. A pattern the platform refuses (no draw callback, a zero step) is empty.
  CGPattern(void* info, CGRect bounds, CGAffineTransform matrix, double xStep, double yStep, CGPatternTiling tiling,
            bool isColored, CGPatternCallbacks callbacks);

  static std::uint64_t ClassID();
  std::uint64_t Event_ClassID() const override { return ClassID(); }
};

}  // namespace CoreGraphics
