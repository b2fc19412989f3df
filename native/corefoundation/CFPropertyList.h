// The wrappers whose values can stand in a property list: arrays, booleans, data, dates,
// dictionaries, numbers and strings with their mutable kinds.
#pragma once

#include "native/corefoundation/CFType.h"
#include "platform/framework/Exceptions.h"

#include <memory>

namespace CoreFoundation {

class CFPropertyList : public CFType {
 protected:
  using CFType::CFType;
};

// The framework's checked cast: Nil stays Nil, another kind raises IllegalCastException.
template <class T>
std::shared_ptr<T> checkedCast(const std::shared_ptr<CFType>& value) {
  if (value == nullptr) return nullptr;
  auto cast = std::dynamic_pointer_cast<T>(value);
  if (cast == nullptr) throw IllegalCastException();
  return cast;
}

}  // namespace CoreFoundation
