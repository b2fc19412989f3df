// Work done as native objects go: a class's dealloc is wrapped, once, to run hooks before it.
#pragma once

#include <objc/runtime.h>

namespace objc {

using DeallocationHook = void (*)(id object);

// Runs `hook` with each instance of `owner` or of a subclass as the dealloc of `owner` begins (for
// the root class: once nothing but the freeing is left), before that dealloc; hooks of one class run
// in the order they were added, each guarded. Throws std::invalid_argument for nil and
// std::length_error past the classes that can be hooked.
void beforeDealloc(Class owner, DeallocationHook hook);

}  // namespace objc
