#include "platform/framework/RunLoopTimer.h"

#include "platform/framework/RunLoop.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/ClassBuilder.h"

#include <unordered_map>
#include <utility>

namespace {

std::unordered_map<id, RunLoopTimer*>& owners() {
  static std::unordered_map<id, RunLoopTimer*> map;
  return map;
}

}  // namespace

void RunLoopTimer::fire(id target, SEL, id timer) {
  objc::guard([target, timer] {
    auto found = owners().find(target);
    if (found == owners().end() || found->second->timer_ != timer) return;
    RunLoopTimer& owner = *found->second;
    if (!owner.repeats_) owner.cancel();
    // A copy: the function may destroy this timer.
    std::function<void()> fired = owner.fired_;
    fired();
  });
}

RunLoopTimer::RunLoopTimer(std::function<void()> fired) : fired_(std::move(fired)) {
  static Class targetClass = objc::ClassBuilder("GRTimerTarget", "NSObject")
                                 .method("fire:", objc::implementation(fire), "v@:@")
                                 .registerClass();
  target_ = objc::send<id, "new">(targetClass);
  owners()[target_] = this;
}

RunLoopTimer::~RunLoopTimer() {
  cancel();
  owners().erase(target_);
  objc::send<void, "release">(target_);
}

void RunLoopTimer::schedule(double seconds, bool repeats) {
  cancel();
  repeats_ = repeats;
  timer_ = objc::send<id, "timerWithTimeInterval:target:selector:userInfo:repeats:">(
      objc::cls<"NSTimer">(), seconds, target_, objc::sel<"fire:">(), static_cast<id>(nullptr),
      static_cast<BOOL>(repeats));
  objc::send<id, "retain">(timer_);
  for (id mode : runloop::servedModes()) objc::send<void, "addTimer:forMode:">(runloop::current(), timer_, mode);
}

void RunLoopTimer::cancel() {
  if (timer_ == nullptr) return;
  id timer = std::exchange(timer_, nullptr);
  objc::send<void, "invalidate">(timer);
  objc::send<void, "release">(timer);
}
