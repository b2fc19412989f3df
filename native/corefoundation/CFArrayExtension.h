// Reading array elements as strings or as wrappers. Each takes the array first; a Nil array raises
// NilObjectException, and the index rules of CFArray::Value apply.
#pragma once

#include "native/corefoundation/CFArray.h"
#include "platform/cf/CFString.h"

#include <string>
#include <vector>

namespace CoreFoundation::CFArrayExtension {

// The string element with one retain that passes to the caller; TypeMismatchException for an
// element of another type.
CFStringRef CFStringRefValue(const CFArray* array, std::int64_t index);
// The element in its most specific immutable wrapper, which retains it.
std::shared_ptr<CFType> CFValue(const CFArray* array, std::int64_t index);
// The texts of all elements in order; TypeMismatchException when one is no string.
std::vector<std::string> StringValues(const CFArray* array);

}  // namespace CoreFoundation::CFArrayExtension
