/*
 * Wraps platform strings for reading, comparing and searching, with UTF-8 text going in and out.
 * Both search methods pass their range through searchRange, but test for an empty wrapper first,
 * so that such a wrapper gives no match rather than a range error.
 */
#include "native/corefoundation/CFString.h"

#include "native/corefoundation/CFArray.h"
#include "platform/cf/CFString.h"
#include "platform/objc/Strings.h"

#include <algorithm>

namespace CoreFoundation {

CFString::CFString(CFTypeRef reference, bool hasOwnership) : CFPropertyList(reference, hasOwnership, ClassID()) {}

CFString::CFString(const std::string& text)
    : CFString(CFStringCreateWithCString(nullptr, text.c_str(), kCFStringEncodingUTF8), true) {}

std::string CFString::StringValue() const {
  // The native strings' own conversion (a lone surrogate becomes U+FFFD), up to the first U+0000.
  std::string text = objc::text(static_cast<id>(const_cast<void*>(Handle())));
  // Without a zero, find gives the largest size_t and min turns that into the full size. For the
  // four bytes a, b, zero, c it gives 2, and the text becomes "ab".
  text.resize(std::min(text.find('\0'), text.size()));
  return text;
}

std::int64_t CFString::Length() const { return string() == nullptr ? 0 : CFStringGetLength(string()); }

std::int64_t CFString::Operator_Compare(const CFString* other) const {
  if (other == nullptr || other->string() == nullptr || string() == nullptr) return CFType::Operator_Compare(other);
  return CFStringCompare(string(), other->string(), kCFCompareCaseInsensitive);
}

std::int64_t CFString::Operator_Compare(const std::string& text) const {
  if (string() == nullptr) return text.empty() ? 0 : -1;
  // Text that is not UTF-8 makes an empty wrapper here, and the other overload then compares the
  // references instead.
  CFString other(text);
  return Operator_Compare(&other);
}

std::int64_t CFString::StringCompareWithOptions(CFStringRef other, CFOptionFlags options) const {
  return CFStringCompareWithOptions(string(), other, CFRange{0, Length()}, options);
}

CFRange CFString::searchRange(CFRange range) const {
  const CFIndex length = Length();
  if (range.location == 0 && range.length == 0) return CFRangeMake(0, length);
  // Written as a subtraction because location + length could overflow; both are known to be
  // non-negative by then. With length 5, (3, 2) passes since 3 > 3 is false, (4, 2) is refused
  // since 4 > 3, and (5, 0) passes as an empty range.
  if (range.location < 0 || range.length < 0 || range.location > length - range.length) {
    throw OutOfBoundsException("CFString: the range lies outside the string.");
  }
  return range;
}

CFRange CFString::StringFindWithOptions(CFStringRef find, CFOptionFlags options, CFRange range) const {
  CFRange found{0, 0};
  if (string() == nullptr || !CFStringFindWithOptions(string(), find, searchRange(range), options, &found)) {
    return CFRangeMake(0, 0);
  }
  return found;
}

std::shared_ptr<CFArray> CFString::CreateArrayWithFindResults(CFStringRef find, CFOptionFlags options,
                                                              CFRange range) const {
  if (string() == nullptr) return nullptr;
  CFArrayRef found = CFStringCreateArrayWithFindResults(nullptr, string(), find, searchRange(range), options);
  // Wrapping the null would give the caller an empty array wrapper instead of Nil.
  if (found == nullptr) return nullptr;
  return std::make_shared<CFArray>(found, true);
}

std::uint64_t CFString::ClassID() {
  static const std::uint64_t id = CFStringGetTypeID();
  return id;
}

std::shared_ptr<CFString> CFString::CreateFromPListFile(const std::filesystem::path& file) {
  return checkedCast<CFString>(CFType::CreateFromPListFile(file, 0));
}

std::shared_ptr<CFString> CFString::CreateFromPListString(const std::string& bytes) {
  return checkedCast<CFString>(CFType::CreateFromPListString(bytes, 0));
}

}  // namespace CoreFoundation
