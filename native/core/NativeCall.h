// Messages GNUstep may answer by raising an Objective-C exception (an index or range outside the
// receiver, an argument of a class the method cannot use): the exception reaches the caller as
// the framework's exception.
#pragma once

#include "platform/objc/Message.h"

#include <functional>
#include <type_traits>

namespace Cocoa {

// Runs `body`; an NSRangeException raises OutOfBoundsException, an NSInvalidArgumentException
// InvalidArgumentException, an NSMallocException OutOfMemoryException, any other NSException a
// RuntimeException, each with the exception's reason as message.
void rethrowNative(const std::function<void()>& body);

template <class R, objc::Name S, class Receiver, class... A>
R sendGuarded(Receiver receiver, A... args) {
  if constexpr (std::is_void_v<R>) {
    rethrowNative([&] { objc::send<R, S>(receiver, args...); });
  } else {
    R result{};
    rethrowNative([&] { result = objc::send<R, S>(receiver, args...); });
    return result;
  }
}

}  // namespace Cocoa
