/*
 * Tests texts with the framework's own text functions, which settle how case and characters count,
 * and turns byte counts into short texts by way of a table of units.
 */
#include "native/core/StringExtension.h"

#include "platform/framework/runtime/TextFunctions.h"

#include <cmath>
#include <iterator>

namespace StringExtension {

// InStr counts positions from 1, so 0 means the part was not found.
bool Contains(const std::string& text, const std::string& part) { return InStr(text, part) > 0; }

bool StartsWith(const std::string& text, const std::string& prefix) {
  return StrComp(Left(text, Len(prefix)), prefix) == 0;
}

bool EndsWith(const std::string& text, const std::string& suffix) {
  return StrComp(Right(text, Len(suffix)), suffix) == 0;
}

std::string FormatSize(std::uint64_t bytes, bool binary) {
  if (bytes == 0) return "Zero KB";
  const double base = binary ? 1024.0 : 1000.0;
  if (static_cast<double>(bytes) < base) return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
  struct Unit {
    const char* text;
    const char* pattern;
  };
  static const Unit units[] = {{" KB", "-#"},     {" MB", "-#.0"},  {" GB", "-#.00"},
                               {" TB", "-#.00"}, {" PB", "-#.00"}, {" EB", "-#.00"}};
  std::size_t unit = 0;
  double quotient = static_cast<double>(bytes) / base;
  // The rounded quotient decides, so 999600 bytes in base 1000 are not shown as 1000 KB: 999.6
  // rounds to 1000, and the next step gives 1.0 MB. The loop ends at EB whatever the size.
  for (; unit + 1 < std::size(units) && std::round(quotient) >= base; ++unit) quotient /= base;
  return Format(quotient, units[unit].pattern) + units[unit].text;
}

}  // namespace StringExtension
