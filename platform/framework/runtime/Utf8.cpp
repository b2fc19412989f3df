/*
 * Decoding, validation and trimming share one strict sequence reader, decodeAt, which reports both
 * validity and the bytes to step over. Encoding goes through Append, which replaces values that
 * are no characters, so its output is valid UTF-8. Folding combines the C library's lower case
 * with ICU's case folding, and Collate orders texts with an ICU collator. The locale and the
 * collators are opened on first use and then kept.
 */
#include "platform/framework/runtime/Utf8.h"

#include "platform/framework/runtime/AsciiCase.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <clocale>
#include <cwctype>
#include <locale.h>
#include <memory>
#include <unicode/ucol.h>
#include <unicode/uchar.h>

namespace utf8 {
namespace {

// A locale object of its own keeps case mapping independent of the locale the process has set.
// Where C.UTF-8 cannot be opened, "C" takes its place.
locale_t unicodeLocale() {
  static const locale_t locale = [] {
    locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    return unicode ? unicode : newlocale(LC_CTYPE_MASK, "C", static_cast<locale_t>(0));
  }();
  return locale;
}

// Length of the sequence a lead byte starts and the smallest value it may encode; 0 for a byte
// that cannot start one.
int sequenceLength(unsigned char lead, char32_t& minimum) {
  if (lead < 0x80) return minimum = 0, 1;
  // 0xC0 and 0xC1 could only start overlong forms, and bytes from 0xF5 on would lead past
  // U+10FFFF, so neither range is accepted.
  if (lead >= 0xC2 && lead < 0xE0) return minimum = 0x80, 2;
  if (lead >= 0xE0 && lead < 0xF0) return minimum = 0x800, 3;
  if (lead >= 0xF0 && lead < 0xF5) return minimum = 0x10000, 4;
  return 0;
}

// The code point of the sequence at `i` into `value`; false for an invalid one. `taken` is the
// number of bytes it spans.
bool decodeAt(std::string_view text, std::size_t i, char32_t& value, int& taken) {
  const auto lead = static_cast<unsigned char>(text[i]);
  char32_t minimum = 0;
  const int length = sequenceLength(lead, minimum);
  // The shift leaves just the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for two, three or
  // four bytes. C3 A9 starts as 3 and becomes 3 << 6 | 0x29 = 0xE9, "é".
  value = length == 1 ? lead : lead & (0x7F >> length);
  taken = 1;
  if (length == 0) return false;
  for (; taken < length; ++taken) {
    // The byte that breaks a sequence is not counted in `taken`, so it is read again as a start:
    // E2 82 41 yields one replacement and then "A".
    if (i + taken >= text.size() || (static_cast<unsigned char>(text[i + taken]) & 0xC0) != 0x80) return false;
    value = (value << 6) | (static_cast<unsigned char>(text[i + taken]) & 0x3F);
  }
  // The minimum rejects overlong forms: E0 80 80 has the right shape but gives 0, below 0x800.
  return value >= minimum && value <= 0x10FFFF && (value < 0xD800 || value >= 0xE000);
}

}  // namespace

bool Decode(std::string_view text, std::u32string& out, bool lenient) {
  out.clear();
  // A code point takes at least one byte, so this is enough for the whole text.
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    char32_t value = 0;
    int taken = 0;
    if (!decodeAt(text, i, value, taken)) {
      if (!lenient) return false;
      value = Replacement;
    }
    out.push_back(value);
    // `taken` is at least 1 even for a bad lead byte, so the loop moves on.
    i += static_cast<std::size_t>(taken);
  }
  return true;
}

bool IsValid(std::string_view text) {
  // Every step skips whole characters, so `i` stands at the start of one. A word is pure ASCII
  // when no byte has its top bit set, and memcpy reads it at any alignment.
  for (std::size_t i = 0; i < text.size();) {
    // Thirty-two ASCII bytes at a time, then eight.
    if (std::uint64_t words[4]; i + 32 <= text.size() && (std::memcpy(words, text.data() + i, 32),
                                                          ((words[0] | words[1] | words[2] | words[3]) & 0x8080808080808080u) == 0)) {
      i += 32;
      continue;
    }
    if (std::uint64_t word; i + 8 <= text.size() && (std::memcpy(&word, text.data() + i, 8), (word & 0x8080808080808080u) == 0)) {
      i += 8;
      continue;
    }
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      ++i;
      continue;
    }
    char32_t value = 0;
    int taken = 0;
    if (!decodeAt(text, i, value, taken)) return false;
    i += static_cast<std::size_t>(taken);
  }
  return true;
}

