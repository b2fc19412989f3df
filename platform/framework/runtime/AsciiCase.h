// Letter case of ASCII alone, whatever the locale: every other byte, UTF-8's included, stays as it
// is. For names, schemes, tags and keywords that are ASCII by definition.
#pragma once

#include <string>

namespace ascii {

constexpr char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

inline std::string lowered(std::string text) {
  for (char& c : text) c = lower(c);
  return text;
}

}  // namespace ascii
