// Every callback that native code makes into C++ runs its body through `guard`: nothing unwinds
// through native frames, and whatever was thrown reaches the process-wide unhandled-exception handler.
#pragma once

#include "platform/objc/NativeException.h"

#include <exception>
#include <functional>

namespace objc {

using UnhandledHandler = std::function<void(std::exception_ptr)>;

// Installs the handler (the application's unhandled-exception handler); answers the previous one.
UnhandledHandler setUnhandledHandler(UnhandledHandler handler);
// Hands a failure to the handler; without one it is written to standard error.
void reportUnhandled(std::exception_ptr failure);

void guard(const std::function<void()>& body);

// For callbacks that answer a value: `fallback` when the body failed.
template <class R, class F>
R guard(R fallback, F&& body) {
  R result = fallback;
  guard([&] { result = body(); });
  return result;
}

// For a method put in place of the platform's own: a failure of the body goes on to the method's
// caller as the native exception the platform's method would raise, as native code expects, and
// reaches no unhandled-exception handler.
template <class R, class F>
R passOn(F&& body) {
  std::exception_ptr failure;
  try {
    return body();
  } catch (...) {
    failure = caughtFailure();
  }
  raiseNative(failure);
}

}  // namespace objc
