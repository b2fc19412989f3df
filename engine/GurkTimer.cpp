/*
 * Wires each firing of the timer to GurkCore::CheckNow, inside objc::guard.
 */
#include "engine/GurkTimer.h"

#include "engine/GurkCore.h"
#include "platform/objc/CallbackGuard.h"

GurkTimer::GurkTimer() : Core::Timer(Clock::Monotonic) {
  Action = [] { objc::guard([] { GurkCore::CheckNow(); }); };
}
