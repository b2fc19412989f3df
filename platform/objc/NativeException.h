// Objective-C exceptions (NSException) are foreign to C++: they are caught where they cross into
// C++ and thrown on as the framework's exception of their kind.
#pragma once

#include <objc/runtime.h>

#include <exception>
#include <functional>
#include <string>

namespace objc {

// The framework's exception for a native exception: NSRangeException gives OutOfBoundsException,
// NSInvalidArgumentException InvalidArgumentException, NSMallocException OutOfMemoryException and
// any other name a RuntimeException, each with the message "name: reason".
std::exception_ptr nativeFailure(const std::string& name, const std::string& reason);

// Throws the framework's exception for a selector `receiver` does not answer, as GNUstep raises it.
[[noreturn]] void unanswered(id receiver, SEL s);

// Only inside a catch (...) handler: the exception being handled, an Objective-C one as
// `nativeFailure` makes it. Catching an Objective-C exception costs nothing until one is thrown,
// but C++ cannot catch one while it is handling another (that ends the process).
std::exception_ptr caughtFailure();
// Only inside a catch (...) handler: throws `caughtFailure()`.
[[noreturn]] void rethrowCaught();

// Raises, as a native exception, the failure that `failure` holds: a native one under its own name
// and reason again, any other as NSInternalInconsistencyException with its message. Never inside a
// catch handler (C++ cannot let a native exception out of one).
[[noreturn]] void raiseNative(std::exception_ptr failure);

// Runs `body`, a call into native code that does not go through `send`: an NSException it raises
// arrives as the framework's exception, C++ exceptions pass unchanged.
void catchNative(const std::function<void()>& body);

}  // namespace objc
