// Helpers on lists of text.
#pragma once

#include <string>
#include <vector>

namespace ArrayExtensions {

// Whether an element equals `value`, ignoring case.
bool Contains(const std::vector<std::string>& list, const std::string& value);

}  // namespace ArrayExtensions
