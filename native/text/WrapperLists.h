// Native arrays as lists of wrappers.
#pragma once

#include "native/core/NSObject.h"
#include "native/core/NSRange.h"

#include <memory>
#include <vector>

namespace Cocoa {

// A new wrapper (retaining) of each element, in order, fetched in one message; empty for nil.
template <class Wrapper>
std::vector<std::shared_ptr<Wrapper>> wrappersOf(::id array) {
  const auto count = objc::send<unsigned long, "count">(array);
  std::vector<::id> elements(count);
  if (count > 0)
    objc::send<void, "getObjects:range:">(array, elements.data(), NSMakeRange(0, static_cast<std::int64_t>(count)));
  std::vector<std::shared_ptr<Wrapper>> wrappers;
  for (::id element : elements) wrappers.push_back(std::make_shared<Wrapper>(element, false));
  return wrappers;
}

}  // namespace Cocoa
