// A rectangle as native messages take and answer it by value.
#pragma once

#include "native/core/NSPoint.h"
#include "native/core/NSSize.h"

namespace Cocoa {

struct NSRect {
  NSPoint origin;
  NSSize size;
};
static_assert(sizeof(NSRect) == 32 && offsetof(NSRect, size) == 16);

}  // namespace Cocoa
