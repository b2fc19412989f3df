#include "native/foundation/NSError.h"

#include "native/core/ClassNames.h"
#include "native/core/Frameworks.h"
#include "native/foundation/Arguments.h"
#include "platform/framework/TextFunctions.h"
#include "platform/objc/Strings.h"

namespace Cocoa {

NSError::NSError(const std::string& domain, std::int64_t code, const std::shared_ptr<NSDictionary>& userInfo)
    : NSObject(objc::send<::id, "initWithDomain:code:userInfo:">(Allocate("NSError"), objc::string(domain),
                                                                 static_cast<long>(code), optionalId(userInfo)),
               true) {}

std::shared_ptr<NSError> NSError::Create(const std::string& domain, std::int64_t code,
                                         const std::shared_ptr<NSDictionary>& userInfo) {
  return retainedOrNil<NSError>(objc::send<::id, "errorWithDomain:code:userInfo:">(
      NSClassFromString("NSError"), objc::string(domain), static_cast<long>(code), optionalId(userInfo)));
}

std::int64_t NSError::Code() const { return objc::send<long, "code">(Id()); }

std::string NSError::Domain() const { return objc::text(objc::send<::id, "domain">(Id())); }

std::string NSError::HelpAnchor() const { return objc::text(objc::send<::id, "helpAnchor">(Id())); }

std::string NSError::LocalizedDescription() const { return objc::text(objc::send<::id, "localizedDescription">(Id())); }

std::string NSError::LocalizedFailureReason() const { return objc::text(objc::send<::id, "localizedFailureReason">(Id())); }

std::shared_ptr<NSArray> NSError::LocalizedRecoveryOptions() const {
  return retainedOrNil<NSArray>(objc::send<::id, "localizedRecoveryOptions">(Id()));
}

std::string NSError::LocalizedRecoverySuggestion() const {
  return objc::text(objc::send<::id, "localizedRecoverySuggestion">(Id()));
}

::id NSError::RecoveryAttempter() const { return objc::send<::id, "recoveryAttempter">(Id()); }

std::shared_ptr<NSDictionary> NSError::UserInfo() const {
  return retainedOrNil<NSDictionary>(objc::send<::id, "userInfo">(Id()));
}

MacOSError NSError::Operator_Convert() const {
  const std::string domain = Trim(Domain());
  const std::string description = Trim(Description());
  const std::string separator = !domain.empty() && !description.empty() ? ": " : "";
  return MacOSError(static_cast<int>(Code()), domain + separator + description);
}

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
