/*
 * Reads Core Foundation errors and turns them into MacOSError exceptions. RaiseExceptionAndRelease
 * wraps the reference as owned and throws what Operator_Convert makes of its code, domain and
 * description.
 */
#include "native/corefoundation/CFError.h"

#include "native/corefoundation/CFString.h"
#include "native/corefoundation/CoreFoundation.h"
#include "platform/cf/CFError.h"

namespace CoreFoundation {

namespace {

std::string trimmed(const std::string& text) {
  const char* blanks = " \t\r\n";
  const auto first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return "";
  // With two blanks, then ab, then a blank, first is 2 and the last non-blank is at 3, so 3 - 2 +
  // 1 = 2 characters remain.
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace

CFError::CFError(CFTypeRef reference, bool hasOwnership) : CFType(reference, hasOwnership, ClassID()) {}

std::int64_t CFError::Code() const { return Handle() == nullptr ? 0 : CFErrorGetCode(error()); }

std::string CFError::Domain() const { return Handle() == nullptr ? "" : RetainedStringValue(CFErrorGetDomain(error())); }

std::string CFError::LocalizedDescription() const {
  return Handle() == nullptr ? "" : CFString(CFErrorCopyDescription(error()), true).StringValue();
}

MacOSError CFError::Operator_Convert() const {
  const std::string domain = trimmed(Domain());
  const std::string description = trimmed(LocalizedDescription());
  // A lone domain or description gets no stray colon. An empty wrapper ends as code 0 with an
  // empty message.
  const std::string separator = domain.empty() || description.empty() ? "" : ": ";
  return MacOSError(Code(), domain + separator + description);
}

std::uint64_t CFError::ClassID() { return CFErrorGetTypeID(); }

// The code and texts are read while the temporary wrapper still holds the error, so the conversion
// must finish before the reference is given up.
void CFError::RaiseExceptionAndRelease(CFTypeRef reference) { throw CFError(reference, true).Operator_Convert(); }

}  // namespace CoreFoundation
