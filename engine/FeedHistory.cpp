#include "engine/FeedHistory.h"

#include "engine/HistoryRecord.h"

#include "app/XMLDictionary.h"
#include "common/DateManipulation.h"
#include "common/DatePro.h"
#include "common/Helpers.h"
#include "common/StringLib.h"
#include "platform/framework/runtime/AsciiCase.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/runtime/MD5Digest.h"
#include "platform/framework/runtime/Utf8.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <unordered_map>
#include <vector>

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

using FeedHistory::Signature;

// A file changed within this many seconds may change again without a new signature (time stamps
// are coarser than writes): what was read of it is read again next time.
constexpr std::time_t kSettledSeconds = 2;

bool settled(const Signature& signature) {
  return signature.modifiedSeconds + kSettledSeconds < std::time(nullptr) &&
         signature.changedSeconds + kSettledSeconds < std::time(nullptr);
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

using FeedPage::KeyDigest;

// What a comparison needs of a history to tell a page that changes nothing, without reading it:
// its keys in order and whether it holds entries to fetch again. Kept while the file keeps its
// signature, also when the histories themselves are let go.
struct Known {
  Signature signature;
  bool trusted;
  std::vector<KeyDigest> keys;
  bool retries;
  // The last page told unchanged by its keys, and whether it had none.
  std::optional<FeedPage::Stamp> page = std::nullopt;
  bool pageEmpty = false;
};

std::map<std::filesystem::path, Known>& known() {
  static std::map<std::filesystem::path, Known> files;
  return files;
}

bool toRetry(const Dictionary& entry);

void learn(const std::filesystem::path& file, const Signature& signature, bool trusted, const Dictionary& history) {
  Known summary{signature, trusted, {}, false};
  summary.keys.reserve(static_cast<std::size_t>(history.Count()));
  for (std::int64_t index = 0; index < history.Count(); ++index) {
    summary.keys.push_back(FeedHistory::Digest(history.Key(index)));
    auto entry = history.Value(history.Key(index)).As<Dictionary>();
    summary.retries = summary.retries || (entry && toRetry(*entry));
  }
  // What the program wrote, or read settled, is recorded for the next start.
  if (trusted && (history.Count() < HistoryRecord::kLeastEntries || !HistoryRecord::Describes(file, signature)))
    HistoryRecord::Write(file, signature, history, summary.keys, summary.retries);
  known().insert_or_assign(file, std::move(summary));
}

void forget(const std::filesystem::path& file) {
  held().erase(file);
  known().erase(file);
  HistoryRecord::Remove(file);
}

// Keeps the history the program has just written to `file`.
void hold(const FolderItem& file, const std::shared_ptr<Dictionary>& history) {
  if (auto signature = FileSignature::Of(file.Path())) {
    held().insert_or_assign(file.Path(), Held{*signature, history, true});
    learn(file.Path(), *signature, true, *history);
  } else {
    forget(file.Path());
  }
}

// What is known of the file when it tells a page that changes nothing: the file unchanged since,
// and no entry to fetch again; nil otherwise.
Known* settledSummary(const std::filesystem::path& file) {
  auto found = known().find(file);
  if (found == known().end()) {
    auto signature = FileSignature::Of(file);
    if (signature && FeedHistory::Recorded(FolderItem(file), *signature)) found = known().find(file);
    if (found == known().end()) return nullptr;
  }
  if (found == known().end() || !found->second.trusted || found->second.retries) return nullptr;
  auto signature = FileSignature::Of(file);
  return signature && *signature == found->second.signature ? &found->second : nullptr;
}

// Whether a page of these keys leaves the history as it is: they are the history's first keys in
// its order, and no older entry is beyond the cap.
bool unchangedBy(const Known& summary, const std::vector<KeyDigest>& keys) {
  return keys.size() <= summary.keys.size() && std::equal(keys.begin(), keys.end(), summary.keys.begin()) &&
         summary.keys.size() <= std::max<std::size_t>(keys.size(), FeedHistory::kMaxEntries);
}

// The keys of the items in the set, in its order.
std::vector<KeyDigest> digestsOf(const Dictionary& items) {
  std::vector<KeyDigest> keys;
  const std::vector<Variant> values = items.Values();
  for (std::size_t index = 0; index < values.size(); ++index)
    if (values[index].As<Dictionary>()) keys.push_back(FeedHistory::Digest(items.Key(static_cast<std::int64_t>(index))));
  return keys;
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
  forget(file.Path());
  Helpers::Log("FeedHistory :: Could not save the history of " + feedURL, Helpers::kError);
  return false;
}

constexpr const char* kFailures = "failures";
// Set on an entry whose download could not be made on this machine: fetched again at the next
// check, without counting a try.
constexpr const char* kWaiting = "waiting for its folder";

bool waiting(const Dictionary& entry) { return entry.Lookup(kWaiting, false).BooleanValue(); }

// An entry whose download failed at fewer than kFetchTries checks, or could not be made here.
bool toRetry(const Dictionary& entry) {
  const int tries = FeedHistory::FailedTries(entry);
  return (tries > 0 && tries < FeedHistory::kFetchTries) || waiting(entry);
}

// The entry changed as the outcome tells; false when it stays as it was.
bool change(Dictionary& entry, FeedHistory::Outcome outcome) {
  using FeedHistory::Outcome;
  if (outcome == Outcome::Postponed) {
    if (waiting(entry)) return false;
    entry.Value(kWaiting, true);
    return true;
  }
  if (outcome == Outcome::Fetched && FeedHistory::FailedTries(entry) == 0 && !waiting(entry)) return false;
  if (outcome == Outcome::Failed) entry.Value(kFailures, FeedHistory::FailedTries(entry) + 1);
  else if (entry.HasKey(kFailures)) entry.Remove(kFailures);
  if (entry.HasKey(kWaiting)) entry.Remove(kWaiting);
  return true;
}

bool isHistoryName(const std::string& name) {
  if (name.size() != 32 + 6 || name.substr(32) != ".plist") return false;
  for (std::size_t index = 0; index < 32; ++index)
    if (!ascii::isHexDigit(name[index])) return false;
  return true;
}

}  // namespace

