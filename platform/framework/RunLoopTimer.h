// An NSTimer in the run loop's served modes whose firing calls a C++ function (guarded). The timer
// owns its native target; once cancelled or destroyed, nothing calls back.
#pragma once

#include "platform/objc/Message.h"

#include <functional>

class RunLoopTimer {
 public:
  explicit RunLoopTimer(std::function<void()> fired);
  ~RunLoopTimer();
  RunLoopTimer(const RunLoopTimer&) = delete;
  RunLoopTimer& operator=(const RunLoopTimer&) = delete;

  // (Re)starts the timer: it fires after `seconds` (0: on the next pass) and, with `repeats`, every
  // `seconds` after that.
  void schedule(double seconds, bool repeats);
  void cancel();

 private:
  static void fire(id target, SEL, id timer);

  std::function<void()> fired_;
  id target_;
  id timer_ = nullptr;
  bool repeats_ = false;
};
