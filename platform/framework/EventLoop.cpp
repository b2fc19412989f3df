/*
 * Handles at most one application event per DoEvents call, or runs the bare run loop when there is
 * no NSApp. The two clock functions measure from processStart on a steady clock, so setting the
 * system time does not move them.
 */
#include "platform/framework/EventLoop.h"

#include "platform/framework/RunLoop.h"
#include "platform/objc/AutoreleasePool.h"

#include <chrono>

extern "C" {
extern id NSApp;
}

namespace {

constexpr unsigned long kAnyEvent = ~0UL;
const auto processStart = std::chrono::steady_clock::now();

}  // namespace

void DoEvents(int maximumWaitMilliseconds) {
  objc::AutoreleasePool pool;
  // Zero or a negative wait makes the limit now, so the call only polls; 250 waits up to 0.25
  // seconds.
  double seconds = maximumWaitMilliseconds > 0 ? maximumWaitMilliseconds / 1000.0 : 0.0;
  id limit = objc::send<id, "dateWithTimeIntervalSinceNow:">(objc::cls<"NSDate">(), seconds);
  if (NSApp != nullptr) {
    id event = objc::send<id, "nextEventMatchingMask:untilDate:inMode:dequeue:">(NSApp, kAnyEvent, limit,
                                                                                runloop::defaultMode(),
                                                                                static_cast<BOOL>(1));
    if (event != nullptr) objc::send<void, "sendEvent:">(NSApp, event);
  } else {
    objc::send<BOOL, "runMode:beforeDate:">(runloop::current(), runloop::defaultMode(), limit);
  }
}

std::int64_t Ticks() {
  // The cast drops the fraction: 40 ms is 2.4 sixtieths, so 2 ticks.
  return std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 60>>>(
             std::chrono::steady_clock::now() - processStart)
      .count();
}

double Microseconds() {
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - processStart).count();
}
