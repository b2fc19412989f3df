// The framework's text functions over UTF-8 text. Positions and lengths count characters
// (code points) and start at 1; comparisons ignore letter case (Unicode case folding)
// unless the function says otherwise. Functions ending in B work on bytes, case-sensitively.
#pragma once

#include <cstdint>
#include <concepts>
#include <string>
#include <string_view>
#include <vector>

std::int64_t Len(const std::string& text);
std::int64_t LenB(const std::string& text);
// From character `start` (1-based) on, `length` characters or, when negative, to the end.
std::string Mid(const std::string& text, std::int64_t start, std::int64_t length = -1);
std::string Left(const std::string& text, std::int64_t count);
std::string Right(const std::string& text, std::int64_t count);

// Position of the first `find` at or after character `start`, 0 when there is none; an empty
// `find` is found at `start`.
std::int64_t InStr(std::int64_t start, const std::string& source, const std::string& find);
std::int64_t InStr(const std::string& source, const std::string& find);
// The same with byte positions and a byte-wise comparison.
std::int64_t InStrB(std::int64_t start, const std::string& source, const std::string& find);
std::int64_t InStrB(const std::string& source, const std::string& find);

// The first (Replace) or every (ReplaceAll) occurrence of `find` replaced.
std::string Replace(const std::string& source, const std::string& find, const std::string& with);
std::string ReplaceAll(const std::string& source, const std::string& find, const std::string& with);

// The fields between delimiters; an empty source gives no fields, an empty delimiter splits
// into characters.
std::vector<std::string> Split(const std::string& source, const std::string& delimiter = " ");
std::string Join(const std::vector<std::string>& fields, const std::string& delimiter = " ");
// Field `index` (1-based) of Split(source, delimiter), "" when there is none.
std::string NthField(const std::string& source, const std::string& delimiter, std::int64_t index);

// White space at the ends removed (Unicode white space and the no-break space).
std::string Trim(const std::string& text);
std::string LTrim(const std::string& text);
std::string RTrim(const std::string& text);
std::string Uppercase(const std::string& text);
std::string Lowercase(const std::string& text);

// The leading number of the text: blanks skipped, an optional sign, decimal digits with an
// optional fraction and exponent, or &h / &o / &b followed by hexadecimal, octal or binary
// digits. 0 when the text does not start with a number.
double Val(const std::string& text);
// Val's value with the fraction dropped; UnsupportedFormatException when it lies outside int.
int IntegerVal(const std::string& text);
// A number as text: integers in decimal, a Double in the shortest form that reads back
// exactly ("0.1", "3", "1e+20").
std::string Str(double value);
template <std::integral T>
  requires(!std::same_as<T, bool>)
std::string Str(T value) {
  return std::to_string(value);
}
// A number through a format pattern: "0" a digit always written, "#" a digit written when
// significant, "," grouping by thousands, "." the decimal point, "%" percent (value x 100),
// "\x" the character x literally, any other character as it is; "positive;negative;zero"
// sections. A pattern whose one section holds no "-" shows a minus sign for negative values
// before the first digit; "-" in the pattern shows it only for negative values, "+" shows the
// sign always.
std::string Format(double value, const std::string& pattern);

// The character of a code point; "" for one that is no character.
std::string Chr(std::uint32_t codePoint);

// -1, 0 or 1. Mode 0 compares bytes; mode 1 (the default) compares text without regard to case,
// in the order of the Unicode collation (utf8::Collate): accented letters beside their base letter.
int StrComp(const std::string& a, const std::string& b, int mode = 1);
// Whether StrComp(a, b) is 0: the texts are the same once their case is folded. No collation is
// needed for that, nor any folding beyond ASCII when both are ASCII.
bool SameText(std::string_view a, std::string_view b);
