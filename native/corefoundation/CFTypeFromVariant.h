// Framework values into Core Foundation wrappers, element by element to any depth.
#pragma once

#include "native/corefoundation/CFType.h"

#include <memory>

namespace CoreFoundation {

// Nil gives a CFNull (which holds no reference, so collections leave it out); arrays, integers, doubles, dates, Booleans (the shared wrappers), texts,
// dictionaries, memory blocks and Core Foundation wrappers (the wrapper itself) convert; any other
// value raises TypeMismatchException.
std::shared_ptr<CFType> CFTypeFromVariant(const Variant& value);

}  // namespace CoreFoundation
