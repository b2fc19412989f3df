// Native arrays as the image and drawing wrappers answer them.
#pragma once

#include "native/appkit/Wrapping.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Cocoa {

// A new wrapper (retaining) of each element, in the array's order; empty for nil.
template <class Wrapper>
std::vector<std::shared_ptr<Wrapper>> wrapEach(::id array) {
  std::vector<std::shared_ptr<Wrapper>> wrappers;
  const auto count = objc::send<std::uint64_t, "count">(array);
  for (std::uint64_t i = 0; i < count; ++i)
    wrappers.push_back(wrapAlways<Wrapper>(objc::send<::id, "objectAtIndex:">(array, i)));
  return wrappers;
}

// The texts of an array of strings, in its order; empty for nil.
std::vector<std::string> textsOf(::id array);

}  // namespace Cocoa
