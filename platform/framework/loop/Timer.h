// The framework's timer, classic and newer (Core::Timer) alike: Mode Off, Single or Multiple, a
// Period in milliseconds and the Action event, raised from the event loop. A single timer is
// switched off before its Action runs; period 0 fires on the next pass of the event loop. A timer
// that is switched off or destroyed never fires again.
#pragma once

#include "platform/framework/loop/MonotonicTimer.h"
#include "platform/framework/loop/RunLoopTimer.h"

#include <functional>
#include <variant>

class Timer {
 public:
  enum class Modes { Off = 0, Single = 1, Multiple = 2 };
  // What measures the period: the run loop's wall clock, or the monotonic clock, which setting the
  // system clock does not move.
  enum class Clock { Wall, Monotonic };

  explicit Timer(Clock clock = Clock::Wall);
  virtual ~Timer() = default;
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  Modes Mode() const { return mode_; }
  // Switching to Single or Multiple starts the period; Off stops the timer.
  void Mode(Modes mode);
  int Period() const { return period_; }
  // A running timer starts the new period at once. Negative periods count as 0.
  void Period(int milliseconds);
  // A running timer starts its period again.
  void Reset();

  std::function<void()> Action;

 private:
  void start();
  void fired();

  Modes mode_ = Modes::Off;
  int period_ = 1000;
  std::variant<RunLoopTimer, MonotonicTimer> native_;
};

namespace Core {
using Timer = ::Timer;
}
