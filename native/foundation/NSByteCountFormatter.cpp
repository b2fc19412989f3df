/*
 * Turns a signed byte count into display text in one pass. The count is divided by 1000 or 1024
 * until it fits a unit, then printed with the digits that unit allows.
 */
#include "native/foundation/NSByteCountFormatter.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace Cocoa::NSByteCountFormatter {

namespace {

// The count in `unit` with `digits` fraction digits at most, trailing zeros dropped.
std::string number(double value, int digits) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", digits, value);
  std::string shown = text;
  // Only a text with a point is trimmed: "1.50" becomes "1.5" and "2.00" becomes "2", while "500"
  // keeps its zeros.
  if (shown.find('.') != std::string::npos) {
    while (shown.back() == '0') shown.pop_back();
    if (shown.back() == '.') shown.pop_back();
  }
  return shown;
}

std::string text(std::int64_t byteCount, CountStyle style) {
  if (byteCount == 0) return "Zero KB";
  const double base = (style == Memory || style == Binary) ? 1024.0 : 1000.0;
  const std::string sign = byteCount < 0 ? "-" : "";
  const double magnitude = std::fabs(static_cast<double>(byteCount));
  if (magnitude < base) return sign + number(magnitude, 0) + (magnitude == 1 ? " byte" : " bytes");
  static const char* const units[] = {"KB", "MB", "GB", "TB", "PB", "EB"};
  std::size_t unit = 0;
  double value = magnitude / base;
  for (;;) {
    const int digits = unit == 0 ? 0 : (unit == 1 ? 1 : 2);
    const double scale = std::pow(10.0, digits);
    // Tests the value as it will be shown: 999,999 bytes would print as "1000 KB", so the loop
    // goes on to 0.999999 and prints "1 MB".
    const bool roundsUp = std::round(value * scale) / scale >= base;
    if ((value < base && !roundsUp) || unit + 1 == std::size(units)) return sign + number(value, digits) + " " + units[unit];
    value /= base;
    ++unit;
  }
}

}  // namespace

std::shared_ptr<NSString> ByteCountWithStyle(std::int64_t byteCount, CountStyle style) {
  return std::make_shared<NSString>(text(byteCount, style));
}

}  // namespace Cocoa::NSByteCountFormatter
