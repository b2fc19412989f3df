// Reaching a native object's instance variable by name, where a class offers no message for it.
#pragma once

#include <objc/runtime.h>

namespace objc {

// The variable `name` of `object`'s class (or a superclass) as a T; nullptr for nil or no such variable.
template <class T>
T* instanceVariable(id object, const char* name) {
  if (object == nullptr) return nullptr;
  Ivar variable = class_getInstanceVariable(object_getClass(object), name);
  if (variable == nullptr) return nullptr;
  return reinterpret_cast<T*>(reinterpret_cast<char*>(object) + ivar_getOffset(variable));
}

}  // namespace objc
