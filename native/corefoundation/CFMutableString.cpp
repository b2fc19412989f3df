/*
 * Wraps a growable platform string and applies edits directly to it. Text arguments are first
 * turned into temporary platform strings, which last for the duration of the call that uses them.
 */
#include "native/corefoundation/CFMutableString.h"

#include <array>

namespace CoreFoundation {

namespace {

// The reference is borrowed from the wrapper and must not be used after the wrapper is gone.
CFStringRef text(const CFString& string) { return static_cast<CFStringRef>(string.Handle()); }

}  // namespace

CFMutableString::CFMutableString(std::int64_t capacity)
    : CFString(CFStringCreateMutable(nullptr, capacity), true) {}

CFMutableString::CFMutableString(const std::string& text)
    : CFString(CFStringCreateMutableCopy(nullptr, 0, CoreFoundation::text(CFString(text))), true) {}

void CFMutableString::Append(const std::string& appended) {
  if (Handle() != nullptr) CFStringAppend(mutableString(), text(CFString(appended)));
}

void CFMutableString::InsertString(CFStringRef inserted, std::int64_t index) {
  if (Handle() == nullptr) return;
  // An index equal to the length is allowed and appends: for "abc", 0 to 3 pass and 4 raises.
  if (index < 0 || index > Length()) throw OutOfBoundsException("CFMutableString: the index lies outside the string.");
  CFStringInsert(mutableString(), index, inserted);
}

void CFMutableString::NormalizeUnicode(const std::string& form) {
  // The order must match the platform's normalization codes, because the position is cast to the
  // code: "NFC" stands at 2, the value of form C.
  static const std::array<std::string, 4> forms{"NFD", "NFKD", "NFC", "NFKC"};
  for (std::size_t i = 0; i < forms.size(); ++i) {
    if (forms[i] == form && Handle() != nullptr) {
      CFStringNormalize(mutableString(), static_cast<CFStringNormalizationForm>(i));
    }
  }
}

void CFMutableString::ToLowercase() {
  // The system locale keeps the case mapping independent of the user's language settings.
  if (Handle() != nullptr) CFStringLowercase(mutableString(), CFLocaleGetSystem());
}

void CFMutableString::ToUppercase() {
  if (Handle() != nullptr) CFStringUppercase(mutableString(), CFLocaleGetSystem());
}

void CFMutableString::TrimString(CFStringRef trimmed) {
  if (Handle() != nullptr) CFStringTrim(mutableString(), trimmed);
}

void CFMutableString::TrimWhitespace() {
  if (Handle() != nullptr) CFStringTrimWhitespace(mutableString());
}

std::shared_ptr<CFMutableString> CFMutableString::CreateFromPListFile(const std::filesystem::path& file) {
  return checkedCast<CFMutableString>(CFType::CreateFromPListFile(file, 2));
}

std::shared_ptr<CFMutableString> CFMutableString::CreateFromPListString(const std::string& bytes) {
  return checkedCast<CFMutableString>(CFType::CreateFromPListString(bytes, 2));
}

}  // namespace CoreFoundation
