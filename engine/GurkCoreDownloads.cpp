// The making of downloads and link files, in turn.
#include "app/AppSettings.h"
#include "app/QelSmartPreferences.h"
#include "app/XMLDictionary.h"
#include "common/Globals.h"
#include "common/Helpers.h"
#include "common/NotificationCenter.h"
#include "engine/GurkCoreDetail.h"
#include "engine/GurkCoreInternal.h"
#include "platform/framework/gui/Application.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/files/Opener.h"
#include "platform/framework/files/PartialFile.h"

#include <set>

namespace GurkCore {

using namespace detail;

namespace {

// A magnet link opened as itself, when it is one and holds no control characters.
void openMagnet(const std::string& link) {
  bool plain = std::ranges::none_of(link, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
  if (link.starts_with("magnet:?") && plain && !ShowFeedURL(link))
    Helpers::Log("GurkCore.GetLink :: Could not open the magnet link", Helpers::kDebug);
}

// Tells the user that a download could not be written; the item waits for a later check.
void unwritable(const std::filesystem::path& target, const std::string& reason) {
  GurkCore::DownloadsUnwritable(target.parent_path().string(), reason);
  GurkCore::DownloadEnded(target, false, true);
}

void startDownload(const std::filesystem::path& target, PendingDownload& chosen) {
  auto socket = std::make_shared<GurkSocket>();
  socket->ItemTitle = chosen.rawTitle;
  socket->TypeUnknown = chosen.untyped;
  chosen.socket = socket;
  std::string reason;
  try {
    socket->Send("GET", chosen.download, target);
    return;
  } catch (const IOException& error) {
    reason = error.Message();
    Helpers::Log("GurkCore.GetLink :: Downloading " + chosen.download + " in the foreground", error, Helpers::kDebug);
  }
  // The socket could not write the file: the blocking download tries once more.
  std::shared_ptr<HTTPSocket> blocking;
  int timeOut = AppSettings::Prefs().Value("TimeOut", Globals::kDefaultTimeOut).IntegerValue();
  const std::string title = chosen.rawTitle;
  try {
    auto file = Globals::DownloadFile(chosen.download, std::make_shared<FolderItem>(target.parent_path()),
                                      target.filename().string(), blocking, timeOut);
    if (file && file->Exists()) {
      const bool copy = GurkCore::RemovedAsCopy(target, file->Path());
      GurkCore::DownloadEnded(target, true);
      if (!copy) GurkCore::NotifyAdded(title, target.filename().string());
      return;
    }
  } catch (const IOException& error) {
    Helpers::Log("GurkCore.GetLink :: Could not write " + target.string(), error, Helpers::kError);
  }
  unwritable(target, reason);
}

// `chosen` is a copy: its entry leaves the pending downloads once the file is written.
void writeLinkFile(const std::filesystem::path& target, PendingDownload chosen) {
  auto record = std::make_shared<Dictionary>();
  record->Value("URL", chosen.link);
  if (!XMLDictionary::SaveXML(record, FolderItem(target), true, true)) {
    Helpers::Log("GurkCore.GetLink :: Failed to write the link file " + target.filename().string(), Helpers::kError);
    return unwritable(target, "the link file could not be written");
  }
  const bool copy = GurkCore::RemovedAsCopy(target, target);
  GurkCore::DownloadEnded(target, true);
  if (copy) return;
  if (chosen.open) openMagnet(chosen.link);
  GurkCore::NotifyAdded(chosen.rawTitle, target.filename().string());
}

// Makes the chosen download or link file; a download may wait for its turn.
void make(const std::filesystem::path& target) {
  auto found = pendingTargets().find(target);
  if (found == pendingTargets().end()) return;
  PendingDownload& chosen = found->second;
  markStarted(target, chosen);
  if (chosen.download.empty()) return writeLinkFile(target, chosen);
  pending().waiting.push_back(target);
  if (pending().transfers < kMostTransfers) startWaiting();
}

// The item's file cannot be made in `folder` for a cause on this machine: told once per check, and
// the item waits for a later check.
void waitForFolder(const std::string& feedURL, const Variant& itemKey, const std::string& folder,
                   const std::string& reason) {
  GurkCore::DownloadsUnwritable(folder, reason);
  if (itemKey.IsNull()) return;
  FeedHistory::Postponed(*GurkCore::HistoryFolder(), feedURL, itemKey);
  Helpers::Log("GurkCore.GetLink :: An item of " + feedURL + " waits for the downloads folder", Helpers::kDebug);
}

}  // namespace

namespace detail {

void startWaiting() {
  Pending& state = pending();
  while (state.transfers < kMostTransfers && !state.waiting.empty()) {
    if (const Application* app = Application::Current(); app && app->Quitting()) return;
    const std::filesystem::path target = state.waiting.front();
    state.waiting.pop_front();
    auto found = state.targets.find(target);
    if (found == state.targets.end()) continue;
    found->second.transferring = true;
    ++state.transfers;
    startDownload(target, found->second);
  }
}

}  // namespace detail

void GetLink(const std::string& feedURL, const std::shared_ptr<Dictionary>& item, const Variant& itemKey) {
  std::string title;
  try {
    if (!item) throw NilObjectException("there is no item");
    auto target = chosenTarget(feedURL, itemKey);
    // The downloads folder cannot be had (its disk is not there).
    if (!target && !DownloadsFolder())
      return waitForFolder(feedURL, itemKey, AppSettings::Prefs().Value("DownloadsFolder", "").StringValue(),
                           "the folder holding it is missing");
    if (!target) {
      bool retry = FeedHistory::FailedTries(*item) > 0;
      std::optional<Choosing> read;
      target = chooseTarget(feedURL, item, itemKey, retry, title, read);
      if (!target) return;
      recordUnfinished({*target});
    }
    title = pendingTargets().at(*target).title;
    make(*target);
  } catch (const NilObjectException& error) {
    Helpers::Log("GurkCore.GetLink :: Failed to download item " + title, error, Helpers::kError);
    ShowMessage("Failed to download item\n\n" + title);
  } catch (const IOException& error) {
    // A tag's folder that cannot be made in the downloads folder: told as a folder that cannot be
    // written, and the item waits for a later check.
    auto downloads = DownloadsFolder();
    waitForFolder(feedURL, itemKey, downloads ? downloads->NativePath() : "", error.Message());
  }
}

void NotifyAdded(const std::string& title, const std::string& fileName) {
  if (!setting("ShowNotifications", true)) return;
  std::string shown = ShownText(title);
  if (shown.find_first_not_of(' ') == std::string::npos) shown = fileName;
  NotificationCenter::Notify("New item", "", shown + " has been added!", "", "");
}

void RemoveLeftoverPartialFiles() {
  try {
    // Histories are written whole through partial files too.
    std::set<std::filesystem::path> folders{HistoryFolder()->Path()};
    auto downloads = DownloadsFolder();
    if (downloads) folders.insert(downloads->Path());
    if (auto feeds = RSSFeeds(); downloads && feeds) {
      for (const auto& key : feeds->Keys()) {
        auto sub = tagFolder(*downloads, CleanName(GetFeedTag(feeds, key.StringValue())));
        std::error_code error;
        if (sub && std::filesystem::symlink_status(sub->Path(), error).type() == std::filesystem::file_type::directory)
          folders.insert(sub->Path());
      }
    }
    int removed = 0;
    for (const auto& folder : folders) removed += Net::PartialFile::RemoveAbandoned(folder);
    if (removed > 0)
      Helpers::Log("GurkCore.RemoveLeftoverPartialFiles :: Removed " + std::to_string(removed) +
                       " partial files an earlier run left",
                   Helpers::kNotice);
  } catch (const RuntimeException& error) {
    Helpers::Log("GurkCore.RemoveLeftoverPartialFiles :: The downloads folders were not cleaned", error,
                 Helpers::kError);
  }
}

}  // namespace GurkCore
