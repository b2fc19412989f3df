#include "platform/framework/RunLoopTimer.h"

#include "platform/framework/RunLoop.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/ClassBuilder.h"

#include <unordered_map>
#include <utility>
#include <vector>

namespace {

std::unordered_map<id, RunLoopTimer*>& owners() {
  static std::unordered_map<id, RunLoopTimer*> map;
  return map;
}

// Native timers, with their targets, whose owners have gone: disarmed and still in this thread's run
// loop, they serve the next timers made here.
struct Native {
  id target;
  std::array<id, 2> timers;
};
std::vector<Native>& spares() {
  // Never destroyed: timers may go after this thread's own objects at exit.
  thread_local auto* kept = new std::vector<Native>;
  return *kept;
}

// The native timer whose firing is being handled on this thread. Once its callback returns, GNUstep
// moves a repeating timer's fire date on from the date it fired at, so a date set meanwhile is lost.
thread_local id firing = nullptr;

}  // namespace

void RunLoopTimer::fire(id target, SEL, id timer) {
  objc::guard([target, timer] {
    auto found = owners().find(target);
    if (found == owners().end() || !found->second->armed_ || found->second->timers_[found->second->active_] != timer)
      return;
    RunLoopTimer& owner = *found->second;
    const id outer = std::exchange(firing, timer);
    struct Restore {
      id outer;
      ~Restore() { firing = outer; }
    } restore{outer};
    if (owner.repeats_)
      owner.arm(owner.seconds_);
    else
      owner.cancel();
    // A copy: the function may destroy this timer.
    std::function<void()> fired = owner.fired_;
    fired();
  });
}

RunLoopTimer::RunLoopTimer(std::function<void()> fired) : fired_(std::move(fired)) {
  static Class targetClass = objc::ClassBuilder("GRTimerTarget", "NSObject")
                                 .method("fire:", objc::implementation(fire), "v@:@")
                                 .registerClass();
  if (spares().empty()) {
    target_ = objc::send<id, "new">(targetClass);
  } else {
    target_ = spares().back().target;
    timers_ = spares().back().timers;
    runLoop_ = runloop::current();
    spares().pop_back();
  }
  owners()[target_] = this;
}

RunLoopTimer::~RunLoopTimer() {
  owners().erase(target_);
  if (timers_[0] != nullptr && runLoop_ == runloop::current()) {
    disarm();
    spares().push_back({target_, timers_});
    return;
  }
  for (id timer : timers_) {
    if (timer == nullptr) continue;
    objc::send<void, "invalidate">(timer);
    objc::send<void, "release">(timer);
  }
  objc::send<void, "release">(target_);
}

void RunLoopTimer::schedule(double seconds, bool repeats) {
  seconds_ = seconds;
  repeats_ = repeats;
  armed_ = true;
  arm(seconds);
}

void RunLoopTimer::cancel() {
  if (!armed_) return;
  armed_ = false;
  disarm();
}

id RunLoopTimer::made() {
  // Repeating, so that firing never invalidates it; each firing arms it again or not at all.
  constexpr double kCentury = 3.2e9;
  id timer = objc::send<id, "timerWithTimeInterval:target:selector:userInfo:repeats:">(
      objc::cls<"NSTimer">(), kCentury, target_, objc::sel<"fire:">(), static_cast<id>(nullptr), static_cast<BOOL>(true));
  objc::send<id, "retain">(timer);
  setDate(timer, -1);
  runLoop_ = runloop::current();
  for (id mode : runloop::servedModes()) objc::send<void, "addTimer:forMode:">(runLoop_, timer, mode);
  return timer;
}

void RunLoopTimer::arm(double seconds) {
  if (timers_[active_] == nullptr) timers_[active_] = made();
  if (timers_[active_] == firing) {
    // The firing timer's date would be overwritten: the other one takes this arming.
    setDate(timers_[active_], -1);
    active_ = 1 - active_;
    if (timers_[active_] == nullptr) timers_[active_] = made();
  }
  setDate(timers_[active_], seconds);
}

void RunLoopTimer::disarm() {
  for (id timer : timers_)
    if (timer != nullptr) setDate(timer, -1);
}

void RunLoopTimer::setDate(id timer, double seconds) {
  id date = seconds < 0 ? objc::send<id, "distantFuture">(objc::cls<"NSDate">())
                        : objc::send<id, "dateWithTimeIntervalSinceNow:">(objc::cls<"NSDate">(), seconds);
  objc::send<void, "setFireDate:">(timer, date);
}
