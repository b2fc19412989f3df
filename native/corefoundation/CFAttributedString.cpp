/*
 * Wraps Core Foundation's attributed strings so that C++ code can build one from a text and an
 * optional dictionary, then read back its length and plain text. The text constructor creates the
 * platform object and hands it on as owned to the reference constructor, which passes the expected
 * type ID to CFType.
 */
#include "native/corefoundation/CFAttributedString.h"

#include "native/corefoundation/CFDictionary.h"
#include "native/corefoundation/CFString.h"
#include "platform/cf/CFAttributedString.h"

namespace CoreFoundation {

namespace {

CFAttributedStringRef attributed(const CFType& wrapper) { return static_cast<CFAttributedStringRef>(wrapper.Handle()); }

}  // namespace

CFAttributedString::CFAttributedString(CFTypeRef reference, bool hasOwnership)
    : CFType(reference, hasOwnership, ClassID()) {}

// The temporary CFString lives until the whole create call has finished, so its handle stays valid
// for as long as CFAttributedStringCreate needs it.
CFAttributedString::CFAttributedString(const std::string& text, const std::shared_ptr<CFDictionary>& attributes)
    : CFAttributedString(CFAttributedStringCreate(nullptr, static_cast<CFStringRef>(CFString(text).Handle()),
                                                  attributes == nullptr
                                                      ? nullptr
                                                      : static_cast<CFDictionaryRef>(attributes->Handle())),
                         true) {}

std::int64_t CFAttributedString::Length() const {
  return Handle() == nullptr ? 0 : CFAttributedStringGetLength(attributed(*this));
}

std::string CFAttributedString::GetString() const {
  if (Handle() == nullptr) return "";
  return CFString(CFAttributedStringGetString(attributed(*this)), false).StringValue();
}

std::uint64_t CFAttributedString::ClassID() {
  static const std::uint64_t id = CFAttributedStringGetTypeID();
  return id;
}

}  // namespace CoreFoundation
