// Errors: a domain, a code and a description.
#pragma once

#include "native/core/MacOSError.h"
#include "native/corefoundation/CFType.h"
#include "platform/cf/CFError.h"

namespace CoreFoundation {

class CFError : public CFType {
 public:
  CFError(CFTypeRef reference, bool hasOwnership);

  std::int64_t Code() const;
  std::string Domain() const;
  std::string LocalizedDescription() const;
  // The code, with the trimmed domain and description joined by ": " (either alone when the
  // other is empty) as the message.
  MacOSError Operator_Convert() const;

  // The ID is asked of the platform on every call.
  static std::uint64_t ClassID();
  // Takes over the caller's retain on the error and raises it as a MacOSError; a reference of
  // another type raises TypeMismatchException instead.
  [[noreturn]] static void RaiseExceptionAndRelease(CFTypeRef reference);

 private:
  CFErrorRef error() const { return static_cast<CFErrorRef>(const_cast<void*>(Handle())); }
};

}  // namespace CoreFoundation
