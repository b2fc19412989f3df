// A one-shot timer that hands one new item to GurkCore::GetLink on a later pass of the event loop,
// after the page handling that found the item has returned.
#pragma once

#include "platform/framework/Dictionary.h"
#include "platform/framework/Timer.h"

#include <list>
#include <memory>
#include <string>

class DownloadTimer : public Timer, public std::enable_shared_from_this<DownloadTimer> {
 public:
  DownloadTimer();

  // Joins GurkCore::DownloadTimers, which keeps the timer until it has fired. `itemKey` is the
  // entry's key in the feed's history, which a download that does not complete takes it out of.
  void Start(const std::string& feedURL, const std::shared_ptr<Dictionary>& entry, const Variant& itemKey = {});

  std::string TheFeedURL;
  std::shared_ptr<Dictionary> TheFeedEntry;
  Variant TheItemKey;

 private:
  void fired();

  // The timer's place in GurkCore::DownloadTimers.
  std::list<std::shared_ptr<DownloadTimer>>::iterator place_;
};
