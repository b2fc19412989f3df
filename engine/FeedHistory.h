// The history of a feed: every item the program has seen of it, kept in the history folder as
// <MD5 of the feed URL>.plist, so that a check can tell new items from known ones.
#pragma once

#include "engine/FeedPage.h"
#include "platform/framework/runtime/Dictionary.h"
#include "platform/framework/files/FileSignature.h"
#include "platform/framework/files/FolderItem.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace HistoryRecord {
struct Record;
}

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
  // The history as the comparison left it (saved when it changed; the one Stored holds when not);
  // nil when nothing changed and the program held it no more: its file was not read.
  std::shared_ptr<Dictionary> history;
  // Whether the changed history was saved (when not, its new items are not to be fetched); none
  // when it did not change.
  std::optional<bool> saved;
};

// Called with the items a comparison chose (new ones, then retries) before the history that lists
// them is saved.
using ChosenItems = std::function<void(const std::vector<NewItem>& toDownload, const std::vector<NewItem>& toRetry)>;

// What tells one state of a file from another without reading it.
using Signature = FileSignature;

// The signature of the history file as far as it stands for what the file holds: none when the
// file is missing, or changed too recently to tell by another writer than the program.
std::optional<Signature> Stamp(const FolderItem& file);

// An item key as 16 bytes: the MD5 digest its text spells in hexadecimal digits, else the digest of
// its folded text.
FeedPage::KeyDigest Digest(const Variant& key);

// The record kept beside the history file when it stands for the file's `signature` (and what
// it tells of the file's keys is then known); none when there is no such record.
std::optional<HistoryRecord::Record> Recorded(const FolderItem& file, const Signature& signature);

// The feed's history file in `historyFolder`.
std::shared_ptr<FolderItem> HistoryFile(const FolderItem& historyFolder, const std::string& feedURL);

// The history saved in `file`, read once and kept while the file keeps the size, time stamps and
// identity the program last saw (its own writes included); nil when the file is missing or cannot
// be read. The dictionary is shared with every caller: it is never to be changed.
std::shared_ptr<Dictionary> Stored(const FolderItem& file);

// Whether `history` is the one Stored holds for the file, its signature standing for it.
bool Holds(const FolderItem& file, const std::shared_ptr<Dictionary>& history);

// Lets go of every history held since it was read or written: the next use reads its file again.
void Release();

// Compares a page's item set with the feed's history, stamps new items "downloaded", keeps older
// entries up to kMaxEntries and saves the history when it changed (after telling `chosen`). What
// the program knows of the file's keys tells a page that changes nothing without reading it. A
// history that cannot be read is renamed aside (".bad") and the feed is then treated as seen for
// the first time.
Comparison CompareHistory(const FolderItem& historyFolder, const std::string& feedURL,
                          const std::shared_ptr<Dictionary>& items, const ChosenItems& chosen = {});

// A comparison worked out, its history not saved yet: CompareHistory in two steps, so that the
// items it chose can be handled in between, over several passes of the event loop.
struct Draft {
  Comparison comparison;
  // The history to save when it changed, and the one it replaces; nil when the page changed nothing.
  std::shared_ptr<Dictionary> history;
  std::shared_ptr<Dictionary> oldHistory;
  bool changed = false;
  std::shared_ptr<FolderItem> file;
  std::string feedURL;
  // The stamp of the page of items, when it held any, and their keys.
  std::optional<FeedPage::Stamp> page;
  std::vector<FeedPage::KeyDigest> pageKeys;
};
// CompareHistory without the save. The page of `items` whose stamp is `page` is, once committed,
// told unchanged by Unchanged without its keys read, when it then leaves the history as it is.
Draft Compare(const FolderItem& historyFolder, const std::string& feedURL, const std::shared_ptr<Dictionary>& items,
              const std::optional<FeedPage::Stamp>& page = std::nullopt);
// The draft Compare makes of a page of stamp `page` whose item keys `keys` reads (as
// FeedPage::PageKeys does), when what the program knows of the history file tells that the page
// changes nothing; none when it cannot tell so (`keys` is then not called where nothing is known),
// and the page's items are to be compared. A page of the stamp of the last one told unchanged
// while the file stays as it was is told so without its keys read.
using PageKeys = std::function<std::optional<std::vector<FeedPage::KeyDigest>>()>;
std::optional<Draft> Unchanged(const FolderItem& historyFolder, const std::string& feedURL, const FeedPage::Stamp& page,
                               const PageKeys& keys);
// Saves the draft's history when it changed (unless it is left empty); answers the comparison as
// CompareHistory does.
Comparison Commit(Draft draft);

// What became of the download of a history entry.
enum class Outcome {
  // A failed try is counted (and the mark of Postponed cleared).
  Failed,
  // It could not be made on this machine (no folder, no room, no permission): the next checks try
  // again, and no try is counted.
  Postponed,
  // Its file has arrived: the count of failed tries and the mark of Postponed are cleared.
  Fetched,
  // It was never made: the entry leaves the history, so that the next check sees the item as new,
  // unless it is a failed or postponed one (which the next check tries again anyway).
  Forgotten,
};

struct Ended {
  Variant key;
  Outcome outcome;
};

// Applies the outcomes in turn to the feed's history in one write (the file goes when it is left
// empty); answers how many of them took (their entries held, and forgettable for Forgotten), 0
// when the history could not be saved.
std::size_t Record(const FolderItem& historyFolder, const std::string& feedURL, const std::vector<Ended>& ended);

// One outcome recorded; whether it took.
bool Forget(const FolderItem& historyFolder, const std::string& feedURL, const Variant& key);
bool Failed(const FolderItem& historyFolder, const std::string& feedURL, const Variant& key);
bool Postponed(const FolderItem& historyFolder, const std::string& feedURL, const Variant& key);
bool Fetched(const FolderItem& historyFolder, const std::string& feedURL, const Variant& key);
// The number of failed tries the entry records.
int FailedTries(const Dictionary& entry);

// Deletes the history files of feeds that are not in `feeds` (a dictionary keyed by feed URL).
// Only regular files named like a history file are touched; a nil list deletes nothing.
void CleanUnusedHistory(const FolderItem& historyFolder, const std::shared_ptr<Dictionary>& feeds);

}  // namespace FeedHistory
