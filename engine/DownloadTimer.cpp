#include "engine/DownloadTimer.h"

#include "engine/GurkCore.h"
#include "platform/objc/CallbackGuard.h"

#include <algorithm>

DownloadTimer::DownloadTimer() {
  Action = [this] { objc::guard([this] { fired(); }); };
}

void DownloadTimer::Start(const std::string& feedURL, const std::shared_ptr<Dictionary>& entry,
                          const Variant& itemKey) {
  GurkCore::DownloadTimers().push_back(shared_from_this());
  TheFeedURL = feedURL;
  TheFeedEntry = entry;
  TheItemKey = itemKey;
  Period(0);
  Mode(Modes::Single);
}

void DownloadTimer::fired() {
  // Kept until the end of this call, which may release the timer's last reference.
  std::shared_ptr<DownloadTimer> self = shared_from_this();
  struct Leave {
    DownloadTimer* timer;
    ~Leave() {
      auto& timers = GurkCore::DownloadTimers();
      auto last = std::find_if(timers.rbegin(), timers.rend(), [this](const auto& t) { return t.get() == timer; });
      if (last != timers.rend()) timers.erase(std::next(last).base());
    }
  } leave{this};
  GurkCore::GetLink(TheFeedURL, TheFeedEntry, TheItemKey);
}
