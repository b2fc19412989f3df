// Immutable strings, converted to and from the framework's UTF-8 text.
#pragma once

#include "native/corefoundation/CFPropertyList.h"
#include "platform/cf/CFString.h"

#include <string>

namespace CoreFoundation {

class CFArray;

class CFString : public CFPropertyList {
 public:
  CFString(CFTypeRef reference, bool hasOwnership);
  // UTF-8 text up to its first zero byte; the wrapper is empty when the bytes are no UTF-8.
  explicit CFString(const std::string& text);

  // The text as UTF-8; "" for an empty wrapper.
  std::string StringValue() const;
  Variant Event_VariantValue() const override { return StringValue(); }
  // UTF-16 code units.
  std::int64_t Length() const;

  // Case-insensitive ordering (-1, 0, 1); against Nil as the root compares.
  std::int64_t Operator_Compare(const CFString* other) const;
  // Case-insensitive ordering; an empty wrapper is the empty text (0 against "", else -1).
  std::int64_t Operator_Compare(const std::string& text) const;
  // The platform's ordering of the whole string against the other, options unchanged.
  std::int64_t StringCompareWithOptions(CFStringRef other, CFOptionFlags options) const;
  // The first occurrence within the range, (0, 0) standing for the whole string; (0, 0) when there
  // is none. A range outside the string raises OutOfBoundsException.
  CFRange StringFindWithOptions(CFStringRef find, CFOptionFlags options, CFRange range) const;
  // Every occurrence within the range as StringFindWithOptions reads it, as an array of ranges;
  // Nil when there is none.
  std::shared_ptr<CFArray> CreateArrayWithFindResults(CFStringRef find, CFOptionFlags options, CFRange range) const;

  static std::uint64_t ClassID();
  static std::shared_ptr<CFString> CreateFromPListFile(const std::filesystem::path& file);
  static std::shared_ptr<CFString> CreateFromPListString(const std::string& bytes);

 protected:
  CFStringRef string() const { return static_cast<CFStringRef>(Handle()); }
  // The range to search: (0, 0) widened to the whole string, one outside it refused.
  CFRange searchRange(CFRange range) const;
};

}  // namespace CoreFoundation
