// The engine's module: the check cycle and its state, the feed list and folders, what becomes of a
// new feed item (a downloaded file or a link file in the downloads folder), the recent items and
// the status picture. What the rest of the engine, its tests and start-up use besides is in
// GurkCoreInternal.h.
#pragma once

#include "platform/framework/runtime/Dictionary.h"
#include "platform/framework/files/FolderItem.h"

#include <list>
#include <memory>
#include <string>
#include <vector>

class DownloadTimer;
class GurkSocket;
class GurkTimer;

namespace GurkCore {

// --- The check cycle ---

// A new repeating check timer of "CheckInterval" minutes (at least 5), then a check at once.
void StartTimer();
// Switches the check timer off.
void PauzeTimer();
// The connection test, then one request per feed of the list and the clean-up of unused history
// files. Ignored while an earlier call's connection test is still waiting.
void CheckNow();
// Deletes the history files of feeds no longer listed.
void CleanUnusedHistory();
std::shared_ptr<GurkTimer> TheTimer();
// The feed requests under way, in the order they were sent.
std::vector<std::shared_ptr<GurkSocket>>& TheSockets();
// The one-shot timers waiting to hand a new item to GetLink.
std::list<std::shared_ptr<DownloadTimer>>& DownloadTimers();

// --- Feed list and folders ---

// The feed list, feed URL to feed entry; nil when it was never saved.
std::shared_ptr<Dictionary> RSSFeeds();
void RSSFeeds(const std::shared_ptr<Dictionary>& feeds);
// The downloads folder: the stored path, made when missing and its parent exists (else nil and
// a log line); the Documents folder when no path is stored.
std::shared_ptr<FolderItem> DownloadsFolder();
// Stores the folder's path; nil changes nothing.
void DownloadsFolder(const std::shared_ptr<FolderItem>& folder);
// <support folder>/History, made when missing.
std::shared_ptr<FolderItem> HistoryFolder();
// The feed's "tag" in the feed list, or the host of its URL when the list does not name it.
std::string GetFeedTag(const std::shared_ptr<Dictionary>& feeds, const std::string& feedURL);

// --- New items ---

// Makes the item's chosen download or link file, or chooses them first: downloads the link (a
// download socket, not queued) or writes an ".inetloc" link file for it, in the downloads folder
// or its tag subfolder, following the settings. A download that does not complete counts as a
// failed try of the item `itemKey` in the feed's history.
void GetLink(const std::string& feedURL, const std::shared_ptr<Dictionary>& item, const Variant& itemKey = {});
// The URL's last path segment, query and fragment cut; "" when the path ends with "/".
std::string FileNameFromURL(const std::string& url);

// --- Recent items and the status picture ---

// The newest dated history entries, at most "RecentCount", newest first, keyed by link: records
// of "title", "link", "date" (a DatePro in the local offset) and "feedname". Never nil.
std::shared_ptr<Dictionary> GatherArticlesChronologically();
// The display name of the feed whose URL has this MD5 text; "" for none.
std::string GetFeedNameByHash(const std::string& hash);
// The status item's picture: "import" when new items wait, else "rakebutton".
void MarkNew(bool newItems);

}  // namespace GurkCore
