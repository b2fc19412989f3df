// The history of a feed: every item the program has seen of it, kept in the history folder as
// <MD5 of the feed URL>.plist, so that a check can tell new items from known ones.
#pragma once

#include "platform/framework/Dictionary.h"
#include "platform/framework/FolderItem.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace FeedHistory {

// The most entries a history keeps beyond the items of the latest page.
constexpr std::int64_t kMaxEntries = 200;
// On a feed's first check, items published within this many seconds are fetched.
constexpr double kRecentSeconds = 86400;
// On a feed's first check, this many items are fetched whatever their date.
constexpr int kFirstItems = 3;
// How often an item's download is tried: at the check that found it and at the next checks.
constexpr int kFetchTries = 3;

// A new item to fetch, under its key in the history.
struct NewItem {
  Variant key;
  std::shared_ptr<Dictionary> item;
};

struct Comparison {
  // The new items to fetch, in page order.
  std::vector<NewItem> toDownload;
  // The known items whose downloads failed at fewer than kFetchTries checks, or could not be made
  // on this machine: fetched again.
  std::vector<NewItem> toRetry;
  // Whether the page held an item the history did not know.
  bool hasNewItems = false;
  // The history as the comparison left it (saved when it changed; the one Stored holds when not).
  std::shared_ptr<Dictionary> history;
  // Whether the changed history was saved (when not, its new items are not to be fetched); none
  // when it did not change.
  std::optional<bool> saved;
};

// Called with the items a comparison chose (new ones, then retries) before the history that lists
// them is saved.
using ChosenItems = std::function<void(const std::vector<NewItem>& toDownload, const std::vector<NewItem>& toRetry)>;

// The feed's history file in `historyFolder`.
std::shared_ptr<FolderItem> HistoryFile(const FolderItem& historyFolder, const std::string& feedURL);

// The history saved in `file`, read once and kept while the file keeps the size, time stamps and
// identity the program last saw (its own writes included); nil when the file is missing or cannot
// be read. The dictionary is shared with every caller: it is never to be changed.
std::shared_ptr<Dictionary> Stored(const FolderItem& file);

// Lets go of every history held since it was read or written: the next use reads its file again.
void Release();

// Compares a page's item set with the feed's history, stamps new items "downloaded", keeps older
// entries up to kMaxEntries and saves the history when it changed (after telling `chosen`). A
// history that cannot be read is renamed aside (".bad") and the feed is then treated as seen for
// the first time.
Comparison CompareHistory(const FolderItem& historyFolder, const std::string& feedURL,
                          const std::shared_ptr<Dictionary>& items, const ChosenItems& chosen = {});

// Takes the entry `key` out of the feed's history file (the file goes when it is left empty), so
// that the next check sees the item as new; false when the history does not hold it, or holds it
// as a failed download (which the next check tries again anyway).
bool Forget(const FolderItem& historyFolder, const std::string& feedURL, const Variant& key);

// Counts a failed try of the entry's download, so that the next checks try again until it has
// failed kFetchTries times; false when the history does not hold the entry or cannot be saved.
bool Failed(const FolderItem& historyFolder, const std::string& feedURL, const Variant& key);
// Marks the entry's download as one that could not be made on this machine (no folder, no room, no
// permission): the next checks try again, and no try is counted; false when the history does not
// hold the entry or cannot be saved. A failed try counted later clears the mark.
bool Postponed(const FolderItem& historyFolder, const std::string& feedURL, const Variant& key);
// Clears the entry's count of failed tries and its mark of Postponed: its file has arrived.
bool Fetched(const FolderItem& historyFolder, const std::string& feedURL, const Variant& key);
// The number of failed tries the entry records.
int FailedTries(const Dictionary& entry);

// Deletes the history files of feeds that are not in `feeds` (a dictionary keyed by feed URL).
// Only regular files named like a history file are touched; a nil list deletes nothing.
void CleanUnusedHistory(const FolderItem& historyFolder, const std::shared_ptr<Dictionary>& feeds);

}  // namespace FeedHistory
