// The recent items of every feed's history, and the status picture.
#include "app/AppSettings.h"
#include "app/BundlePictures.h"
#include "app/QelSmartPreferences.h"
#include "common/DatePro.h"
#include "common/FolderItemExtensions.h"
#include "common/Helpers.h"
#include "common/MiscMethods.h"
#include "common/StringLib.h"
#include "engine/EngineApp.h"
#include "engine/FeedHistory.h"
#include "engine/GurkCoreInternal.h"
#include "engine/HistoryRecord.h"
#include "native/appkit/NSStatusItem.h"
#include "native/core/MacOSFolderItemExtension.h"
#include "native/graphics/NSImage.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/runtime/TextFunctions.h"
#include "platform/framework/runtime/TimeZoneHold.h"
#include "platform/framework/runtime/Utf8.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <unordered_map>

namespace {

using FeedPage::KeyDigest;

struct Found {
  std::shared_ptr<Dictionary> entry;
  const std::string* feedName;
};

// What the recent items show of a dated entry.
struct Dated {
  std::int64_t key;
  std::shared_ptr<DatePro> date;
  std::string title, link;
  const std::string* feedName;
};

// The display name of each listed feed by the MD5 text of its URL, upper case; the first URL of a
// digest names it.
std::map<std::string, std::string> namesByHash(const std::shared_ptr<Dictionary>& feeds) {
  std::map<std::string, std::string> names;
  if (!feeds) return names;
  for (const auto& key : feeds->Keys()) {
    std::string url = key.StringValue();
    auto entry = feeds->Value(key).As<Dictionary>();
    std::string name = entry && entry->HasKey("name") ? entry->Value("name").StringValue() : MiscMethods::URLHost(url, false);
    names.emplace(Uppercase(StringLib::StringMD5(url)), name);
  }
  return names;
}

// The name of the feed whose history is in `file`; "" for a feed no longer listed.
const std::string& feedNameOf(const std::shared_ptr<FolderItem>& file, const std::map<std::string, std::string>& names) {
  static const std::string none;
  auto named = names.find(Uppercase(MacOSFolderItemExtension::NameNoExtension(file)));
  return named == names.end() ? none : named->second;
}

// The history in the file: the one the running check holds, else the one stored; nil when unreadable.
std::shared_ptr<Dictionary> historyIn(const FolderItem& file) {
  auto& held = GurkCore::CheckedHistories();
  if (auto found = held.find(file.Name()); found != held.end()) return found->second;
  if (auto stored = FeedHistory::Stored(file)) return stored;
  Helpers::Log("GurkCore.GatherArticlesChronologically :: Couldn't load history", Helpers::kDebug);
  return nullptr;
}

// A readable history and its feed's name, in the order of the history folder.
struct Source {
  std::shared_ptr<Dictionary> history;
  const std::string* feedName;
};

// What the recent items are made of, told without reading a history: the name and signature of
// each file of the history folder, the feeds' names, the count and the local offset.
struct Stamps {
  std::vector<std::pair<std::string, FeedHistory::Signature>> files;
  std::map<std::string, std::string> names;
  std::int64_t count = 0;
  double offset = 0;
  friend bool operator==(const Stamps&, const Stamps&) = default;
};

// None while a check holds a history of its own that its file does not hold, or when a file's
// signature does not tell its content.
std::optional<Stamps> stamps(std::int64_t count, const std::map<std::string, std::string>& names) {
  const auto folder = GurkCore::HistoryFolder();
  for (const auto& [name, history] : GurkCore::CheckedHistories())
    if (auto file = folder->Child(name); !file || !FeedHistory::Holds(*file, history)) return std::nullopt;
  Stamps found{{}, names, count, DatePro::LocalGMTOffset()};
  for (const auto& child : FolderItemExtensions::Items(folder)) {
    // A file whose signature does not tell its content is told from what is no file only then.
    auto stamp = FeedHistory::Stamp(*child);
    std::error_code error;
    if (!stamp && !std::filesystem::is_regular_file(child->Path(), error)) continue;
    if (!stamp) return std::nullopt;
    found.files.emplace_back(child->Name(), *stamp);
  }
  return found;
}

std::vector<Source> sources(const std::map<std::string, std::string>& names) {
  std::vector<Source> found;
  for (const auto& child : FolderItemExtensions::Items(GurkCore::HistoryFolder()))
    if (auto history = historyIn(*child)) found.push_back({history, &feedNameOf(child, names)});
  return found;
}

// Every entry of every source with its feed's name, in the order of the item keys; a key met again
// (as a dictionary tells keys apart) takes the later entry.
std::vector<Found> allEntries(const std::vector<Source>& sources) {
  std::vector<Found> all;
  // The positions of the keys: text keys (those of every history file) by their folded text.
  std::unordered_map<std::string, std::size_t> textPositions;
  Dictionary otherPositions;
  for (const auto& [history, feedName] : sources) {
    const std::vector<Variant> keys = history->Keys();
    const std::vector<Variant> values = history->Values();
    for (std::size_t at = 0; at < keys.size(); ++at) {
      auto entry = values[at].As<Dictionary>();
      if (!entry) continue;
      std::size_t position = all.size();
      if (keys[at].Type() == Variant::TypeString) {
        std::string folded = keys[at].StringValue();
        utf8::FoldText(folded);
        position = textPositions.try_emplace(std::move(folded), all.size()).first->second;
      } else if (const Variant known = otherPositions.Lookup(keys[at], Variant()); !known.IsNull()) {
        position = static_cast<std::size_t>(known.Int64Value());
      } else {
        otherPositions.Value(keys[at], static_cast<std::int64_t>(all.size()));
      }
      if (position < all.size()) all[position] = {entry, feedName};
      else all.push_back({entry, feedName});
    }
  }
  return all;
}

// The entries with a readable "pubDate", oldest first, their dates in the local offset.
std::vector<Dated> datedEntries(const std::vector<Found>& all, double offset) {
  std::vector<Dated> dated;
  for (const auto& found : all) {
    std::string published = found.entry->Lookup("pubDate", "").StringValue();
    if (published.empty()) continue;
    auto date = std::make_shared<DatePro>();
    try {
      date->ISO8601(published);
    } catch (const UnsupportedFormatException&) {
      continue;
    }
    date->GMTOffset(offset);
    dated.push_back({static_cast<std::int64_t>(std::trunc(date->TotalSeconds())), date,
                     found.entry->Lookup("title", "").StringValue(), found.entry->Lookup("link", "").StringValue(),
                     found.feedName});
  }
  std::ranges::stable_sort(dated, {}, &Dated::key);
  return dated;
}

// The recent items of the dated entries (oldest first): the newest `count`, keyed by link.
std::shared_ptr<Dictionary> recentOf(const std::vector<Dated>& dated, std::int64_t count) {
  auto recent = std::make_shared<Dictionary>();
  std::int64_t visited = 0;
  for (auto it = dated.rbegin(); it != dated.rend() && visited < count; ++it, ++visited) {
    auto record = std::make_shared<Dictionary>();
    record->Value("title", it->title);
    record->Value("link", it->link);
    record->Value("date", it->date);
    record->Value("feedname", *it->feedName);
    recent->Value(it->link, record);
  }
  return recent;
}

// What the recent items take of one history file: its keys, sorted (a key another history holds
// too asks for all of them to be read whole), and its newest dated entries, oldest first. Kept
// while the file keeps the signature it had when it was read.
struct Summary {
  std::optional<FeedHistory::Signature> signature;
  std::vector<KeyDigest> keys;
  std::vector<Dated> newest;
};

// The summaries by file name, for the count and local offset they were made with.
struct Summaries {
  std::int64_t count = 0;
  double offset = 0;
  std::map<std::string, Summary> files;
};

Summaries& summaries() {
  static Summaries kept;
  return kept;
}

// The newest `count` dated entries of the history, oldest first.
std::vector<Dated> newestOf(const std::shared_ptr<Dictionary>& history, std::int64_t count, double offset) {
  static const std::string unnamed;
  std::vector<Dated> newest = datedEntries(allEntries({{history, &unnamed}}), offset);
  const auto kept = std::min<std::size_t>(newest.size(), static_cast<std::size_t>(count));
  newest.erase(newest.begin(), newest.end() - static_cast<std::ptrdiff_t>(kept));
  return newest;
}

Summary summaryOf(const std::shared_ptr<Dictionary>& history, std::optional<FeedHistory::Signature> signature,
                  std::int64_t count, double offset) {
  Summary summary{signature, {}, {}};
  if (!history) return summary;
  summary.keys.reserve(static_cast<std::size_t>(history->Count()));
  for (const auto& key : history->Keys()) summary.keys.push_back(FeedHistory::Digest(key));
  std::ranges::sort(summary.keys);
  summary.newest = newestOf(history, count, offset);
  return summary;
}

// The summary the record of a history tells; none when it keeps fewer dated entries than are listed.
std::optional<Summary> summaryOf(HistoryRecord::Record record, std::int64_t count, double offset) {
  if (!record.complete && record.newest.size() < static_cast<std::size_t>(count)) return std::nullopt;
  auto entries = std::make_shared<Dictionary>();
  for (const auto& [key, title, link, published] : record.newest) {
    auto entry = std::make_shared<Dictionary>();
    entry->Value("title", title);
    entry->Value("link", link);
    entry->Value("pubDate", published);
    entries->Value(key, entry);
  }
  Summary summary{record.signature, std::move(record.keys), newestOf(entries, count, offset)};
  std::ranges::sort(summary.keys);
  return summary;
}

// The summary of the history in `file` (the one the running check holds, else the one stored),
// the one kept while the file's signature stays.
Summary summaryIn(const std::shared_ptr<FolderItem>& file, const Summaries& kept) {
  auto cached = kept.files.find(file->Name());
  auto valid = [&](const std::optional<FeedHistory::Signature>& signature) {
    return signature && cached != kept.files.end() && cached->second.signature == signature;
  };
  auto& checked = GurkCore::CheckedHistories();
  std::shared_ptr<Dictionary> history;
  std::optional<FeedHistory::Signature> signature;
  if (auto found = checked.find(file->Name()); found != checked.end()) {
    history = found->second;
    if (FeedHistory::Holds(*file, history)) signature = FeedHistory::Stamp(*file);
    if (valid(signature)) return cached->second;
  } else {
    // Taken before the read: a file changed while it is read is read again next time.
    signature = FeedHistory::Stamp(*file);
    if (valid(signature)) return cached->second;
    if (auto record = signature ? FeedHistory::Recorded(*file, *signature) : std::nullopt)
      if (auto summary = summaryOf(std::move(*record), kept.count, kept.offset)) return std::move(*summary);
    history = historyIn(*file);
  }
  return summaryOf(history, signature, kept.count, kept.offset);
}

// The recent items made of the summaries of the histories, each read only when its file changed;
// nil when a key is in more than one history, where the histories are to be read whole.
std::shared_ptr<Dictionary> recentFromSummaries(std::int64_t count, const std::map<std::string, std::string>& names) {
  Summaries& kept = summaries();
  const double offset = DatePro::LocalGMTOffset();
  if (kept.count != count || kept.offset != offset) kept = {count, offset, {}};
  Summaries next{count, offset, {}};
  std::vector<KeyDigest> keys;
  std::vector<Dated> dated;
  for (const auto& child : FolderItemExtensions::Items(GurkCore::HistoryFolder())) {
    Summary& summary = next.files.insert_or_assign(child->Name(), summaryIn(child, kept)).first->second;
    keys.insert(keys.end(), summary.keys.begin(), summary.keys.end());
    const std::string* feedName = &feedNameOf(child, names);
    for (Dated entry : summary.newest) {
      entry.feedName = feedName;
      dated.push_back(std::move(entry));
    }
  }
  kept = std::move(next);
  std::ranges::sort(keys);
  if (std::ranges::adjacent_find(keys) != keys.end()) return nullptr;
  // Each history's entries are in order already: the sort keeps the order of the folder among equals.
  std::ranges::stable_sort(dated, {}, &Dated::key);
  return recentOf(dated, count);
}

// The last result, kept while the stamps of its sources stay the same.
struct LastRecent {
  std::optional<Stamps> stamps;
  std::shared_ptr<Dictionary> recent;
};

LastRecent& last() {
  static LastRecent kept;
  return kept;
}

}  // namespace

