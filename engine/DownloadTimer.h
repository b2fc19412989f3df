// A one-shot timer that hands one new item to GurkCore::GetLink on a later pass of the event loop,
// after the page handling that found the item has returned. The started ones wait in
// GurkCore::DownloadTimers in the order they started, and one framework timer hands them over a
// batch per pass: a page of thousands of new items neither makes a native timer for each nor holds
// the event loop while they are handed over.
#pragma once

#include "platform/framework/runtime/Dictionary.h"

#include <memory>
#include <string>

class DownloadTimer : public std::enable_shared_from_this<DownloadTimer> {
 public:
  // Joins GurkCore::DownloadTimers, which keeps the timer until it has fired. `itemKey` is the
  // entry's key in the feed's history, which a download that does not complete takes it out of.
  void Start(const std::string& feedURL, const std::shared_ptr<Dictionary>& entry, const Variant& itemKey = {});

  std::string TheFeedURL;
  std::shared_ptr<Dictionary> TheFeedEntry;
  Variant TheItemKey;

 private:
  // Hands the waiting timers' items over in turn, for at most a slice of a pass.
  static void fireWaiting();
};
