/*
 * Alternates the condition with short turns of the event loop; the condition is asked before the
 * clock, so even zero seconds gives it one check.
 */
#include "tests/support/ServeUntil.h"

#include "platform/framework/gui/EventLoop.h"

#include <chrono>

namespace testing_support {

bool serveUntil(const std::function<bool()>& done, int seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    DoEvents(20);
  }
  return true;
}

}  // namespace testing_support