namespace GurkCore {

std::shared_ptr<Dictionary> GatherArticlesChronologically() {
  TimeZoneHold zone;
  std::int64_t count = std::max<std::int64_t>(static_cast<std::int64_t>(Val(AppSettings::Prefs().Value("RecentCount", 30).StringValue())), 0);
  const std::map<std::string, std::string> names = namesByHash(GurkCore::RSSFeeds());
  std::optional<Stamps> now = stamps(count, names);
  if (now && last().recent && now == last().stamps) return last().recent->Clone();
  auto recent = recentFromSummaries(count, names);
  if (!recent) recent = recentOf(datedEntries(allEntries(sources(names)), DatePro::LocalGMTOffset()), count);
  last() = {std::move(now), recent};
  return recent->Clone();
}

std::string GetFeedNameByHash(const std::string& hash) {
  auto names = namesByHash(RSSFeeds());
  auto named = names.find(Uppercase(hash));
  return named == names.end() ? "" : named->second;
}

std::shared_ptr<Cocoa::NSImage> StatusImage(const std::shared_ptr<Picture>& picture) {
  if (!picture) {
    Helpers::Log("GurkCore.StatusImage :: The status picture is missing", Helpers::kError);
    return nullptr;
  }
  // Named after the themed icon a tray host may draw in its place: one image per bundle picture,
  // which the image registry keeps under that name.
  const std::string pictureName = BundlePictures::NameOf(picture);
  const std::string iconName = pictureName.empty() ? "" : "gullrake-" + pictureName + "-symbolic";
  if (!iconName.empty())
    if (auto named = Cocoa::NSImage::LoadByName(iconName)) return named;
  auto image = std::make_shared<Cocoa::NSImage>(picture);
  image->Template(true);
  image->SetSize(16, 16);
  if (!iconName.empty()) image->Name(iconName);
  return image;
}

void MarkNew(bool newItems) {
  auto status = EngineApp::Current().GurkStatus;
  if (status) status->Image(StatusImage(newItems ? BundlePictures::importPicture() : BundlePictures::rakebutton()));
}

}  // namespace GurkCore
