// The native object of a framework value, in its wrapper.
#pragma once

#include "native/core/NSObject.h"

#include <memory>

namespace Cocoa {

// A text becomes a native string, an integer, Double or Boolean a native number, Nil the null
// object, a date a native date, an array a native array and a dictionary a native dictionary
// (both converted element by element), a MemoryBlock native data, a colour a native colour (in
// the colour wrapper once the graphics wrappers are registered); a wrapper is answered as it is.
// Any other kind of value raises TypeMismatchException.
std::shared_ptr<NSObject> NSObjectFromVariant(const Variant& value);

}  // namespace Cocoa
