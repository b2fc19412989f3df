/*
 * Builds native errors and reads their parts back as text, wrappers or a MacOSError. Both ways of
 * making an error first choose a class by the size of the code, then send the native initialiser
 * or factory, then record a wide code in a table keyed by the error's address. Code() later sends
 * the same "code" message to either class, and the subclass answers it from that table. The
 * remaining getters forward to the native error, and the static key methods look up platform
 * constants by name.
 */
#include "native/foundation/NSError.h"

#include "native/core/ClassNames.h"
#include "native/core/Frameworks.h"
#include "native/core/MakeDelegateClass.h"
#include "native/core/Wrapping.h"
#include "platform/framework/runtime/TextFunctions.h"
#include "platform/objc/Strings.h"

#include <limits>
#include <map>

namespace Cocoa {

namespace {

// GNUstep keeps an error's code in 32 bits. An error made with a wider code is of a subclass whose
// "code" answers the whole code, kept here under the error's address (each new error of the
// subclass enters its own).
std::map<::id, std::int64_t>& wideCodes() {
  // One map for the whole process, built on first use; keepingCode writes it and wideCode reads
  // it.
  static std::map<::id, std::int64_t> codes;
  return codes;
}

// The "code" method of the subclass, called by the Objective-C runtime, hence the self and SEL
// parameters. An error without an entry answers 0, which includes one still inside its
// initialiser, as the entry is made after that returns.
long wideCode(::id self, SEL) {
  auto entry = wideCodes().find(self);
  return entry == wideCodes().end() ? 0 : entry->second;
}

// Both limits are included: 2147483647 fits, 2147483648 does not.
bool fitsNatively(std::int64_t code) {
  return std::numeric_limits<std::int32_t>::min() <= code && code <= std::numeric_limits<std::int32_t>::max();
}

// Codes that fit keep the plain NSError class, so the subclass is not even created until the first
// wide code arrives.
Class errorClassFor(std::int64_t code) {
  if (fitsNatively(code)) return NSClassFromString("NSError");
  // A function static, because a class name can be registered with the runtime just once. The
  // encoding "q@:" declares a 64-bit integer result and the two implicit arguments, and must match
  // the signature of wideCode.
  static const Class wide =
      MakeDelegateClass("GullrakeWideCodeError", "NSError", {{"code", objc::implementation(wideCode), "q@:"}});
  return wide;
}

::id keepingCode(::id error, std::int64_t code) {
  // A nil error has no address to file under, and a code that fits is already held by the error
  // itself. For 5000000000 the entry is written, replacing one left under the same address.
  if (error != nullptr && !fitsNatively(code)) wideCodes()[error] = code;
  return error;
}

}  // namespace

// The code is recorded for the object the initialiser returns, not the one allocated, since an
// initialiser may answer a different object. The class choice and keepingCode must receive the
// same code, or the subclass would find no entry.
NSError::NSError(const std::string& domain, std::int64_t code, const std::shared_ptr<NSDictionary>& userInfo)
    : NSObject(keepingCode(objc::send<::id, "initWithDomain:code:userInfo:">(Allocate(errorClassFor(code)),
                                                                             objc::string(domain), static_cast<long>(code),
                                                                             idOf(userInfo)),
                           code),
               true) {}

// Same steps as the constructor, but through the class factory, whose result is not owned by the
// caller under Cocoa's naming rules.
std::shared_ptr<NSError> NSError::Create(const std::string& domain, std::int64_t code,
                                         const std::shared_ptr<NSDictionary>& userInfo) {
  return wrapOrNil<NSError>(keepingCode(objc::send<::id, "errorWithDomain:code:userInfo:">(
      errorClassFor(code), objc::string(domain), static_cast<long>(code), idOf(userInfo)), code));
}

std::int64_t NSError::Code() const { return objc::send<long, "code">(Id()); }

std::string NSError::Domain() const { return objc::text(objc::send<::id, "domain">(Id())); }

std::string NSError::HelpAnchor() const { return objc::text(objc::send<::id, "helpAnchor">(Id())); }

std::string NSError::LocalizedDescription() const { return objc::text(objc::send<::id, "localizedDescription">(Id())); }

std::string NSError::LocalizedFailureReason() const { return objc::text(objc::send<::id, "localizedFailureReason">(Id())); }

std::shared_ptr<NSArray> NSError::LocalizedRecoveryOptions() const {
  return wrapOrNil<NSArray>(objc::send<::id, "localizedRecoveryOptions">(Id()));
}

std::string NSError::LocalizedRecoverySuggestion() const {
  return objc::text(objc::send<::id, "localizedRecoverySuggestion">(Id()));
}

::id NSError::RecoveryAttempter() const { return objc::send<::id, "recoveryAttempter">(Id()); }

std::shared_ptr<NSDictionary> NSError::UserInfo() const {
  return wrapOrNil<NSDictionary>(objc::send<::id, "userInfo">(Id()));
}

// Takes the general description inherited from NSObject, not LocalizedDescription. Both texts are
// trimmed before the emptiness test, so one of blanks alone brings no separator: "D" and "x" give
// "D: x", while "D" and " " give "D".
MacOSError NSError::Operator_Convert() const {
  const std::string domain = Trim(Domain());
  const std::string description = Trim(Description());
  const std::string separator = !domain.empty() && !description.empty() ? ": " : "";
  return MacOSError(Code(), domain + separator + description);
}

// In this and the following methods the argument is the constant's symbol name and the result is
// its value. The two need not be the same text, so dictionary lookups should use the result.
std::string NSError::NSErrorFailingURLStringKey() { return StringConstant("NSErrorFailingURLStringKey"); }
std::string NSError::NSFilePathErrorKey() { return StringConstant("NSFilePathErrorKey"); }
std::string NSError::NSHelpAnchorErrorKey() { return StringConstant("NSHelpAnchorErrorKey"); }
std::string NSError::NSLocalizedDescriptionKey() { return StringConstant("NSLocalizedDescriptionKey"); }
std::string NSError::NSLocalizedFailureReasonErrorKey() { return StringConstant("NSLocalizedFailureReasonErrorKey"); }
std::string NSError::NSLocalizedRecoveryOptionsErrorKey() { return StringConstant("NSLocalizedRecoveryOptionsErrorKey"); }
std::string NSError::NSLocalizedRecoverySuggestionErrorKey() { return StringConstant("NSLocalizedRecoverySuggestionErrorKey"); }
std::string NSError::NSMachErrorDomain() { return StringConstant("NSMachErrorDomain"); }
std::string NSError::NSOSStatusErrorDomain() { return StringConstant("NSOSStatusErrorDomain"); }
std::string NSError::NSPOSIXErrorDomain() { return StringConstant("NSPOSIXErrorDomain"); }
std::string NSError::NSRecoveryAttempterErrorKey() { return StringConstant("NSRecoveryAttempterErrorKey"); }
std::string NSError::NSStringEncodingErrorKey() { return StringConstant("NSStringEncodingErrorKey"); }
std::string NSError::NSUnderlyingErrorKey() { return StringConstant("NSUnderlyingErrorKey"); }
std::string NSError::NSURLErrorFailingURLErrorKey() { return StringConstant("NSURLErrorFailingURLErrorKey"); }
std::string NSError::NSURLErrorFailingURLPeerTrustErrorKey() { return StringConstant("NSURLErrorFailingURLPeerTrustErrorKey"); }
std::string NSError::NSURLErrorFailingURLStringErrorKey() { return StringConstant("NSURLErrorFailingURLStringErrorKey"); }
std::string NSError::NSURLErrorKey() { return StringConstant("NSURLErrorKey"); }

}  // namespace Cocoa
