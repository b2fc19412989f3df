// A timer of the monotonic clock whose firing calls a C++ function, served by the run loop in the
// default, modal-panel and event-tracking modes: setting the system clock back or forth does not
// move its firings (the run loop's own timers follow the wall clock, so a clock set back an hour
// held them back an hour). Once cancelled or destroyed, nothing calls back.
#pragma once

#include <functional>
#include <memory>

namespace objc {
class DescriptorWatcher;
}

class MonotonicTimer {
 public:
  explicit MonotonicTimer(std::function<void()> fired);
  ~MonotonicTimer();
  MonotonicTimer(const MonotonicTimer&) = delete;
  MonotonicTimer& operator=(const MonotonicTimer&) = delete;

  // (Re)starts the timer: it fires after `seconds` (0: on the next pass) and, with `repeats`, every
  // `seconds` after that.
  void schedule(double seconds, bool repeats);
  void cancel();

 private:
  void fire();

  std::function<void()> fired_;
  int descriptor_;
  std::unique_ptr<objc::DescriptorWatcher> watcher_;
};
