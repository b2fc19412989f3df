#include "engine/FeedHistory.h"

#include "app/XMLDictionary.h"
#include "common/DateManipulation.h"
#include "common/DatePro.h"
#include "common/Helpers.h"
#include "common/StringLib.h"
#include "platform/framework/Exceptions.h"

#include <cctype>
#include <filesystem>
#include <optional>
#include <set>

namespace {

// Seconds since 1970 of the moment the date states.
double momentOf(const DatePro& date) { return date.UnixEpoch() - date.GMTOffset() * 3600; }

// The moment of an item's "pubDate", read as ISO 8601 or as a feed date; none when it is missing
// or unreadable.
std::optional<double> publishedMoment(const Dictionary& item) {
  std::string text = item.Lookup("pubDate", "").StringValue();
  if (text.empty()) return std::nullopt;
  DatePro published;
  try {
    published.ISO8601(text);
    return momentOf(published);
  } catch (const UnsupportedFormatException&) {
    if (DateManipulation::ParseDateAndTime(text, published)) return momentOf(published);
  }
  return std::nullopt;
}

bool isRecent(const Dictionary& item) {
  std::optional<double> published = publishedMoment(item);
  return !published || *published > momentOf(DatePro()) - FeedHistory::kRecentSeconds;
}

// Loads the history into `history`; false when there is none to use. A file that cannot be read
// is moved aside so that it is neither lost nor read again.
bool loadHistory(const FolderItem& file, const std::string& feedURL, const std::shared_ptr<Dictionary>& history) {
  if (!file.Exists()) {
    Helpers::Log("GurkSocket.CompareHistory :: No history file found for " + feedURL, Helpers::kDebug);
    return false;
  }
  if (XMLDictionary::LoadXML(history, file)) return true;
  history->Clear();
  FolderItem aside(file.Path());
  aside.Name(file.Name() + ".bad");
  Helpers::Log("GurkSocket.CompareHistory :: Unreadable history file for " + feedURL + " moved to " + aside.Name() +
                   " (error " + std::to_string(aside.LastErrorCode()) + ")",
               Helpers::kError);
  return false;
}

// Whether the two hold the same keys in the same order; the values of kept keys are the same objects.
bool sameKeys(const Dictionary& a, const Dictionary& b) {
  if (a.Count() != b.Count()) return false;
  for (std::int64_t index = 0; index < a.Count(); ++index)
    if (a.Key(index) != b.Key(index)) return false;
  return true;
}

void save(const std::shared_ptr<Dictionary>& history, const FolderItem& file, const std::string& feedURL) {
  if (!XMLDictionary::SaveXML(history, file, true, true))
    Helpers::Log("FeedHistory :: Could not save the history of " + feedURL, Helpers::kError);
}

bool isHistoryName(const std::string& name) {
  if (name.size() != 32 + 6 || name.substr(32) != ".plist") return false;
  for (std::size_t index = 0; index < 32; ++index)
    if (!std::isxdigit(static_cast<unsigned char>(name[index]))) return false;
  return true;
}

std::string upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

namespace FeedHistory {

std::shared_ptr<FolderItem> HistoryFile(const FolderItem& historyFolder, const std::string& feedURL) {
  return historyFolder.Child(StringLib::StringMD5(feedURL) + ".plist");
}

Comparison CompareHistory(const FolderItem& historyFolder, const std::string& feedURL,
                          const std::shared_ptr<Dictionary>& items) {
  Comparison result;
  auto file = HistoryFile(historyFolder, feedURL);
  auto oldHistory = std::make_shared<Dictionary>();
  bool firstCheck = !loadHistory(*file, feedURL, oldHistory);
  auto history = std::make_shared<Dictionary>();
  if (!items || items->Count() == 0)
    Helpers::Log("GurkSocket.CompareHistory :: No feeditems available in " + feedURL, Helpers::kDebug);
  int position = 0;
  for (const auto& key : items ? items->Keys() : std::vector<Variant>()) {
    ++position;
    auto item = items->Value(key).As<Dictionary>();
    if (!item) continue;
    if (oldHistory->HasKey(key)) {
      history->Value(key, oldHistory->Value(key));
      continue;
    }
    result.hasNewItems = true;
    if (!firstCheck || position <= kFirstItems || isRecent(*item)) result.toDownload.push_back({key, item});
    item->Value("downloaded", DatePro().ISO8601());
    history->Value(key, item);
  }
  for (const auto& key : oldHistory->Keys())
    if (!history->HasKey(key) && history->Count() < kMaxEntries) history->Value(key, oldHistory->Value(key));
  if (history->Count() > 0 && !sameKeys(*history, *oldHistory)) save(history, *file, feedURL);
  result.history = history;
  return result;
}

bool Forget(const FolderItem& historyFolder, const std::string& feedURL, const Variant& key) {
  auto file = HistoryFile(historyFolder, feedURL);
  auto history = std::make_shared<Dictionary>();
  if (!file->Exists() || !XMLDictionary::LoadXML(history, *file) || !history->HasKey(key)) return false;
  history->Remove(key);
  if (history->Count() == 0) file->Delete();
  else save(history, *file, feedURL);
  return true;
}

void CleanUnusedHistory(const FolderItem& historyFolder, const std::shared_ptr<Dictionary>& feeds) {
  if (!feeds) return;
  std::set<std::string> kept;
  for (const auto& key : feeds->Keys()) kept.insert(upper(StringLib::StringMD5(key.StringValue()) + ".plist"));
  for (const auto& entry : historyFolder.Items()) {
    if (!isHistoryName(entry->Name()) || kept.contains(upper(entry->Name()))) continue;
    std::error_code error;
    if (std::filesystem::symlink_status(entry->Path(), error).type() != std::filesystem::file_type::regular) continue;
    entry->Delete();
  }
}

}  // namespace FeedHistory
