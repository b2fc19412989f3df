#include "native/core/NSException.h"

#include "platform/objc/Strings.h"

namespace Cocoa {

NSException::NSException(::id error) : NSException(error, objc::send<long, "code">(error)) {}

NSException::NSException(::id error, std::int64_t code)
    : RuntimeException(objc::text(objc::send<::id, "localizedDescription">(error)), static_cast<int>(code)),
      code_(code),
      domain_(objc::text(objc::send<::id, "domain">(error))) {}

}  // namespace Cocoa
