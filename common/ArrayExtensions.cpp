/*
 * Searches the list in order with SameText, stopping at the first match; an empty list gives
 * false.
 */
#include "common/ArrayExtensions.h"

#include "platform/framework/runtime/TextFunctions.h"

#include <algorithm>

namespace ArrayExtensions {

bool Contains(const std::vector<std::string>& list, const std::string& value) {
  return std::ranges::any_of(list, [&](const std::string& element) { return SameText(element, value); });
}

}  // namespace ArrayExtensions
