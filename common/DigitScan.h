// Reading fixed-width numbers in dates written by machines, without regular expressions.
#pragma once

#include <cstddef>
#include <string_view>

namespace DigitScan {

// Whether `count` ASCII digits stand at `at`.
bool Digits(std::string_view text, std::size_t at, std::size_t count);
// The number the `count` ASCII digits at `at` write (Digits must hold).
int Number(std::string_view text, std::size_t at, std::size_t count);
// Whether the text starts "YYYY-MM-DD" ("T" | "t" | " ") "HH:MM".
bool StampStart(std::string_view text);

}  // namespace DigitScan
