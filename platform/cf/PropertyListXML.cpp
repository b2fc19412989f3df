/*
 * Corrects the XML that NSPropertyListSerialization writes and compares a tree with what was read
 * back. Once installPropertyListWriter has run, both replaced class methods call the
 * implementation they displaced, kept in a function pointer, and pass XML results through
 * withCharactersAsThemselves. That function joins escaped surrogate pairs and copies every other
 * byte as it is. sameTexts does not depend on the patch: it walks two trees in step and leaves
 * non-text values to sameLeaves.
 */
#include "platform/cf/PropertyListXML.h"

#include "platform/cf/Bridge.h"
#include "platform/objc/MethodReplacement.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace cf {

namespace {

constexpr unsigned long kXMLFormat = 100;

// The unit of an escape \UXXXX at `at`, when there is one.
std::optional<unsigned> escapedUnit(std::string_view text, std::size_t at) {
  // The length test comes first, so the reads below stay in bounds and a caller may ask about the
  // very end of the text.
  if (at + 6 > text.size() || text[at] != '\\' || text[at + 1] != 'U') return std::nullopt;
  unsigned unit = 0;
  for (std::size_t i = at + 2; i < at + 6; ++i) {
    const char c = text[i];
    const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    if (digit < 0) return std::nullopt;
    unit = unit << 4 | static_cast<unsigned>(digit);
  }
  return unit;
}

// Writes the four-byte form only, so the point must be 0x10000 or above, as every joined pair is.
// U+1F600 gives F0 9F 98 80.
void appendUtf8(std::string& out, char32_t point) {
  out += static_cast<char>(0xF0 | point >> 18);
  out += static_cast<char>(0x80 | (point >> 12 & 0x3F));
  out += static_cast<char>(0x80 | (point >> 6 & 0x3F));
  out += static_cast<char>(0x80 | (point & 0x3F));
}

using DataWithPropertyList = id (*)(id, SEL, id, unsigned long, unsigned long, id*);
using DataFromPropertyList = id (*)(id, SEL, id, unsigned long, id*);
DataWithPropertyList platformDataWith = nullptr;
DataFromPropertyList platformDataFrom = nullptr;

// Results in other formats, and nil, go back untouched.
id dataWithPropertyList(id self, SEL s, id list, unsigned long format, unsigned long options, id* error) {
  id written = platformDataWith(self, s, list, format, options, error);
  return format == kXMLFormat && written != nullptr ? withCharactersAsThemselves(written) : written;
}

id dataFromPropertyList(id self, SEL s, id list, unsigned long format, id* error) {
  id written = platformDataFrom(self, s, list, format, error);
  return format == kXMLFormat && written != nullptr ? withCharactersAsThemselves(written) : written;
}

// Keeps the displaced implementation where the replacement looks for it; a null answer leaves the
// pointer as it was.
template <class Function>
void replace(Class owner, const char* name, Function& platform, Function replacement) {
  if (IMP had = objc::replaceClassMethod(owner, name, reinterpret_cast<IMP>(replacement))) platform = reinterpret_cast<Function>(had);
}

bool isString(id value) { return isKind(value, objc::cls<"NSString">()); }

bool sameLeaves(id tree, id read) {
  if (isKind(tree, objc::cls<"NSDate">())) {
    if (!isKind(read, objc::cls<"NSDate">())) return false;
    return std::fabs(objc::send<double, "timeIntervalSinceDate:">(tree, read)) < 1;
  }
  if (isKind(tree, objc::cls<"NSNumber">()) && isKind(read, objc::cls<"NSNumber">())) {
    const double a = objc::send<double, "doubleValue">(tree), b = objc::send<double, "doubleValue">(read);
    // NaN equals nothing, itself included, so two NaNs need their own test. The tolerance is
    // relative: 1/3 read back as 0.333333333333333 is off by about 3e-16, within the 3e-15
    // allowed.
    return a == b || (std::isnan(a) && std::isnan(b)) || std::fabs(a - b) <= 1e-14 * std::fmax(std::fabs(a), std::fabs(b));
  }
  return objc::send<BOOL, "isEqual:">(tree, read) != 0;
}

}  // namespace

void installPropertyListWriter() {
  // The static's initialiser runs once, even with several threads; a second patching would make
  // the replacements call themselves.
  static const bool installed = [] {
    Class serialization = objc::cls<"NSPropertyListSerialization">();
    replace(serialization, "dataWithPropertyList:format:options:error:", platformDataWith, &dataWithPropertyList);
    replace(serialization, "dataFromPropertyList:format:errorDescription:", platformDataFrom, &dataFromPropertyList);
    return true;
  }();
  (void)installed;
}

id withCharactersAsThemselves(id xml) {
  const auto length = objc::send<unsigned long, "length">(xml);
  const std::string_view text(static_cast<const char*>(objc::send<const void*, "bytes">(xml)), length);
  // Without an escape the same object is returned, not a copy.
  if (text.find("\\U") == std::string_view::npos) return xml;
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const auto high = escapedUnit(text, at);
    // The low half is looked for only after a high one. A lone or misordered surrogate fails here
    // and its escape is copied byte by byte.
    const auto low = high && *high >= 0xD800 && *high < 0xDC00 ? escapedUnit(text, at + 6) : std::nullopt;
    if (low && *low >= 0xDC00 && *low < 0xE000) {
      // For \UD83D\UDE00: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The two escapes take 12 bytes
      // of input.
      appendUtf8(out, 0x10000 + ((*high - 0xD800) << 10) + (*low - 0xDC00));
      at += 12;
    } else {
      out += text[at++];
    }
  }
  return objc::send<id, "dataWithBytes:length:">(objc::cls<"NSData">(), static_cast<const void*>(out.data()),
                                                 static_cast<unsigned long>(out.size()));
}

bool sameTexts(id tree, id read) {
  if (isString(tree)) return isString(read) && objc::send<BOOL, "isEqualToString:">(tree, read) != 0;
  if (isKind(tree, objc::cls<"NSArray">())) {
    if (!isKind(read, objc::cls<"NSArray">())) return false;
    const auto count = objc::send<unsigned long, "count">(tree);
    if (objc::send<unsigned long, "count">(read) != count) return false;
    for (unsigned long i = 0; i < count; ++i)
      if (!sameTexts(objc::send<id, "objectAtIndex:">(tree, i), objc::send<id, "objectAtIndex:">(read, i))) return false;
    return true;
  }
  if (isKind(tree, objc::cls<"NSDictionary">())) {
    if (!isKind(read, objc::cls<"NSDictionary">())) return false;
    id keys = objc::send<id, "allKeys">(tree);
    const auto count = objc::send<unsigned long, "count">(keys);
    // With equal counts, finding each key of `tree` in `read` proves that the key sets match.
    if (objc::send<unsigned long, "count">(read) != count) return false;
    for (unsigned long i = 0; i < count; ++i) {
      id key = objc::send<id, "objectAtIndex:">(keys, i);
      id value = objc::send<id, "objectForKey:">(read, key);
      if (value == nullptr || !sameTexts(objc::send<id, "objectForKey:">(tree, key), value)) return false;
    }
    return true;
  }
  return sameLeaves(tree, read);
}

}  // namespace cf
