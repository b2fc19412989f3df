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

// Raises, as a native exception, the failure that `failure` holds: a native one under its own name
// and reason again, any other as NSInternalInconsistencyException with its message. Never inside a
// catch handler (C++ cannot let a native exception out of one).
[[noreturn]] void raiseNative(std::exception_ptr failure);

// Calls body(context) inside the runtime's own handler of native exceptions, so that what C++ is
// handling meanwhile does not matter: a native exception it raises is thrown on as `nativeFailure`
// makes it. No C++ exception may leave `body`.
void runGuarded(void (*body)(void*), void* context);

// Runs `body`: a native exception it raises arrives as the framework's exception, C++ exceptions
// pass unchanged. Inside a catch handler too.
template <class F>
void guarded(F&& body) {
  std::exception_ptr failure;
  auto run = [&] {
    try {
      body();
    } catch (const std::exception&) {
      // A typed handler never takes a native exception, which C++ could not take inside another
      // handler: that one goes on to runGuarded's frame.
      failure = std::current_exception();
    }
  };
  runGuarded([](void* context) { (*static_cast<decltype(run)*>(context))(); }, &run);
  if (failure) std::rethrow_exception(failure);
}

// `guarded` for a call into native code that does not go through `send`.
void catchNative(const std::function<void()>& body);

}  // namespace objc
