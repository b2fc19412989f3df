#include "platform/framework/loop/MonotonicTimer.h"

#include "platform/framework/runtime/RuntimeException.h"
#include "platform/objc/DescriptorWatcher.h"

#include <cmath>
#include <cstdint>
#include <sys/timerfd.h>
#include <unistd.h>
#include <vector>

namespace {

// How many timers' functions are running, one inside another.
int firing = 0;

// The descriptors and watchers of timers destroyed while a function ran: one of them may be the
// watcher whose callback is running. They go at the next timer made while no function runs.
struct Retired {
  int descriptor;
  std::unique_ptr<objc::DescriptorWatcher> watcher;
};

std::vector<Retired>& retired() {
  // Never destroyed: the run loop they are watched in may be gone at exit.
  static auto* kept = new std::vector<Retired>;
  return *kept;
}

void release(Retired& timer) {
  timer.watcher.reset();
  close(timer.descriptor);
}

void set(int descriptor, const itimerspec& setting) { timerfd_settime(descriptor, 0, &setting, nullptr); }

timespec after(double seconds) {
  const double whole = std::floor(seconds);
  return {static_cast<time_t>(whole), static_cast<long>((seconds - whole) * 1e9)};
}

}  // namespace

MonotonicTimer::MonotonicTimer(std::function<void()> fired)
    : fired_(std::move(fired)), descriptor_(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC)) {
  if (descriptor_ < 0) throw RuntimeException("The timer could not be made.");
  if (firing == 0) {
    for (auto& timer : retired()) release(timer);
    retired().clear();
  }
  watcher_ = std::make_unique<objc::DescriptorWatcher>(descriptor_, [this] { fire(); });
}

MonotonicTimer::~MonotonicTimer() {
  Retired timer{descriptor_, std::move(watcher_)};
  if (firing == 0) {
    release(timer);
    return;
  }
  set(descriptor_, {});
  retired().push_back(std::move(timer));
}

void MonotonicTimer::schedule(double seconds, bool repeats) {
  itimerspec setting{};
  setting.it_value = after(seconds);
  // A zero value would disarm the timer: 0 fires on the next pass of the event loop.
  if (setting.it_value.tv_sec == 0 && setting.it_value.tv_nsec == 0) setting.it_value.tv_nsec = 1;
  if (repeats) setting.it_interval = after(seconds);
  set(descriptor_, setting);
}

void MonotonicTimer::cancel() { set(descriptor_, {}); }

void MonotonicTimer::fire() {
  std::uint64_t expirations = 0;
  if (read(descriptor_, &expirations, sizeof expirations) != sizeof expirations) return;
  struct Firing {
    Firing() { ++firing; }
    ~Firing() { --firing; }
  } running;
  // A copy: the function may destroy this timer.
  std::function<void()> fired = fired_;
  fired();
}
