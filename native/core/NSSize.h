// A size as native messages take and answer it by value.
#pragma once

#include <cstddef>

namespace Cocoa {

struct NSSize {
  double width = 0;
  double height = 0;
};
static_assert(sizeof(NSSize) == 16 && offsetof(NSSize, height) == 8);

inline NSSize NSMakeSize(double width, double height) { return NSSize{width, height}; }

}  // namespace Cocoa
