#include "native/core/NSException.h"

#include "platform/framework/runtime/Exceptions.h"
#include "platform/objc/Strings.h"

namespace Cocoa {

namespace {

// An object that does not answer an error's messages raises the framework's exception here, as its
// first message would, before any message is sent to it.
::id errorObject(::id error) {
  if (error != nullptr && !objc::responds(error, objc::sel<"code">()))
    throw InvalidArgumentException(objc::text(objc::send<::id, "description">(error)) + " is no error object");
  return error;
}

}  // namespace

NSException::NSException(::id error) : NSException(error, objc::send<long, "code">(errorObject(error))) {}

NSException::NSException(::id error, std::int64_t code)
    : RuntimeException(objc::text(objc::send<::id, "localizedDescription">(error)), static_cast<int>(code)),
      code_(code),
      domain_(objc::text(objc::send<::id, "domain">(error))) {}

}  // namespace Cocoa
