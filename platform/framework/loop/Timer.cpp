/*
 * Drives one of two native timers, chosen for life by the clock; changes of mode, period or phase
 * all go through start().
 */
#include "platform/framework/loop/Timer.h"

#include <algorithm>

namespace {
// A repeating timer fires at most once a millisecond.
constexpr int kShortestRepeat = 1;
}  // namespace

// Built in place because neither native timer can be copied or moved.
Timer::Timer(Clock clock)
    : native_(clock == Clock::Wall ? decltype(native_)(std::in_place_type<RunLoopTimer>, [this] { fired(); })
                                   : decltype(native_)(std::in_place_type<MonotonicTimer>, [this] { fired(); })) {}

void Timer::Mode(Modes mode) {
  if (mode == mode_) return;
  mode_ = mode;
  start();
}

void Timer::Period(int milliseconds) {
  period_ = std::max(milliseconds, 0);
  if (mode_ != Modes::Off) start();
}

void Timer::Reset() {
  if (mode_ != Modes::Off) start();
}

void Timer::start() {
  std::visit(
      [this](auto& native) {
        if (mode_ == Modes::Off) return native.cancel();
        bool repeats = mode_ == Modes::Multiple;
        // Period 0 repeats every 0.001 s, but stays 0 for a single firing.
        native.schedule((repeats ? std::max(period_, kShortestRepeat) : period_) / 1000.0, repeats);
      },
      native_);
}

void Timer::fired() {
  // Done first so that an action setting Single again counts as a change and restarts the timer.
  if (mode_ == Modes::Single) mode_ = Modes::Off;
  // A copy: the action may destroy this timer.
  std::function<void()> action = Action;
  if (action) action();
}
