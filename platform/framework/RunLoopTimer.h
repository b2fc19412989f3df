// An NSTimer in the run loop's served modes whose firing calls a C++ function (guarded). The timer
// owns its native target; once cancelled or destroyed, nothing calls back. One native timer serves
// the object's whole life, armed by its fire date, and then the next timers made on its thread:
// GNUstep keeps an invalidated timer in every mode it was added to until that mode runs, so a new one
// per start or per timer would pile up in modes seldom run.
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
  // Sets the native timer's next firing `seconds` from now, or never for a negative value.
  void arm(double seconds);

  std::function<void()> fired_;
  id target_;
  id timer_ = nullptr;
  id runLoop_ = nullptr;  // where timer_ is scheduled
  double seconds_ = 0;
  bool armed_ = false;
  bool repeats_ = false;
};
