// Replacing the implementation of a native method, keeping the one it had.
#pragma once

#include <objc/runtime.h>

namespace objc {

// Gives the instance method `name` of `owner` the implementation `replacement`; the implementation it
// had, or nullptr (and nothing replaced) when there is no such class or method.
IMP replaceMethod(Class owner, const char* name, IMP replacement);
// The same for the class method `name` of `owner`.
IMP replaceClassMethod(Class owner, const char* name, IMP replacement);

}  // namespace objc
