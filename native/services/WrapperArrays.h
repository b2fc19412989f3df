// A native array's elements, each in a new wrapper of one class that retains it.
#pragma once

#include "native/foundation/NSArray.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Cocoa {

// Empty, never nullptr, for a nil array; in the native order otherwise.
template <class Element>
std::vector<std::shared_ptr<Element>> WrappersOf(::id array) {
  std::vector<std::shared_ptr<Element>> elements;
  if (array == nullptr) return elements;
  const NSArray list(array, false);
  const auto count = static_cast<std::int64_t>(list.Count());
  for (std::int64_t i = 0; i < count; ++i) elements.push_back(std::make_shared<Element>(list.Value(i), false));
  return elements;
}

}  // namespace Cocoa
