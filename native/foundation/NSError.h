// A native error: a domain, a code and a dictionary of further information.
#pragma once

#include "native/core/MacOSError.h"
#include "native/core/NSObject.h"
#include "native/foundation/NSArray.h"
#include "native/foundation/NSDictionary.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Cocoa {

class NSError : public NSObject {
 public:
  using NSObject::NSObject;
  // "initWithDomain:code:userInfo:"; an absent dictionary is sent as nil.
  NSError(const std::string& domain, std::int64_t code, const std::shared_ptr<NSDictionary>& userInfo);
  // nullptr when the platform answers nil.
  static std::shared_ptr<NSError> Create(const std::string& domain, std::int64_t code,
                                         const std::shared_ptr<NSDictionary>& userInfo);

  std::int64_t Code() const;
  std::string Domain() const;
  std::string HelpAnchor() const;
  std::string LocalizedDescription() const;
  std::string LocalizedFailureReason() const;
  std::shared_ptr<NSArray> LocalizedRecoveryOptions() const;
  std::string LocalizedRecoverySuggestion() const;
  // Not retained and not owned by the caller.
  ::id RecoveryAttempter() const;
  std::shared_ptr<NSDictionary> UserInfo() const;

  // The code as the error number; the trimmed domain and description, joined by ": " when both
  // are there, as the message.
  MacOSError Operator_Convert() const;

  // The texts of the platform's error domains and information keys; "" for one it does not export.
  static std::string NSErrorFailingURLStringKey();
  static std::string NSFilePathErrorKey();
  static std::string NSHelpAnchorErrorKey();
  static std::string NSLocalizedDescriptionKey();
  static std::string NSLocalizedFailureReasonErrorKey();
  static std::string NSLocalizedRecoveryOptionsErrorKey();
  static std::string NSLocalizedRecoverySuggestionErrorKey();
  static std::string NSMachErrorDomain();
  static std::string NSOSStatusErrorDomain();
  static std::string NSPOSIXErrorDomain();
  static std::string NSRecoveryAttempterErrorKey();
  static std::string NSStringEncodingErrorKey();
  static std::string NSUnderlyingErrorKey();
  static std::string NSURLErrorFailingURLErrorKey();
  static std::string NSURLErrorFailingURLPeerTrustErrorKey();
  static std::string NSURLErrorFailingURLStringErrorKey();
  static std::string NSURLErrorKey();
};

}  // namespace Cocoa