namespace FeedHistory {

KeyDigest Digest(const Variant& key) {
  // A text key is read where it is held.
  const std::string* held = key.HeldText();
  const std::string converted = held ? std::string() : key.StringValue();
  const std::string& text = held ? *held : converted;
  KeyDigest digest{};
  auto nibble = [](char c) { return c <= '9' ? c - '0' : ascii::lower(c) - 'a' + 10; };
  auto isHex = [](char c) { return (c >= '0' && c <= '9') || (ascii::lower(c) >= 'a' && ascii::lower(c) <= 'f'); };
  if (text.size() == 32 && std::ranges::all_of(text, isHex)) {
    for (std::size_t at = 0; at < digest.size(); ++at)
      digest[at] = static_cast<char>(nibble(text[2 * at]) << 4 | nibble(text[2 * at + 1]));
    return digest;
  }
  static MD5Digest md5;
  md5.Process(utf8::FoldedText(text));
  const std::string value = md5.Value();
  std::memcpy(digest.data(), value.data(), digest.size());
  return digest;
}

std::shared_ptr<FolderItem> HistoryFile(const FolderItem& historyFolder, const std::string& feedURL) {
  return historyFolder.Child(StringLib::StringMD5(feedURL) + ".plist");
}

// Whether the signature stands for what the file holds: it is settled, or the program wrote the
// file so (in this run, or as its record tells).
bool trusted(const std::filesystem::path& file, const Signature& signature) {
  if (settled(signature)) return true;
  auto found = known().find(file);
  if (found == known().end()) return Recorded(FolderItem(file), signature).has_value();
  return found->second.trusted && found->second.signature == signature;
}

std::optional<Signature> Stamp(const FolderItem& file) {
  auto signature = FileSignature::Of(file.Path());
  if (!signature || trusted(file.Path(), *signature)) return signature;
  return std::nullopt;
}

std::optional<HistoryRecord::Record> Recorded(const FolderItem& file, const Signature& signature) {
  auto record = HistoryRecord::Read(file.Path(), signature);
  if (record) known().insert_or_assign(file.Path(), Known{signature, true, record->keys, record->retries});
  return record;
}

std::shared_ptr<Dictionary> Stored(const FolderItem& file) {
  auto signature = FileSignature::Of(file.Path());
  if (!signature) {
    forget(file.Path());
    return nullptr;
  }
  if (auto found = held().find(file.Path());
      found != held().end() && found->second.trusted && found->second.signature == *signature)
    return found->second.history;
  auto history = std::make_shared<Dictionary>();
  if (!XMLDictionary::LoadXML(history, file)) {
    forget(file.Path());
    return nullptr;
  }
  const bool trust = trusted(file.Path(), *signature);
  held().insert_or_assign(file.Path(), Held{*signature, history, trust});
  learn(file.Path(), *signature, trust, *history);
  return history;
}

bool Holds(const FolderItem& file, const std::shared_ptr<Dictionary>& history) {
  auto found = held().find(file.Path());
  auto signature = FileSignature::Of(file.Path());
  return found != held().end() && found->second.history == history && found->second.trusted && signature &&
         found->second.signature == *signature;
}

void Release() { held().clear(); }

Comparison CompareHistory(const FolderItem& historyFolder, const std::string& feedURL,
                          const std::shared_ptr<Dictionary>& items, const ChosenItems& chosen) {
  Draft draft = Compare(historyFolder, feedURL, items);
  if (chosen) chosen(draft.comparison.toDownload, draft.comparison.toRetry);
  return Commit(std::move(draft));
}

namespace {

void logNoItems(const std::string& feedURL) {
  Helpers::Log("GurkSocket.CompareHistory :: No feeditems available in " + feedURL, Helpers::kDebug);
}

// The draft of a page that leaves the history as it is: the one held, if any, stays.
Draft unchangedDraft(std::shared_ptr<FolderItem> file, const std::string& feedURL, bool noItems) {
  if (noItems) logNoItems(feedURL);
  Draft draft;
  if (auto found = held().find(file->Path()); found != held().end()) draft.comparison.history = found->second.history;
  draft.file = std::move(file);
  draft.feedURL = feedURL;
  return draft;
}

}  // namespace

std::optional<Draft> Unchanged(const FolderItem& historyFolder, const std::string& feedURL, const FeedPage::Stamp& page,
                               const PageKeys& keys) {
  auto file = HistoryFile(historyFolder, feedURL);
  Known* summary = settledSummary(file->Path());
  if (!summary) return std::nullopt;
  if (summary->page != page) {
    const auto read = keys();
    if (!read || !unchangedBy(*summary, *read)) return std::nullopt;
    summary->page = page;
    summary->pageEmpty = read->empty();
  }
  return unchangedDraft(std::move(file), feedURL, summary->pageEmpty);
}

Draft Compare(const FolderItem& historyFolder, const std::string& feedURL, const std::shared_ptr<Dictionary>& items,
              const std::optional<FeedPage::Stamp>& page) {
  auto historyFile = HistoryFile(historyFolder, feedURL);
  std::vector<KeyDigest> keys = items ? digestsOf(*items) : std::vector<KeyDigest>();
  // A page read with no item may be one that could not be read: it is read again each time.
  std::optional<FeedPage::Stamp> stamp = keys.empty() ? std::nullopt : page;
  if (const Known* summary = settledSummary(historyFile->Path()); summary && unchangedBy(*summary, keys)) {
    Draft draft = unchangedDraft(std::move(historyFile), feedURL, !items || items->Count() == 0);
    draft.page = stamp;
    draft.pageKeys = std::move(keys);
    return draft;
  }
  Draft draft;
  draft.page = stamp;
  draft.pageKeys = std::move(keys);
  Comparison& result = draft.comparison;
  draft.file = std::move(historyFile);
  draft.feedURL = feedURL;
  const FolderItem& file = *draft.file;
  std::shared_ptr<Dictionary> oldHistory;
  bool firstCheck = !loadHistory(file, feedURL, oldHistory);
  if (!oldHistory) oldHistory = std::make_shared<Dictionary>();
  auto history = std::make_shared<Dictionary>();
  if (!items || items->Count() == 0) logNoItems(feedURL);
  int position = 0;
  // The time the page's new items were found, the same for all of them.
  std::optional<std::string> found;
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
    if (!found) found = DatePro().ISO8601();
    item->Value("downloaded", *found);
    history->Value(key, item);
  }
  for (const auto& key : oldHistory->Keys())
    if (!history->HasKey(key) && history->Count() < kMaxEntries) history->Value(key, oldHistory->Value(key));
  for (const auto& key : history->Keys()) {
    auto entry = history->Value(key).As<Dictionary>();
    if (entry && toRetry(*entry)) result.toRetry.push_back({key, entry});
  }
  // Unchanged, the history stays the one held, so that what was worked out of it still holds.
  draft.changed = !sameKeys(*history, *oldHistory);
  draft.history = draft.changed ? history : oldHistory;
  draft.oldHistory = oldHistory;
  return draft;
}

