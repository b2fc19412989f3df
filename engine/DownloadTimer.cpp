#include "engine/DownloadTimer.h"

#include "engine/GurkCore.h"
#include "platform/framework/Application.h"
#include "platform/objc/CallbackGuard.h"

DownloadTimer::DownloadTimer() {
  Action = [this] { objc::guard([this] { fired(); }); };
}

void DownloadTimer::Start(const std::string& feedURL, const std::shared_ptr<Dictionary>& entry,
                          const Variant& itemKey) {
  auto& timers = GurkCore::DownloadTimers();
  place_ = timers.insert(timers.end(), shared_from_this());
  TheFeedURL = feedURL;
  TheFeedEntry = entry;
  TheItemKey = itemKey;
  Period(0);
  Mode(Modes::Single);
}

void DownloadTimer::fired() {
  // A quitting program starts no download: the timer stays listed, and its item leaves the history
  // at the shutdown.
  if (const Application* app = Application::Current(); app && app->Quitting()) return;
  // Kept until the end of this call, which may release the timer's last reference.
  std::shared_ptr<DownloadTimer> self = shared_from_this();
  struct Leave {
    DownloadTimer* timer;
    ~Leave() {
      // Still listed: only the shutdown empties the list, and it runs outside every timer's handler.
      GurkCore::DownloadTimers().erase(timer->place_);
    }
  } leave{this};
  GurkCore::GetLink(TheFeedURL, TheFeedEntry, TheItemKey);
}
