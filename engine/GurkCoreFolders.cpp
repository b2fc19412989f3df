// The feed list and the engine's folders, read from the settings on every call, and the feeds' tags.
#include "app/AppSettings.h"
#include "app/QelSmartPreferences.h"
#include "common/Helpers.h"
#include "common/MiscMethods.h"
#include "engine/GurkCore.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/files/SpecialFolder.h"

namespace GurkCore {

// Turns stored settings into objects the engine can use, refusing or replacing values that do not
// fit. The feed list is null when no usable one is stored, and its setter writes the same key. A
// downloads path that cannot be used gives null, while a missing support folder makes the history
// folder's getter throw. Both folders are created on first need. The tag lookup works on a list
// its caller passes in.
std::shared_ptr<Dictionary> RSSFeeds() {
  Variant stored = AppSettings::Prefs().Value("RSSFeeds", Variant());
  if (stored.IsNull()) return nullptr;
  // Hand edits can leave a text for the list or for an entry: the list is then none, and the entry
  // one with no fields of its own.
  auto feeds = stored.Type() == Variant::TypeObject ? stored.As<Dictionary>() : nullptr;
  if (!feeds) {
    Helpers::Log("GurkCore.RSSFeeds :: The feed list is no dictionary; no feed is checked", Helpers::kError);
    return nullptr;
  }
  for (const auto& key : feeds->Keys()) {
    const Variant entry = feeds->Value(key);
    if (entry.Type() == Variant::TypeObject && entry.As<Dictionary>()) continue;
    Helpers::Log("GurkCore.RSSFeeds :: The entry of " + key.StringValue() + " is no dictionary; its defaults are used",
                 Helpers::kError);
    // Replaces the value of a key already present, so the list keeps its feeds.
    feeds->Value(key, std::make_shared<Dictionary>());
  }
  return feeds;
}

void RSSFeeds(const std::shared_ptr<Dictionary>& feeds) { AppSettings::Prefs().Value("RSSFeeds") = Variant(feeds); }

std::shared_ptr<FolderItem> DownloadsFolder() {
  std::string path = AppSettings::Prefs().Value("DownloadsFolder", "").StringValue();
  if (path.empty()) return SpecialFolder::Documents();
  // A relative path would depend on the process's working directory.
  if (!std::filesystem::path(path).is_absolute()) {
    Helpers::Log("GurkCore.DownloadsFolder :: The downloads folder is no absolute path: " + path, Helpers::kError);
    return nullptr;
  }
  auto folder = std::make_shared<FolderItem>(path);
  if (folder->Exists()) return folder;
  auto parent = folder->Parent();
  // With /Volumes/Disk/Feeds stored and no Disk there, the answer is null and nothing is created.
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
  // Answered even when creation failed, so a non-null result does not prove that the folder
  // exists.
  return folder;
}

void DownloadsFolder(const std::shared_ptr<FolderItem>& folder) {
  // A null folder leaves the stored path as it was.
  if (folder) AppSettings::Prefs().Value("DownloadsFolder") = folder->NativePath();
}

std::shared_ptr<FolderItem> HistoryFolder() {
  auto support = QelSmartPreferences::AppSupportFolder("Gullrake", true);
  if (!support) throw NilObjectException("there is no support folder");
  auto history = support->Child("History");
  if (!history->Exists()) history->CreateAsFolder();
  return history;
}

// A listed entry without a "tag" gives "", not the host; the URL's host stands in only when the
// feed has no entry.
std::string GetFeedTag(const std::shared_ptr<Dictionary>& feeds, const std::string& feedURL) {
  if (feeds && feeds->HasKey(feedURL)) {
    if (auto entry = feeds->Value(feedURL).As<Dictionary>()) return entry->Lookup("tag", "").StringValue();
  }
  return MiscMethods::URLHost(feedURL, false);
}

}  // namespace GurkCore
