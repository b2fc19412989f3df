// Replacing the implementation of a native method, keeping the one it had.
#pragma once

#include <objc/runtime.h>

namespace objc {

// Gives the instance method `name` of `owner` the implementation `replacement`; the implementation it
// had, or nullptr (and nothing replaced) when there is no such class or method.
IMP replaceMethod(Class owner, const char* name, IMP replacement);
// The same for the class method `name` of `owner`.
IMP replaceClassMethod(Class owner, const char* name, IMP replacement);
// Puts `replacement` with `types` in place of the method `name` that `owner` (a metaclass for a
// class method) answers: its own method's implementation is replaced, an inherited one is overridden
// in `owner`, a missing one added. Gives back the implementation `owner` answered with before, or
// nullptr (nothing put) when there is no such class.
IMP putMethod(Class owner, const char* name, IMP replacement, const char* types);

}  // namespace objc
