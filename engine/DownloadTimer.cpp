#include "engine/DownloadTimer.h"

#include "engine/GurkCore.h"
#include "platform/framework/gui/Application.h"
#include "platform/framework/loop/Timer.h"
#include "platform/objc/CallbackGuard.h"

#include <chrono>
#include <list>

namespace {

// How long one pass of the event loop hands items over before it lets the loop serve the rest.
constexpr std::chrono::milliseconds kSlice{20};

// The one timer that fires the waiting download timers, on the next pass of the event loop.
Timer& turns() {
  static Timer timer;
  return timer;
}

}  // namespace

void DownloadTimer::Start(const std::string& feedURL, const std::shared_ptr<Dictionary>& entry,
                          const Variant& itemKey) {
  GurkCore::DownloadTimers().push_back(shared_from_this());
  TheFeedURL = feedURL;
  TheFeedEntry = entry;
  TheItemKey = itemKey;
  Timer& timer = turns();
  if (!timer.Action) {
    timer.Period(0);
    timer.Action = [] { objc::guard(fireWaiting); };
  }
  timer.Mode(Timer::Modes::Single);
}

void DownloadTimer::fireWaiting() {
  auto& timers = GurkCore::DownloadTimers();
  const auto end = std::chrono::steady_clock::now() + kSlice;
  while (!timers.empty()) {
    // A quitting program starts no download: the timers stay listed, and their items leave the
    // history at the shutdown.
    if (const Application* app = Application::Current(); app && app->Quitting()) return;
    // Listed while its item is handed over: until then the check is under way.
    const std::shared_ptr<DownloadTimer> timer = timers.front();
    struct Leave {
      std::list<std::shared_ptr<DownloadTimer>>& timers;
      const DownloadTimer* timer;
      ~Leave() {
        if (!timers.empty() && timers.front().get() == timer) timers.pop_front();
      }
    } leave{timers, timer.get()};
    // Each on its own: an item that fails leaves the others theirs.
    objc::guard([&timer] { GurkCore::GetLink(timer->TheFeedURL, timer->TheFeedEntry, timer->TheItemKey); });
    if (std::chrono::steady_clock::now() >= end) break;
  }
  if (!timers.empty()) turns().Mode(Timer::Modes::Single);
}
