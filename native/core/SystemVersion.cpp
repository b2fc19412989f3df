/*
 * Expresses system versions as major * 10000 + minor * 100 + patch, so 10.9.5 is 100905.
 * SystemVersionAsInt asks NSProcessInfo, falls back on Gestalt and keeps the answer, which the
 * release tests and AssertOSVersion then compare. VersionAsInteger brings a dotted text into the
 * same form, so that its result can be compared with the system's.
 */
#include "native/core/SystemVersion.h"

#include "native/core/BadSystemException.h"
#include "native/core/ClassNames.h"
#include "platform/carbon/Gestalt.h"
#include "platform/carbon/SystemDescription.h"
#include "platform/objc/Message.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <vector>

namespace Carbon {

namespace {

// The native method answers this struct by value, so it must keep the layout of
// NSOperatingSystemVersion: three 64-bit integers in this order.
struct OSVersion {
  std::int64_t major = 0, minor = 0, patch = 0;
};

OSVersion processInfoVersion() {
  ::id info = objc::send<::id, "processInfo">(Cocoa::NSClassFromString("NSProcessInfo"));
  // The zero version returned here makes SystemVersionAsInt turn to Gestalt.
  if (!objc::responds(info, objc::sel<"operatingSystemVersion">())) return {};
  return objc::send<OSVersion, "operatingSystemVersion">(info);
}

std::int64_t gestaltValue(std::uint32_t selector) {
  // Starts at 0, so a call that writes nothing counts as 0.
  std::int32_t value = 0;
  Gestalt(selector, &value);
  return value;
}

// The framework's Val: the leading decimal number of the text, 0 when there is none.
double leadingNumber(const std::string& text) {
  const char* begin = text.c_str();
  while (*begin == ' ') ++begin;
  double value = 0;
  // std::from_chars accepts a minus sign but no plus sign, so a plus is stepped over first.
  if (*begin == '+') ++begin;
  // Reads up to the first character that does not fit, whatever the locale: "10b2" gives 10.
  // Without a number the value stays 0. The text "inf" or "nan" is accepted too, hence the test
  // for a finite value below.
  std::from_chars(begin, text.c_str() + text.size(), value, std::chars_format::general);
  return std::isfinite(value) ? value : 0;
}

// Toward zero; 0 for a value no version integer can have.
std::int64_t truncated(double value) {
  // Just under 2 to the power 53, so whole numbers within it are exact in a double and the cast
  // cannot overflow. NaN fails the comparison and gives 0.
  constexpr double limit = 9.0e15;
  return std::fabs(value) < limit ? static_cast<std::int64_t>(std::trunc(value)) : 0;
}

}  // namespace

std::int64_t SystemVersionAsInt() {
  static std::int64_t cached = 0;
  // 0 stands for not yet known, so a lookup that ended in 0 is repeated at the next call.
  if (cached != 0) return cached;
  OSVersion version = processInfoVersion();
  if (version.major <= 0)
    version = {gestaltValue(gestaltSystemVersionMajor), gestaltValue(gestaltSystemVersionMinor),
               gestaltValue(gestaltSystemVersionBugFix)};
  cached = version.major * 10000 + version.minor * 100 + version.patch;
  return cached;
}

std::string SystemVersionAsString() {
  static const std::string description = SystemDescription();
  return description;
}

std::int64_t VersionAsInteger(const std::string& version) {
  if (version.empty()) return 0;
  std::vector<std::string> parts;
  std::istringstream stream(version);
  for (std::string part; std::getline(stream, part, '.');) parts.push_back(part);
  // getline yields no empty part after a closing dot, so one is added; it counts as 0.
  if (version.back() == '.') parts.emplace_back();
  // A text that is not empty has at least one part, so parts[0] exists. "10.4.11" grows from
  // 100000 to 100400 to 100411, and parts after the third are ignored. Nothing limits a part to
  // two digits: "10.100" gives 110000, the same as "11".
  std::int64_t result = truncated(leadingNumber(parts[0]) * 10000);
  if (parts.size() > 1) result = truncated(leadingNumber(parts[1]) * 100 + static_cast<double>(result));
  if (parts.size() > 2) result = truncated(leadingNumber(parts[2]) + static_cast<double>(result));
  return result;
}

// Each test holds for its release and every later one, the bound being the highest number of the
// release before: 10.2.99 is 100299. IsLion is therefore also true on 10.8.
bool IsPanther() { return SystemVersionAsInt() > 100299; }
bool IsTiger() { return SystemVersionAsInt() > 100399; }
bool IsLeopard() { return SystemVersionAsInt() > 100499; }
bool IsSnowLeopard() { return SystemVersionAsInt() > 100599; }
bool IsLion() { return SystemVersionAsInt() > 100699; }
bool IsMountainLion() { return SystemVersionAsInt() > 100799; }
bool IsMavericks() { return SystemVersionAsInt() > 100899; }
bool IsYosemite() { return SystemVersionAsInt() > 100999; }
bool IsElCapitan() { return SystemVersionAsInt() > 101099; }

}  // namespace Carbon

namespace AssertionModule {

void AssertOSVersion(std::int64_t minimum, std::int64_t maximum, const std::string& message) {
  const std::int64_t version = Carbon::SystemVersionAsInt();
  // Both bounds are inclusive, and one of 0 or less is not applied: minimum 100900 with maximum 0
  // accepts 10.9.0 and everything after it.
  if ((minimum > 0 && version < minimum) || (maximum > 0 && version > maximum))
    throw BadSystemException(message.empty()
                                 ? "The application has called a 'durirezu' method which is not compatible with your OS version."
                                 : message);
}

}  // namespace AssertionModule
