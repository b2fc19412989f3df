// Mutable strings, edited in place; reading (StringValue, VariantValue, search) is CFString's.
// Edits of an empty wrapper, or of one that holds an immutable string, change nothing.
#pragma once

#include "native/corefoundation/CFString.h"

namespace CoreFoundation {

class CFMutableString : public CFString {
 public:
  using CFString::CFString;
  // A new empty string; capacity 0 means no limit.
  explicit CFMutableString(std::int64_t capacity);
  // A mutable copy of the UTF-8 text.
  explicit CFMutableString(const std::string& text);

  void Append(const std::string& text);
  // Inserts before the UTF-16 position; one outside the string raises OutOfBoundsException.
  void InsertString(CFStringRef inserted, std::int64_t index);
  // "NFD", "NFKD", "NFC" or "NFKC"; any other name changes nothing.
  void NormalizeUnicode(const std::string& form);
  void ToLowercase();
  void ToUppercase();
  // Removes the string from both ends, as often as it stands there.
  void TrimString(CFStringRef trimmed);
  void TrimWhitespace();

  static std::shared_ptr<CFMutableString> CreateFromPListFile(const std::filesystem::path& file);
  static std::shared_ptr<CFMutableString> CreateFromPListString(const std::string& bytes);

 private:
  CFMutableStringRef mutableString() const { return static_cast<CFMutableStringRef>(const_cast<void*>(Handle())); }
};

}  // namespace CoreFoundation
