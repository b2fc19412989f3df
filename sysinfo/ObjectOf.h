// The object a variant holds, taken as a class without raising for values of other kinds.
#pragma once

#include "platform/framework/runtime/Variant.h"

#include <memory>

namespace sysinfo {

// nullptr when the value holds no object or an object of another class.
template <class T>
std::shared_ptr<T> objectOf(const Variant& value) {
  const int type = value.Type();
  if (type != Variant::TypeObject && type != Variant::TypeDate) return nullptr;
  return value.As<T>();
}

}  // namespace sysinfo
