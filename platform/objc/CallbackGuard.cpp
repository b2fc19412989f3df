/*
 * Catches what a callback's body throws and passes it as an exception_ptr to one process-wide
 * handler, or to standard error while none is set. A handler that throws is caught as well, so its
 * failure does not reach the native caller either.
 */
#include "platform/objc/CallbackGuard.h"

#include "platform/objc/NativeException.h"

#include <cstdio>
#include <utility>

namespace objc {

namespace {

// Built on first use, so a handler can be installed during static initialisation too.
UnhandledHandler& handler() {
  static UnhandledHandler current;
  return current;
}

void writeToStandardError(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "unhandled exception: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "unhandled exception of unknown type\n");
  }
}

}  // namespace

UnhandledHandler setUnhandledHandler(UnhandledHandler next) { return std::exchange(handler(), std::move(next)); }

void reportUnhandled(std::exception_ptr failure) {
  try {
    if (handler()) handler()(failure);
    else writeToStandardError(failure);
  } catch (...) {
    // Writes the handler's own exception, not the failure it was given.
    writeToStandardError(std::current_exception());
  }
}

void guard(const std::function<void()>& body) {
  try {
    body();
  } catch (...) {
    reportUnhandled(caughtFailure());
  }
}

}  // namespace objc
