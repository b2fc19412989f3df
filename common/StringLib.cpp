/*
 * Thin, stateless text helpers over the framework's digest, number and replace functions.
 */
#include "common/StringLib.h"

#include "platform/framework/runtime/Crypto.h"
#include "platform/framework/runtime/EncodingFunctions.h"
#include "platform/framework/runtime/TextFunctions.h"

#include <cmath>
#include <limits>

namespace StringLib {

std::string StringMD5(const std::string& text) { return EncodeHex(MD5(text)); }

std::int64_t IntegerValue(const std::string& text) {
  double value = std::trunc(Val(text));
  if (std::isnan(value)) return 0;
  // As a double this literal rounds up to 2^63, one past the largest int64, so values the cast
  // below could not hold are clamped first.
  constexpr double kLimit = 9223372036854775807.0;
  if (value >= kLimit) return std::numeric_limits<std::int64_t>::max();
  if (value <= -kLimit) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(value);
}

std::string RemoveAll(const std::string& text, const std::string& part) { return ReplaceAll(text, part, ""); }

}  // namespace StringLib
