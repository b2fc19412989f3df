/*
 * Tests and reads runs of ASCII digits at fixed offsets; Number checks neither bounds nor
 * characters, so Digits must have accepted the same range first.
 */
#include "common/DigitScan.h"

#include "platform/framework/runtime/AsciiCase.h"

namespace DigitScan {

bool Digits(std::string_view text, std::size_t at, std::size_t count) {
  // Comparing the remaining length, not at + count, keeps a huge count from overflowing.
  if (at > text.size() || text.size() - at < count) return false;
  for (std::size_t index = at; index < at + count; ++index)
    if (!ascii::isDigit(text[index])) return false;
  return true;
}

int Number(std::string_view text, std::size_t at, std::size_t count) {
  int value = 0;
  for (std::size_t index = at; index < at + count; ++index) value = value * 10 + (text[index] - '0');
  return value;
}

bool StampStart(std::string_view text) {
  // The length test precedes the separators, so text[13] is never read past the end.
  return Digits(text, 0, 4) && text.size() >= 16 && text[4] == '-' && Digits(text, 5, 2) && text[7] == '-' &&
         Digits(text, 8, 2) && (text[10] == 'T' || text[10] == 't' || text[10] == ' ') && Digits(text, 11, 2) &&
         text[13] == ':' && Digits(text, 14, 2);
}

}  // namespace DigitScan
