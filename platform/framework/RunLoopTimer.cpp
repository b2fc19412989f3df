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
  id target, timer;
};
std::vector<Native>& spares() {
  // Never destroyed: timers may go after this thread's own objects at exit.
  thread_local auto* kept = new std::vector<Native>;
  return *kept;
}

}  // namespace

void RunLoopTimer::fire(id target, SEL, id) {
  objc::guard([target] {
    auto found = owners().find(target);
    if (found == owners().end() || !found->second->armed_) return;
    RunLoopTimer& owner = *found->second;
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
    timer_ = spares().back().timer;
    runLoop_ = runloop::current();
    spares().pop_back();
  }
  owners()[target_] = this;
}

RunLoopTimer::~RunLoopTimer() {
  owners().erase(target_);
  if (timer_ != nullptr && runLoop_ == runloop::current()) {
    arm(-1);
    spares().push_back({target_, timer_});
    return;
  }
  if (timer_ != nullptr) {
    objc::send<void, "invalidate">(timer_);
    objc::send<void, "release">(timer_);
  }
  objc::send<void, "release">(target_);
}

void RunLoopTimer::schedule(double seconds, bool repeats) {
  if (timer_ == nullptr) {
    // Repeating, so that firing never invalidates it; each firing arms it again or not at all.
    constexpr double kCentury = 3.2e9;
    timer_ = objc::send<id, "timerWithTimeInterval:target:selector:userInfo:repeats:">(
        objc::cls<"NSTimer">(), kCentury, target_, objc::sel<"fire:">(), static_cast<id>(nullptr), static_cast<BOOL>(true));
    objc::send<id, "retain">(timer_);
    arm(-1);
    runLoop_ = runloop::current();
    for (id mode : runloop::servedModes()) objc::send<void, "addTimer:forMode:">(runLoop_, timer_, mode);
  }
  seconds_ = seconds;
  repeats_ = repeats;
  armed_ = true;
  arm(seconds);
}

void RunLoopTimer::cancel() {
  if (!armed_) return;
  armed_ = false;
  arm(-1);
}

void RunLoopTimer::arm(double seconds) {
  id date = seconds < 0 ? objc::send<id, "distantFuture">(objc::cls<"NSDate">())
                        : objc::send<id, "dateWithTimeIntervalSinceNow:">(objc::cls<"NSDate">(), seconds);
  objc::send<void, "setFireDate:">(timer_, date);
}
