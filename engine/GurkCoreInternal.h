// The engine module's functions beyond its own: the check's state and its end, the messages, the
// choosing and the bookkeeping of downloads, the texts made fit for names, the troubles told.
#pragma once

#include "engine/FeedHistory.h"
#include "engine/GurkCore.h"
#include "platform/framework/runtime/Dictionary.h"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Picture;

namespace Cocoa {
class NSImage;
}

namespace GurkCore {

// --- The check cycle ---

// StartTimer now, or once the check under way has ended.
void StartTimerAfterCheck();
// Stops the check timer, drops the queued sockets and pending download timers, and ends the
// downloads under way; the items of those timers and downloads leave their feeds' histories.
void Shutdown();

// The histories the running check has compared, by history file name: the Recent menu built at
// the check's end reads these instead of their files. They may be the ones FeedHistory::Stored
// holds: an entry is replaced, never changed in place.
std::map<std::string, std::shared_ptr<Dictionary>>& CheckedHistories();
// Called when the last feed request of a check has ended: lets go of the histories it held and
// of its hold on the time zone, read once per check.
void CheckEnded();
// Once no feed request, download timer or download is under way: lets go of every history read or
// written (a check reads a file again only when its page brings a change or the file has changed)
// and gives the memory back to the system.
void ReleaseWhenIdle();
// The feed list as the running check read it (while its requests or download timers are under
// way), else read afresh.
std::shared_ptr<Dictionary> CheckFeeds();

// Shows a message to the user; tests replace the presenter (the default is a modal note).
void ShowMessage(const std::string& message);
// Shows the message on a later pass of the event loop, after those queued before it, one at a
// time, so that what is under way goes on meanwhile; nothing while a message under `key` waits or
// is up.
void ShowMessageLater(const std::string& key, const std::string& message);
using MessagePresenter = std::function<void(const std::string& message)>;
// Installs `presenter` (nullptr: the modal note); answers the previous one.
MessagePresenter SetMessagePresenter(MessagePresenter presenter);

// --- New items ---

// Chooses the link and the target file of each item a feed's page brought (new items, then those
// whose downloads failed before), from the `from`th of them on, until `deadline` has passed (one
// at least), and records them as unfinished, in one write, synced by SyncChosenDownloads before
// the history that lists them is saved: a run killed before their files are in place fetches them
// again. Answers where it stopped: all are chosen once that is the number of both lists' items.
std::size_t ChooseDownloads(const std::string& feedURL, const std::vector<FeedHistory::NewItem>& toDownload,
                            const std::vector<FeedHistory::NewItem>& toRetry, std::size_t from = 0,
                            std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max());
// Syncs the record of what ChooseDownloads chose: once for all the pages of a pass.
void SyncChosenDownloads();
// Lets go of the feed's chosen downloads that have not started (its history could not be saved).
void DropChosenDownloads(const std::string& feedURL);
// Announces that the item `title` has been added: the title as the feed gave it, as ShownText;
// `fileName` (the file made for it) stands for a title that leaves nothing.
void NotifyAdded(const std::string& title, const std::string& fileName);
// The downloads GetLink started that have not ended yet.
std::size_t PendingDownloads();
// Renames a downloaded file to the first free name `base` + "." + `extension` (a " (2)" added
// when taken) in its folder, once its download has ended; answers its path, the old one when it
// cannot be renamed.
std::filesystem::path Retyped(const std::filesystem::path& file, const std::string& base, const std::string& extension);
// Called when the file of the download or link file chosen as `target` is in place at `file`:
// when a file of the same name without a " (N)" (or with another one) holds the same bytes, the
// copy under the later name is removed; answers whether that was `file`. The item counts as
// downloaded all the same.
bool RemovedAsCopy(const std::filesystem::path& target, const std::filesystem::path& file);
// Called by a download socket when its transfer has ended: `completed` when its file is in place.
// A download that failed for a cause on this machine (`causeHere`: no folder, no room, no
// permission) counts no try against its item, which the next checks fetch again.
void DownloadEnded(const std::filesystem::path& target, bool completed, bool causeHere = false);

// Ends the chosen downloads and those under way; their partial files go, no notice is posted for
// them, and their items leave their feeds' histories (a retried item stays, to be tried again), in
// one write per feed with the outcomes `unmade` adds.
void EndDownloads(std::map<std::string, std::vector<FeedHistory::Ended>> unmade = {});
// Takes the items whose downloads an earlier run chose and did not finish (it was killed) out of
// their feeds' histories, so that the first check fetches them again; a listed download whose file
// is in place had completed (a retried item's failed tries are then cleared). Called at start-up.
void ForgetUnfinishedDownloads();
// Removes the partial files a killed run left in the history folder, the downloads folder and the
// subfolders of the listed feeds' tags; the user's files and running writes stay. Called at start-up.
void RemoveLeftoverPartialFiles();
// Takes the item `itemKey` out of the feed's history (and out of the running check's copy), so
// that the next check fetches it again; a null key changes nothing.
void ForgetItem(const std::string& feedURL, const Variant& itemKey);

// A title or tag made fit for a file name: controls removed, ":" as "-", no leading ".", "/" as
// " - ".
std::string CleanName(const std::string& text);
// The text without control characters (C0, DEL and C1).
std::string WithoutControls(const std::string& text);
// A feed's text fit to be shown on one line: tabs and line ends as spaces, other controls removed.
std::string ShownText(const std::string& text);

// --- Troubles the user is told of ---

// Downloads cannot be written into `folder`: told once per check, with the cause (the folder, its
// disk or its permissions when one of them is it, else `reason`).
void DownloadsUnwritable(const std::string& folder, const std::string& reason);
// The feed histories cannot be saved, so no new item is fetched: told once, by a notification and
// a line in the status menu, until a history has been saved again.
void HistoryUnwritable();
void HistoryWritable();
// A check begins: what was told once per check may be told again.
void CheckBegins();

// --- Recent items and the status picture ---

// A picture as the status item shows it: a template image of 16 by 16 points; nil (and an error
// line in the log) for a missing picture.
std::shared_ptr<Cocoa::NSImage> StatusImage(const std::shared_ptr<Picture>& picture);

}  // namespace GurkCore
