// Val, Str and Format of the text functions.
#include "platform/framework/runtime/TextFunctions.h"

#include "platform/framework/runtime/AsciiCase.h"
#include "platform/framework/runtime/Exceptions.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string_view>

namespace {

// &h, &o or &b followed by digits of that base.
double radixValue(std::string_view text) {
  // A lone "&" has no second character, so kind and base stay 0. Upper and lower case count alike:
  // "&HFF" and "&hff" both give 255.
  const char kind = text.size() > 1 ? ascii::lower(text[1]) : 0;
  const int base = kind == 'h' ? 16 : kind == 'o' ? 8 : kind == 'b' ? 2 : 0;
  std::uint64_t value = 0;
  // This exit must precede from_chars, which needs a base from 2 to 36; for "&" alone, text.data()
  // + 2 would also point past the end.
  if (base == 0) return 0;
  // Parsing stops at the first character that is no digit of the base, and value stays 0 when
  // there is no digit at all: "&o19" gives 1.
  std::from_chars(text.data() + 2, text.data() + text.size(), value, base);
  return static_cast<double>(value);
}

// One section of a Format pattern taken apart. "$#,##0.00" gives the prefix "$", one minimum
// integer digit, two decimals that are both required, and grouping.
struct Section {
  std::string prefix;     // literal text before the first placeholder
  std::string suffix;     // literal text after the last placeholder
  int minimumIntegers = 0;
  // Counts the "0" placeholders after the point; Format drops trailing zeros of the fraction only
  // down to this many.
  int requiredDecimals = 0;
  // Counts "0" and "#" after the point alike: the places the value is rounded to.
  int decimals = 0;
  bool grouping = false;
  bool percent = false;
  bool signShown = false;  // the pattern places the sign itself
};

// How "-" and "+" of a section show: for a positive or a negative value of a one-section pattern,
// or literally in the negative section of its own.
enum class Signs { Positive, Negative, Literal };

// Walks the pattern once through three states: before, inside and after the number. The first
// literal after a placeholder ends the number for good, so later placeholders are plain text: "0
// (0)" has the suffix " (0)".
Section parseSection(std::string_view pattern, Signs signs) {
  Section section;
  bool inNumber = false, afterNumber = false, inFraction = false;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    const bool placeholder = c == '0' || c == '#' || (c == '.' && !afterNumber) || (c == ',' && inNumber);
    if (placeholder && !afterNumber) {
      inNumber = true;
      if (c == '.') inFraction = true;
      else if (c == ',') section.grouping = true;
      else if (inFraction) section.decimals++, section.requiredDecimals += c == '0' ? 1 : 0;
      else if (c == '0') section.minimumIntegers++;
      continue;
    }
    if (inNumber) afterNumber = true;
    std::string literal;
    // An escaped character loses its special effect: "0\%" shows 5 as "5%", while "0%" would
    // multiply it by 100.
    if (c == '\\' && i + 1 < pattern.size()) literal = pattern[++i];
    else if (c == '%') literal = "%", section.percent = true;
    else if ((c == '-' || c == '+') && signs != Signs::Literal)
      literal = signs == Signs::Negative ? "-" : c == '+' ? "+" : "", section.signShown = true;
    else literal = c;
    (afterNumber ? section.suffix : section.prefix) += literal;
  }
  return section;
}

// The magnitude rounded half away from zero to `decimals` places, as integer and fraction digits.
void digitsOf(double magnitude, int decimals, std::string& integers, std::string& fraction) {
  char buffer[400];
  const double scale = std::pow(10.0, decimals);
  // The bound keeps llround within long long, which ends near 9.2e18. NaN and infinity fail the
  // test and take the path below.
  if (magnitude * scale < 1e18) {
    const auto scaled = static_cast<unsigned long long>(std::llround(magnitude * scale));
    // The width of decimals + 1 pads with zeros so that at least one integer digit remains after
    // the split: 0.05 with two decimals is scaled to 5, printed as "005" and cut into "0" and
    // "05".
    std::snprintf(buffer, sizeof buffer, "%0*llu", decimals + 1, scaled);
    const std::string all = buffer;
    integers = all.substr(0, all.size() - static_cast<std::size_t>(decimals));
    fraction = all.substr(all.size() - static_cast<std::size_t>(decimals));
    return;
  }
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, magnitude);
  const std::string all = buffer;
  // With no decimals printf writes no point, so all of the text is integer digits.
  const std::size_t point = all.find('.');
  integers = all.substr(0, point);
  fraction = point == std::string::npos ? std::string() : all.substr(point + 1);
}

// Puts a comma wherever the number of digits still to come is a multiple of three: "1234567" gets
// one before "4" and "2" and becomes "1,234,567". The test i > 0 prevents a leading comma in
// "123".
std::string group(const std::string& integers) {
  std::string out;
  for (std::size_t i = 0; i < integers.size(); ++i) {
    if (i > 0 && (integers.size() - i) % 3 == 0) out += ',';
    out += integers[i];
  }
  return out;
}

}  // namespace