Comparison Commit(Draft draft) {
  Comparison& result = draft.comparison;
  if (draft.history) {
    if (draft.changed && draft.history->Count() > 0) result.saved = save(draft.history, *draft.file, draft.feedURL);
    result.history = result.saved.value_or(true) ? draft.history : draft.oldHistory;
  }
  if (draft.page && result.saved.value_or(true)) {
    Known* summary = settledSummary(draft.file->Path());
    if (summary && unchangedBy(*summary, draft.pageKeys)) {
      summary->page = draft.page;
      summary->pageEmpty = false;
    }
  }
  return result;
}

std::size_t Record(const FolderItem& historyFolder, const std::string& feedURL, const std::vector<Ended>& ended) {
  auto file = HistoryFile(historyFolder, feedURL);
  auto stored = Stored(*file);
  if (!stored) return 0;
  // The entries in order, found by their keys folded as the dictionary compares texts (a
  // history's keys are texts): one pass, however many the outcomes are.
  const std::vector<Variant> keys = stored->Keys();
  std::vector<Variant> values = stored->Values();
  std::unordered_map<std::string, std::size_t> positions;
  positions.reserve(keys.size());
  for (std::size_t at = 0; at < keys.size(); ++at) positions.emplace(utf8::FoldedText(keys[at].StringValue()), at);
  std::vector<bool> forgotten(keys.size());
  bool changed = false;
  std::size_t took = 0;
  for (const auto& [key, outcome] : ended) {
    auto found = positions.find(utf8::FoldedText(key.StringValue()));
    if (found == positions.end() || forgotten[found->second]) continue;
    Variant& value = values[found->second];
    auto entry = value.As<Dictionary>();
    if (outcome == Outcome::Forgotten) {
      if (entry && (FailedTries(*entry) > 0 || waiting(*entry))) continue;
      forgotten[found->second] = true;
      changed = true;
      ++took;
      continue;
    }
    if (!entry) continue;
    ++took;
    auto copy = entry->Clone();
    if (!change(*copy, outcome)) continue;
    value = copy;
    changed = true;
  }
  if (!changed) return took;
  auto history = std::make_shared<Dictionary>();
  for (std::size_t at = 0; at < keys.size(); ++at)
    if (!forgotten[at]) history->Value(keys[at], values[at]);
  if (history->Count() == 0) {
    file->Delete();
    forget(file->Path());
    return took;
  }
  return save(history, *file, feedURL) ? took : 0;
}

