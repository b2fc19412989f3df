// The feed list and the engine's folders, read from the settings on every call.
#include "app/AppSettings.h"
#include "app/QelSmartPreferences.h"
#include "common/Helpers.h"
#include "engine/GurkCore.h"
#include "platform/framework/Exceptions.h"
#include "platform/framework/SpecialFolder.h"

namespace GurkCore {

std::shared_ptr<Dictionary> RSSFeeds() {
  Variant stored = AppSettings::Prefs().Value("RSSFeeds", Variant());
  if (stored.IsNull()) return nullptr;
  auto feeds = stored.As<Dictionary>();
  if (!feeds) throw IllegalCastException("the feed list is no dictionary");
  return feeds;
}

void RSSFeeds(const std::shared_ptr<Dictionary>& feeds) { AppSettings::Prefs().Value("RSSFeeds") = Variant(feeds); }

std::shared_ptr<FolderItem> DownloadsFolder() {
  std::string path = AppSettings::Prefs().Value("DownloadsFolder", "").StringValue();
  if (path.empty()) return SpecialFolder::Documents();
  if (!std::filesystem::path(path).is_absolute()) {
    Helpers::Log("GurkCore.DownloadsFolder :: The downloads folder is no absolute path: " + path, Helpers::kError);
    return nullptr;
  }
  auto folder = std::make_shared<FolderItem>(path);
  if (folder->Exists()) return folder;
  auto parent = folder->Parent();
  if (!parent || !parent->Directory()) {
    Helpers::Log("GurkCore.DownloadsFolder :: The folder holding the downloads folder is missing: " + path,
                 Helpers::kError);
    return nullptr;
  }
  folder->CreateAsFolder();
  if (folder->LastErrorCode() != 0)
    Helpers::Log("GurkCore.DownloadsFolder :: Could not make the downloads folder " + path + " (error " +
                     std::to_string(folder->LastErrorCode()) + ")",
                 Helpers::kError);
  return folder;
}

void DownloadsFolder(const std::shared_ptr<FolderItem>& folder) {
  if (folder) AppSettings::Prefs().Value("DownloadsFolder") = folder->NativePath();
}

std::shared_ptr<FolderItem> HistoryFolder() {
  auto support = QelSmartPreferences::AppSupportFolder("Gullrake", true);
  if (!support) throw NilObjectException("there is no support folder");
  auto history = support->Child("History");
  if (!history->Exists()) history->CreateAsFolder();
  return history;
}

}  // namespace GurkCore
