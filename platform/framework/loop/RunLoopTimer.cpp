#include "platform/framework/loop/RunLoopTimer.h"

#include "platform/framework/loop/RunLoop.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/ClassBuilder.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// The registries are never destroyed: a timer held by a static may go at exit, after them.
std::unordered_map<id, RunLoopTimer*>& owners() {
  static auto& map = *new std::unordered_map<id, RunLoopTimer*>;
  return map;
}

// The armed timers by the number of their arming, so in the order they were armed.
std::map<std::uint64_t, RunLoopTimer*>& armings() {
  static auto& map = *new std::map<std::uint64_t, RunLoopTimer*>;
  return map;
}
std::uint64_t lastArming = 0;

double now() { return objc::send<double, "timeIntervalSinceReferenceDate">(objc::cls<"NSDate">()); }

// Native timers, with their targets, whose owners have gone: disarmed and still in this thread's run
// loop, they serve the next timers made here.
struct Native {
  id target;
  std::vector<id> timers;
};
std::vector<Native>& spares() {
  // Never destroyed: timers may go after this thread's own objects at exit.
  thread_local auto* kept = new std::vector<Native>;
  return *kept;
}

// The native timers whose firings are being handled on this thread, the innermost last (a function
// may run the loop). Once its callback returns, GNUstep moves a repeating timer's fire date on from
// the date it fired at, so a date set meanwhile is lost.
thread_local std::vector<id> firing;

bool isFiring(id timer) { return std::ranges::find(firing, timer) != firing.end(); }

}  // namespace

void RunLoopTimer::fire(id target, SEL, id timer) {
  objc::guard([target, timer] {
    auto found = owners().find(target);
    if (found == owners().end() || found->second->arming_ == 0 || found->second->timers_[found->second->active_] != timer)
      return;
    RunLoopTimer& trigger = *found->second;
    firing.push_back(timer);
    struct Restore {
      ~Restore() { firing.pop_back(); }
    } restore;
    // A function fired before the trigger's own may run the loop (a modal box): the trigger's
    // arming must not wait on the native timer whose callback is running.
    trigger.leaveFiring();
    // The due timers of this run loop, the one firing among them, by due time and then by arming.
    std::vector<std::pair<double, std::uint64_t>> due;
    const double time = now();
    for (const auto& [arming, owner] : armings())
      if (owner == &trigger || (owner->runLoop_ == trigger.runLoop_ && owner->due_ <= time))
        due.emplace_back(owner->due_, arming);
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [when, arming] : due) {
      // An earlier one's function may have cancelled, re-armed or destroyed it.
      auto owner = armings().find(arming);
      if (owner != armings().end()) owner->second->fireNow();
    }
  });
}

void RunLoopTimer::fireNow() {
  if (repeats_)
    arm(seconds_);
  else
    cancel();
  // A copy: the function may destroy this timer.
  std::function<void()> fired = fired_;
  fired();
}

RunLoopTimer::RunLoopTimer(std::function<void()> fired) : fired_(std::move(fired)) {
  static Class targetClass = objc::ClassBuilder("GRTimerTarget", "NSObject")
                                 .method("fire:", objc::implementation(fire), "v@:@")
                                 .registerClass();
  if (spares().empty()) {
    target_ = objc::send<id, "new">(targetClass);
  } else {
    target_ = spares().back().target;
    timers_ = std::move(spares().back().timers);
    runLoop_ = runloop::current();
    spares().pop_back();
  }
  owners()[target_] = this;
}

RunLoopTimer::~RunLoopTimer() {
  owners().erase(target_);
  armings().erase(arming_);
  if (!timers_.empty() && runLoop_ == runloop::current()) {
    disarm();
    spares().push_back({target_, timers_});
    return;
  }
  for (id timer : timers_) {
    objc::send<void, "invalidate">(timer);
    objc::send<void, "release">(timer);
  }
  objc::send<void, "release">(target_);
}

void RunLoopTimer::schedule(double seconds, bool repeats) {
  seconds_ = seconds;
  repeats_ = repeats;
  arm(seconds);
}

void RunLoopTimer::cancel() {
  if (arming_ == 0) return;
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

void RunLoopTimer::leaveFiring() {
  if (!isFiring(timers_[active_])) return;
  setDate(timers_[active_], -1);
  auto free = std::ranges::find_if(timers_, [](id timer) { return !isFiring(timer); });
  if (free == timers_.end()) free = timers_.insert(free, made());
  active_ = static_cast<std::size_t>(free - timers_.begin());
  if (arming_ != 0) setDate(timers_[active_], due_);
}

void RunLoopTimer::arm(double seconds) {
  if (timers_.empty()) timers_.push_back(made());
  // A firing timer's date would be overwritten: one not firing takes this arming.
  leaveFiring();
  armings().erase(arming_);
  arming_ = ++lastArming;
  armings()[arming_] = this;
  due_ = now() + seconds;
  setDate(timers_[active_], due_);
}

void RunLoopTimer::disarm() {
  armings().erase(arming_);
  arming_ = 0;
  for (id timer : timers_)
    if (timer != nullptr) setDate(timer, -1);
}

void RunLoopTimer::setDate(id timer, double due) {
  id date = due < 0 ? objc::send<id, "distantFuture">(objc::cls<"NSDate">())
                    : objc::send<id, "dateWithTimeIntervalSinceReferenceDate:">(objc::cls<"NSDate">(), due);
  objc::send<void, "setFireDate:">(timer, date);
}
