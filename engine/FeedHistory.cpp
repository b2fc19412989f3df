#include "engine/FeedHistory.h"

#include "app/XMLDictionary.h"
#include "common/DateManipulation.h"
#include "common/DatePro.h"
#include "common/Helpers.h"
#include "common/StringLib.h"
#include "platform/framework/Exceptions.h"

#include <cctype>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <tuple>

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

// What tells one state of a file from another without reading it.
struct Signature {
  dev_t device;
  ino_t inode;
  off_t size;
  std::timespec modified;
  std::timespec changed;

  friend bool operator==(const Signature& a, const Signature& b) {
    auto fields = [](const Signature& s) {
      return std::tie(s.device, s.inode, s.size, s.modified.tv_sec, s.modified.tv_nsec, s.changed.tv_sec,
                      s.changed.tv_nsec);
    };
    return fields(a) == fields(b);
  }
};

std::optional<Signature> signatureOf(const std::filesystem::path& file) {
  struct stat status {};
  if (stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return Signature{status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
}

// A file changed within this many seconds may change again without a new signature (time stamps
// are coarser than writes): what was read of it is read again next time.
constexpr std::time_t kSettledSeconds = 2;

bool settled(const Signature& signature) {
  return signature.modified.tv_sec + kSettledSeconds < std::time(nullptr) &&
         signature.changed.tv_sec + kSettledSeconds < std::time(nullptr);
}

// A history as it was read from or written to its file; never changed once held.
struct Held {
  Signature signature;
  std::shared_ptr<Dictionary> history;
  // Whether the signature stands for the history: the program wrote it, or read it settled.
  bool trusted;
};

std::map<std::filesystem::path, Held>& held() {
  static std::map<std::filesystem::path, Held> histories;
  return histories;
}

// Keeps the history the program has just written to `file`.
void hold(const FolderItem& file, const std::shared_ptr<Dictionary>& history) {
  if (auto signature = signatureOf(file.Path())) held().insert_or_assign(file.Path(), Held{*signature, history, true});
  else held().erase(file.Path());
}

// Loads the history into `history`; false when there is none to use. A file that cannot be read
// is moved aside so that it is neither lost nor read again.
bool loadHistory(const FolderItem& file, const std::string& feedURL, std::shared_ptr<Dictionary>& history) {
  if (!file.Exists()) {
    Helpers::Log("GurkSocket.CompareHistory :: No history file found for " + feedURL, Helpers::kDebug);
    return false;
  }
  history = FeedHistory::Stored(file);
  if (history) return true;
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

// The history written whole to `file`; false, with the old file as it was, when it could not be.
bool save(const std::shared_ptr<Dictionary>& history, const FolderItem& file, const std::string& feedURL) {
  if (XMLDictionary::SaveXML(history, file, true, true)) {
    hold(file, history);
    return true;
  }
  held().erase(file.Path());
  Helpers::Log("FeedHistory :: Could not save the history of " + feedURL, Helpers::kError);
  return false;
}

// Saves the history with its entry `key` changed by `change` (which answers whether it changed
// anything); false when the history does not hold the entry or cannot be saved.
bool changeEntry(const FolderItem& historyFolder, const std::string& feedURL, const Variant& key,
                 const std::function<bool(Dictionary& entry)>& change) {
  auto file = FeedHistory::HistoryFile(historyFolder, feedURL);
  auto stored = FeedHistory::Stored(*file);
  auto entry = stored && stored->HasKey(key) ? stored->Value(key).As<Dictionary>() : nullptr;
  if (!entry) return false;
  auto changed = entry->Clone();
  if (!change(*changed)) return true;
  auto history = stored->Clone();
  history->Value(key, changed);
  return save(history, *file, feedURL);
}

constexpr const char* kFailures = "failures";
// Set on an entry whose download could not be made on this machine: fetched again at the next
// check, without counting a try.
constexpr const char* kWaiting = "waiting for its folder";

bool waiting(const Dictionary& entry) { return entry.Lookup(kWaiting, false).BooleanValue(); }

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

std::shared_ptr<Dictionary> Stored(const FolderItem& file) {
  auto signature = signatureOf(file.Path());
  auto found = held().find(file.Path());
  if (!signature) {
    if (found != held().end()) held().erase(found);
    return nullptr;
  }
  if (found != held().end() && found->second.trusted && found->second.signature == *signature)
    return found->second.history;
  auto history = std::make_shared<Dictionary>();
  if (!XMLDictionary::LoadXML(history, file)) {
    if (found != held().end()) held().erase(found);
    return nullptr;
  }
  held().insert_or_assign(file.Path(), Held{*signature, history, settled(*signature)});
  return history;
}

void Release() { held().clear(); }

Comparison CompareHistory(const FolderItem& historyFolder, const std::string& feedURL,
                          const std::shared_ptr<Dictionary>& items, const ChosenItems& chosen) {
  Comparison result;
  auto file = HistoryFile(historyFolder, feedURL);
  std::shared_ptr<Dictionary> oldHistory;
  bool firstCheck = !loadHistory(*file, feedURL, oldHistory);
  if (!oldHistory) oldHistory = std::make_shared<Dictionary>();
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
  for (const auto& key : history->Keys()) {
    auto entry = history->Value(key).As<Dictionary>();
    int tries = entry ? FailedTries(*entry) : 0;
    if ((tries > 0 && tries < kFetchTries) || (entry && waiting(*entry))) result.toRetry.push_back({key, entry});
  }
  // Unchanged, the history stays the one held, so that what was worked out of it still holds.
  const bool changed = !sameKeys(*history, *oldHistory);
  if (!changed) history = oldHistory;
  if (chosen) chosen(result.toDownload, result.toRetry);
  if (changed && history->Count() > 0) result.saved = save(history, *file, feedURL);
  result.history = result.saved.value_or(true) ? history : oldHistory;
  return result;
}

bool Forget(const FolderItem& historyFolder, const std::string& feedURL, const Variant& key) {
  auto file = HistoryFile(historyFolder, feedURL);
  auto stored = Stored(*file);
  if (!stored || !stored->HasKey(key)) return false;
  if (auto entry = stored->Value(key).As<Dictionary>(); entry && (FailedTries(*entry) > 0 || waiting(*entry)))
    return false;
  auto history = stored->Clone();
  history->Remove(key);
  if (history->Count() > 0) {
    save(history, *file, feedURL);
  } else {
    file->Delete();
    held().erase(file->Path());
  }
  return true;
}

bool Failed(const FolderItem& historyFolder, const std::string& feedURL, const Variant& key) {
  return changeEntry(historyFolder, feedURL, key, [](Dictionary& entry) {
    entry.Value(kFailures, FailedTries(entry) + 1);
    if (entry.HasKey(kWaiting)) entry.Remove(kWaiting);
    return true;
  });
}

bool Postponed(const FolderItem& historyFolder, const std::string& feedURL, const Variant& key) {
  return changeEntry(historyFolder, feedURL, key, [](Dictionary& entry) {
    if (waiting(entry)) return false;
    entry.Value(kWaiting, true);
    return true;
  });
}

bool Fetched(const FolderItem& historyFolder, const std::string& feedURL, const Variant& key) {
  return changeEntry(historyFolder, feedURL, key, [](Dictionary& entry) {
    if (FailedTries(entry) == 0 && !waiting(entry)) return false;
    if (entry.HasKey(kFailures)) entry.Remove(kFailures);
    if (entry.HasKey(kWaiting)) entry.Remove(kWaiting);
    return true;
  });
}

int FailedTries(const Dictionary& entry) { return entry.Lookup(kFailures, 0).IntegerValue(); }

void CleanUnusedHistory(const FolderItem& historyFolder, const std::shared_ptr<Dictionary>& feeds) {
  if (!feeds) return;
  std::set<std::string> kept;
  for (const auto& key : feeds->Keys()) kept.insert(upper(StringLib::StringMD5(key.StringValue()) + ".plist"));
  for (const auto& entry : historyFolder.Items()) {
    if (!isHistoryName(entry->Name()) || kept.contains(upper(entry->Name()))) continue;
    std::error_code error;
    if (std::filesystem::symlink_status(entry->Path(), error).type() != std::filesystem::file_type::regular) continue;
    entry->Delete();
    held().erase(entry->Path());
  }
}

}  // namespace FeedHistory
