#include "native/core/NSException.h"

#include "platform/objc/Strings.h"

namespace Cocoa {

NSException::NSException(::id error)
    : RuntimeException(objc::text(objc::send<::id, "localizedDescription">(error)),
                       static_cast<int>(objc::send<long, "code">(error))),
      domain_(objc::text(objc::send<::id, "domain">(error))) {}

}  // namespace Cocoa