std::u32string Decode(std::string_view text) {
  std::u32string out;
  Decode(text, out, true);
  return out;
}

void Append(std::string& out, char32_t c) {
  if (c > 0x10FFFF || (c >= 0xD800 && c < 0xE000)) c = Replacement;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // Six bits go into each continuation byte, the rest into the lead: U+20AC becomes E2 82 AC.
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string Encode(std::u32string_view codePoints) {
  std::string out;
  out.reserve(codePoints.size());
  for (char32_t c : codePoints) Append(out, c);
  return out;
}

char32_t Lower(char32_t c) { return static_cast<char32_t>(towlower_l(static_cast<wint_t>(c), unicodeLocale())); }
char32_t Upper(char32_t c) { return static_cast<char32_t>(towupper_l(static_cast<wint_t>(c), unicodeLocale())); }
// iswspace leaves out the no-break space, so it is added here.
bool IsSpace(char32_t c) { return iswspace_l(static_cast<wint_t>(c), unicodeLocale()) || c == 0xA0; }

std::string_view TrimSpaces(std::string_view text) {
  const auto pointAt = [&](std::size_t at, int& taken) {
    char32_t value = 0;
    // The result can be ignored because the caller passes valid text.
    decodeAt(text, at, value, taken);
    return value;
  };
  std::size_t start = 0;
  // The condition sets `taken` before the step uses it.
  for (int taken = 0; start < text.size() && IsSpace(pointAt(start, taken));) start += static_cast<std::size_t>(taken);
  std::size_t end = text.size();
  while (end > start) {
    // Walks back from the last byte to the lead byte of its character. The view returned points
    // into the caller's text and must not outlive it.
    std::size_t at = end - 1;
    while (at > start && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
    int taken = 0;
    if (!IsSpace(pointAt(at, taken))) break;
    end = at;
  }
  return text.substr(start, end - start);
}

std::u32string Fold(std::string_view text) {
  std::u32string folded = Decode(text);
  // Lower case first: folding alone keeps "İ" apart from "i".
  for (char32_t& c : folded) c = static_cast<char32_t>(u_foldCase(static_cast<UChar32>(Lower(c)), U_FOLD_CASE_DEFAULT));
  return folded;
}

void FoldText(std::string& text) {
  // One pass for ASCII; a text past its ASCII start is folded whole (the capitals already made
  // small fold the same).
  for (char& c : text) {
    // Assigning to `text` invalidates the loop's iterators, so the function must return at once.
    if (static_cast<unsigned char>(c) >= 0x80) {
      text = Encode(Fold(text));
      return;
    }
    c = ascii::lower(c);
  }
}

std::string FoldedText(std::string_view text) {
  std::string folded(text);
  FoldText(folded);
  return folded;
}

int Collate(std::string_view a, std::string_view b) {
  struct Close {
    void operator()(UCollator* collator) const { ucol_close(collator); }
  };
  // One collator for each thread, so no two threads share one. It stays null when opening fails,
  // and texts are then ordered by bytes alone.
  thread_local const std::unique_ptr<UCollator, Close> root = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UCollator, Close> opened(ucol_open("", &status));
    return U_SUCCESS(status) ? std::move(opened) : nullptr;
  }();
  UErrorCode status = U_ZERO_ERROR;
  const UCollationResult order =
      root ? ucol_strcollUTF8(root.get(), a.data(), static_cast<int32_t>(a.size()), b.data(),
                              static_cast<int32_t>(b.size()), &status)
           : UCOL_EQUAL;
  if (root && U_SUCCESS(status) && order != UCOL_EQUAL) return order == UCOL_LESS ? -1 : 1;
  // Byte order equals code point order in UTF-8, so this settles ties in the collation and also
  // serves when it fails.
  return (a > b) - (a < b);
}

}  // namespace utf8
