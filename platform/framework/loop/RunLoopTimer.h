// An NSTimer in the run loop's served modes whose firing calls a C++ function (guarded). The timer
// owns its native target; once cancelled or destroyed, nothing calls back. One native timer serves
// the object's whole life, armed by its fire date, and then the next timers made on its thread:
// GNUstep keeps an invalidated timer in every mode it was added to until that mode runs, so a new one
// per start or per timer would pile up in modes seldom run. A timer armed while its native timer is
// firing (from its own callback, by repeating, or from a function that runs the loop inside a
// firing: GNUstep fires no native timer again while its callback runs) takes another of its native
// timers that is not firing, made when none is. GNUstep fires due native timers in the order they
// joined the run loop, which reuse scrambles: the first due one fires every due timer of its run
// loop, in the order they came due and, at one time, in the order they were armed.
#pragma once

#include "platform/objc/Message.h"

#include <cstdint>
#include <functional>
#include <vector>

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
  // Arms it again or cancels it, then calls its function.
  void fireNow();
  // A new native timer in the served modes of this thread's run loop, disarmed.
  id made();
  // While its armed native timer is firing, one that is not takes the arming.
  void leaveFiring();
  // Sets the next firing `seconds` from now.
  void arm(double seconds);
  void disarm();
  // Sets a native timer's next firing at `due` (seconds since the reference date), or never for a
  // negative value.
  static void setDate(id timer, double due);

  std::function<void()> fired_;
  id target_;
  std::vector<id> timers_;
  std::size_t active_ = 0;  // the one of timers_ that is armed
  id runLoop_ = nullptr;  // where timers_ are scheduled
  double seconds_ = 0;
  double due_ = 0;  // when the armed timer fires, in seconds since the reference date
  std::uint64_t arming_ = 0;  // the number of its arming among all the armings; 0 while disarmed
  bool repeats_ = false;
};
