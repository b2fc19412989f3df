/*
 * Decides whether an object tree can be written as a property list and whether raw data is fit to
 * be read as one. The object checks descend through arrays and dictionaries with one shared loop.
 * The data check looks at the first bytes and passes binary lists and markup to their own
 * validators.
 */
#include "platform/cf/PropertyListCheck.h"

#include "platform/cf/BinaryPropertyListCheck.h"
#include "platform/cf/Bridge.h"

#include <libxml/parser.h>

#include <climits>
#include <cmath>
#include <span>
#include <string_view>

namespace cf {

namespace {

// Stops at the first item that fails; an empty collection passes.
bool allOf(id items, bool (*test)(id)) {
  unsigned long count = objc::send<unsigned long, "count">(items);
  for (unsigned long i = 0; i < count; ++i)
    if (!test(objc::send<id, "objectAtIndex:">(items, i))) return false;
  return true;
}

bool isString(id value) { return isKind(value, objc::cls<"NSString">()); }

// Seconds from 2001-01-01 to 0001-01-01 and to 10000-01-01, UTC.
constexpr double kFirstWritableSecond = -63113904000.0;
constexpr double kEndOfWritableSeconds = 252423993600.0;

// The end is exclusive, so the last second of year 9999 passes and the first of year 10000 does
// not.
bool isWritableDate(id date) {
  const double seconds = objc::send<double, "timeIntervalSinceReferenceDate">(date);
  return seconds >= kFirstWritableSecond && seconds < kEndOfWritableSeconds;
}

}  // namespace

// Keys must be strings, while values may be anything this function accepts, nested to any depth.
bool isPropertyList(id value) {
  if (value == nullptr) return false;
  if (isKind(value, objc::cls<"NSDate">())) return isWritableDate(value);
  for (Class leaf : {objc::cls<"NSString">(), objc::cls<"NSNumber">(), objc::cls<"NSData">()})
    if (isKind(value, leaf)) return true;
  if (isKind(value, objc::cls<"NSArray">())) return allOf(value, isPropertyList);
  if (!isKind(value, objc::cls<"NSDictionary">())) return false;
  return allOf(objc::send<id, "allKeys">(value), isString) &&
         allOf(objc::send<id, "allValues">(value), isPropertyList);
}

bool holdsNotANumber(id value) {
  if (isKind(value, objc::cls<"NSNumber">())) return std::isnan(objc::send<double, "doubleValue">(value));
  // The test is inverted so that allOf, which stops at the first failure, stops at the first NaN.
  auto none = [](id item) { return !holdsNotANumber(item); };
  if (isKind(value, objc::cls<"NSArray">())) return !allOf(value, none);
  if (isKind(value, objc::cls<"NSDictionary">())) return !allOf(objc::send<id, "allValues">(value), none);
  return false;
}

// Text GNUstep reads as XML: well-formed for libxml2 (read without network, DTD or entity
// substitution) and declaring no entities of its own.
bool isSoundXml(std::span<const std::uint8_t> bytes) {
  // xmlReadMemory takes its length as an int, so a larger size would not survive the cast.
  if (bytes.size() > INT_MAX) return false;
  xmlDocPtr document = xmlReadMemory(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()), nullptr,
                                     nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (document == nullptr) return false;
  // Read before the document is freed, since the subset belongs to it.
  const bool entities = document->intSubset != nullptr && document->intSubset->entities != nullptr;
  xmlFreeDoc(document);
  return !entities;
}

bool startsAsMarkup(std::span<const std::uint8_t> bytes) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  // A UTF-8 byte order mark is three bytes long, so the scan starts at 3 after one and at 0
  // otherwise.
  std::size_t at = bytes.size() >= 3 && std::equal(kByteOrderMark.begin(), kByteOrderMark.end(), bytes.begin()) ? 3 : 0;
  // GNUstep skips backspace, tabs, line ends, form feed and space before it looks for "<?".
  while (at < bytes.size() && (bytes[at] == ' ' || (bytes[at] >= '\b' && bytes[at] <= '\r'))) ++at;
  return at < bytes.size() && bytes[at] == '<';
}

bool isReadablePropertyListData(id data) {
  const auto length = objc::send<unsigned long, "length">(data);
  if (length == 0) return true;
  const std::span bytes(static_cast<const std::uint8_t*>(objc::send<const void*, "bytes">(data)), length);
  if (bytes[0] == 0 || bytes[0] == 1) return false;
  constexpr std::string_view kBinary = "bplist";
  const bool binary = length >= kBinary.size() && std::equal(kBinary.begin(), kBinary.end(), bytes.begin());
  if (binary) return isSoundBinaryPropertyList(bytes);
  // Text that does not open with "<" is accepted without an XML check.
  return !startsAsMarkup(bytes) || isSoundXml(bytes);
}

}  // namespace cf
