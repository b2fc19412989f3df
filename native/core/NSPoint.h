// A point as native messages take and answer it by value.
#pragma once

#include <cstddef>

namespace Cocoa {

struct NSPoint {
  double x = 0;
  double y = 0;
};
static_assert(sizeof(NSPoint) == 16 && offsetof(NSPoint, y) == 8);

}  // namespace Cocoa