bool Forget(const FolderItem& historyFolder, const std::string& feedURL, const Variant& key) {
  return Record(historyFolder, feedURL, {{key, Outcome::Forgotten}}) == 1;
}

bool Failed(const FolderItem& historyFolder, const std::string& feedURL, const Variant& key) {
  return Record(historyFolder, feedURL, {{key, Outcome::Failed}}) == 1;
}

bool Postponed(const FolderItem& historyFolder, const std::string& feedURL, const Variant& key) {
  return Record(historyFolder, feedURL, {{key, Outcome::Postponed}}) == 1;
}

bool Fetched(const FolderItem& historyFolder, const std::string& feedURL, const Variant& key) {
  return Record(historyFolder, feedURL, {{key, Outcome::Fetched}}) == 1;
}

int FailedTries(const Dictionary& entry) { return entry.Lookup(kFailures, 0).IntegerValue(); }

void CleanUnusedHistory(const FolderItem& historyFolder, const std::shared_ptr<Dictionary>& feeds) {
  if (!feeds) return;
  std::set<std::string> kept;
  for (const auto& key : feeds->Keys()) kept.insert(ascii::uppered(StringLib::StringMD5(key.StringValue()) + ".plist"));
  for (const auto& entry : historyFolder.Items()) {
    const std::string& name = entry->Name();
    const bool record = name.size() == 1 + 32 + 5 && name.front() == '.' && name.ends_with(".keys") &&
                        isHistoryName(name.substr(1, 32) + ".plist");
    if (!(record || isHistoryName(name)) || kept.contains(ascii::uppered(record ? name.substr(1, 32) + ".plist" : name))) continue;
    std::error_code error;
    if (std::filesystem::symlink_status(entry->Path(), error).type() != std::filesystem::file_type::regular) continue;
    entry->Delete();
    forget(entry->Path());
  }
}

}  // namespace FeedHistory
