// What the files of the engine's module share about the downloads of new items: the pending
// downloads and their bookkeeping, the choice of a target, the names of the files made.
#pragma once

#include "engine/FeedHistory.h"
#include "engine/GurkSocket.h"
#include "platform/framework/runtime/Dictionary.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/framework/loop/Timer.h"

#include <cstddef>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace GurkCore::detail {

// A download or link file chosen for an item, and the history entry of the item. Chosen when
// the feed's page is compared with its history, made when the item's download timer fires.
struct PendingDownload {
  std::string feedURL;
  Variant itemKey;
  // Whether the item's download failed at an earlier check.
  bool retry = false;
  // The download's URL; empty for a link file.
  std::string download;
  // Set when the URL names no known type: the download is a ".bin" until what arrives tells it.
  std::optional<GurkSocket::Untyped> untyped;
  // The link a link file holds.
  std::string link;
  // Whether the link file is opened once written.
  bool open = false;
  // The title as the feed gave it, and as it is cleaned for the file name.
  std::string rawTitle;
  std::string title;
  // The file name without its extension, before a " (2)" is added when it is taken.
  std::string base;
  // The download's socket, once it is under way.
  std::weak_ptr<GurkSocket> socket;
  bool started = false;
  // Whether its transfer has begun (it may wait for its turn after it has started).
  bool transferring = false;
};

// The most downloads transferring at once; the others wait for their turn, so that a feed of
// thousands of new items neither opens thousands of connections and files nor floods its server.
inline constexpr std::size_t kMostTransfers = 16;

// Paths in the order of their texts: a comparison of paths goes through their parts one by one.
struct ByText {
  bool operator()(const std::filesystem::path& a, const std::filesystem::path& b) const { return a.native() < b.native(); }
};
using Targets = std::map<std::filesystem::path, PendingDownload, ByText>;

// The chosen downloads and link files by their targets (taken, though their files do not exist
// yet), with what the look-ups of a check need without a pass over all of them.
struct Pending {
  Targets targets;
  // The targets not yet started, by feed and folded item key.
  std::map<std::pair<std::string, std::string>, std::filesystem::path> unstarted;
  // Per feed: how many of its downloads are pending, and what became of those that ended, recorded
  // in its history in one write once none is pending.
  std::map<std::string, std::size_t> perFeed;
  std::map<std::string, std::vector<FeedHistory::Ended>> ended;
  // The started downloads waiting for their turn, in the order they started, and how many are
  // transferring; the timer starts the next ones on a later pass of the event loop.
  std::deque<std::filesystem::path> waiting;
  std::size_t transfers = 0;
  std::shared_ptr<Timer> turns;
};

// What choosing an item's target reads of the settings, the feed list and the folders, the same
// for every item of a page: read once for all of them.
struct Choosing {
  std::shared_ptr<FolderItem> folder;
  std::string tag;
  bool preferMagnets = false;
  bool prefixLinkType = false;
  bool prefixFeedTag = false;
  bool autoOpen = false;
  // What the extensions of download names tell, by extension.
  std::map<std::string, std::string> extensions;
  // The names in the folder, listed once for a page's items.
  std::optional<std::unordered_set<std::string>> names;
};

// The process's pending downloads.
Pending& pending();

// Their targets.
Targets& pendingTargets();

// Takes the target for the chosen download.
void addPending(const std::filesystem::path& target, PendingDownload download);

// The chosen download is made (or waits for its turn): it is no longer the item's unstarted one.
void markStarted(const std::filesystem::path& target, PendingDownload& download);

// Records the chosen downloads `targets` that have a history entry before the histories that list
// those items are saved. A download that ends stays recorded until none is pending: until then its
// target file, in place when it completed, tells it from one under way. `renamed` is the name the
// first target's file has taken instead (the type of what arrived). `later`: synced by
// SyncChosenDownloads.
void recordUnfinished(const std::vector<std::filesystem::path>& targets, const std::filesystem::path& renamed = {},
                      bool later = false);

// The target chosen for the item and not yet made.
std::optional<std::filesystem::path> chosenTarget(const std::string& feedURL, const Variant& itemKey);

// The boolean setting `key`.
bool setting(const std::string& key, bool defaultValue);

// Chooses the item's link and its target, and takes the target; none when the item has no usable
// link. `title` is set to the cleaned title as soon as it is known. `read` holds what was read for
// the page's earlier items, and is read when it holds nothing; `list` lists the folder's names
// with it, for a page's many items.
std::optional<std::filesystem::path> chooseTarget(const std::string& feedURL, const std::shared_ptr<Dictionary>& item,
                                                  const Variant& itemKey, bool retry, std::string& title,
                                                  std::optional<Choosing>& read, bool list = false);

// The names of the files in a folder, as listed() gives them; none when it cannot be read.
std::optional<std::unordered_set<std::string>> namesIn(const FolderItem& folder);

// A child of `folder` named `base` + "." + `extension` that is not taken yet; `names` as present().
std::shared_ptr<FolderItem> freeChild(const FolderItem& folder, const std::string& base, const std::string& extension,
                                      const std::unordered_set<std::string>* names = nullptr);

// The subfolder of a cleaned feed tag; nil when the tag names none.
std::shared_ptr<FolderItem> tagFolder(const FolderItem& downloads, const std::string& tag);

// The tag subfolder, made when missing; the downloads folder itself when the tag cleans to nothing.
std::shared_ptr<FolderItem> targetFolder(const FolderItem& downloads, const std::string& tag, bool organize);

// Starts the waiting downloads in turn while fewer than kMostTransfers transfer; a quitting
// program starts none.
void startWaiting();

}  // namespace GurkCore::detail
