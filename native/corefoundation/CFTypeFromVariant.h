// Framework values into Core Foundation wrappers, element by element to any depth.
#pragma once

#include "native/corefoundation/CFType.h"

#include <memory>

namespace CoreFoundation {

// Nil gives a CFNull; arrays, integers, doubles, dates, Booleans (the shared wrappers), texts,
// dictionaries, memory blocks and Core Foundation wrappers (the wrapper itself) convert; any other
// value raises TypeMismatchException.
std::shared_ptr<CFType> CFTypeFromVariant(const Variant& value);

// The reference a collection stores for an element: the platform's null object for Nil and for a
// CFNull; NilObjectException for another wrapper that holds no reference.
CFTypeRef elementReference(const CFType* element);

}  // namespace CoreFoundation
