// Letter case and classes of ASCII alone, whatever the locale: every other byte, UTF-8's included,
// stays as it is and belongs to no class. For names, schemes, tags, keywords and numbers that are
// ASCII by definition (the C library's own answers follow the user's LC_CTYPE, which GNUstep sets).
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace ascii {

constexpr bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool isLower(char c) { return c >= 'a' && c <= 'z'; }
constexpr bool isLetter(char c) { return isUpper(c) || isLower(c); }
constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool isAlnum(char c) { return isLetter(c) || isDigit(c); }
constexpr bool isHexDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
// Space, tab, line feed, vertical tab, form feed and carriage return.
constexpr bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

constexpr char lower(char c) { return isUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr char upper(char c) { return isLower(c) ? static_cast<char>(c - 'a' + 'A') : c; }

inline std::string lowered(std::string text) {
  for (char& c : text) c = lower(c);
  return text;
}

inline std::string uppered(std::string text) {
  for (char& c : text) c = upper(c);
  return text;
}

// Equal but for the case of ASCII letters.
constexpr bool same(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return lower(x) == lower(y); });
}

// Ordered by bytes with ASCII capitals as small letters.
constexpr bool before(std::string_view a, std::string_view b) {
  return std::ranges::lexicographical_compare(a, b, [](char x, char y) {
    return static_cast<unsigned char>(lower(x)) < static_cast<unsigned char>(lower(y));
  });
}

}  // namespace ascii