// Reads the longest number at the start of the text and ignores what follows: " 12.5e3abc" gives
// 12500. Text that does not start with a number gives 0 rather than an error.
double Val(const std::string& text) {
  std::size_t i = text.find_first_not_of(" \t");
  if (i == std::string::npos) return 0;
  std::string_view rest(text.data() + i, text.size() - i);
  if (rest.starts_with('&')) return radixValue(rest);
  const bool negative = rest.starts_with('-');
  // The sign is taken off here because from_chars does not accept a leading "+"; a minus is put
  // back at the return.
  if (negative || rest.starts_with('+')) rest.remove_prefix(1);
  std::size_t end = 0, digits = 0;
  for (; end < rest.size() && ascii::isDigit(rest[end]); ++end) ++digits;
  if (end < rest.size() && rest[end] == '.')
    for (++end; end < rest.size() && ascii::isDigit(rest[end]); ++end) ++digits;
  // Digits on either side of the point suffice, so ".5" and "5." pass while "." alone gives 0.
  // Words such as "inf", which from_chars would accept, also end here.
  if (digits == 0) return 0;
  // The exponent is taken in only when a digit follows the "e" and its optional sign; otherwise
  // end stays before it, and "2em" reads as 2.
  if (end < rest.size() && ascii::lower(rest[end]) == 'e') {
    std::size_t exponent = end + 1;
    if (exponent < rest.size() && (rest[exponent] == '+' || rest[exponent] == '-')) ++exponent;
    if (exponent < rest.size() && ascii::isDigit(rest[exponent])) {
      end = exponent;
      while (end < rest.size() && ascii::isDigit(rest[end])) ++end;
    }
  }
  double value = 0;
  std::from_chars(rest.data(), rest.data() + end, value);
  return negative ? -value : value;
}

int IntegerVal(const std::string& text) {
  // The fraction goes before the range check, so "2147483647.9" still fits and gives 2147483647.
  const double value = std::trunc(Val(text));
  if (!(value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()))
    throw UnsupportedFormatException("\"" + text + "\" is not a number of the integer range");
  return static_cast<int>(value);
}

// Without a format or precision, to_chars writes the shortest text that reads back as the same
// double, whatever the locale: 0.1 gives "0.1". Such a text is far shorter than the buffer. Where
// the exponent form is shorter it is used, so 100000 gives "1e+05".
std::string Str(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string Format(double value, const std::string& pattern) {
  std::vector<std::string_view> sections;
  // The loop runs one step past the last character so that the final section is stored too. An
  // escaped ";" does not split, and its backslash stays in the section for parseSection to
  // resolve.
  for (std::size_t start = 0, i = 0; i <= pattern.size(); ++i) {
    if (i < pattern.size() && pattern[i] == '\\') ++i;
    else if (i == pattern.size() || pattern[i] == ';')
      sections.push_back(std::string_view(pattern).substr(start, i - start)), start = i + 1;
  }
  const bool negative = value < 0;
  std::string_view chosen = sections[0];
  Signs signs = negative ? Signs::Negative : Signs::Positive;
  // A negative section of its own writes its signs literally, so that "0.0;(0.0)" shows -2.5 as
  // "(2.5)" with no minus added.
  if (negative && sections.size() > 1) chosen = sections[1], signs = Signs::Literal;
  if (value == 0 && sections.size() > 2) chosen = sections[2];
  const Section section = parseSection(chosen, signs);

  std::string integers, fraction;
  // Percent scaling comes before the rounding, so 0.125 with "0.0%" becomes 12.5 and shows as
  // "12.5%".
  digitsOf(std::fabs(value) * (section.percent ? 100 : 1), section.decimals, integers, fraction);
  while (static_cast<int>(fraction.size()) > section.requiredDecimals && fraction.ends_with('0')) fraction.pop_back();
  // Without a "0" before the point a zero integer part disappears: 0.5 with "#.##" shows as ".5",
  // and 0 with "#" as no digits.
  if (integers == "0" && section.minimumIntegers == 0) integers.clear();
  while (static_cast<int>(integers.size()) < section.minimumIntegers) integers.insert(0, "0");
  // Grouping follows the padding so that added zeros are grouped too: 5 with "0,000" gives
  // "0,005".
  if (section.grouping) integers = group(integers);

  const std::string number = integers + (fraction.empty() ? std::string() : "." + fraction);
  // A value rounded to zero gets no minus: -0.001 with "0.00" shows as "0.00". Otherwise the minus
  // goes before the prefix, so -5 with "$0" gives "-$5".
  const bool minus = signs == Signs::Negative && !section.signShown && number.find_first_of("123456789") != std::string::npos;
  return (minus ? "-" : "") + section.prefix + number + section.suffix;
}
