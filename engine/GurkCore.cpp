#include "engine/GurkCore.h"

#include "app/AppSettings.h"
#include "app/QelSmartPreferences.h"
#include "app/XMLDictionary.h"
#include "common/Globals.h"
#include "common/Helpers.h"
#include "common/NotificationCenter.h"
#include "common/MiscMethods.h"
#include "common/StringLib.h"
#include "engine/ChosenRecord.h"
#include "engine/DownloadType.h"
#include "engine/FeedHistory.h"
#include "engine/GurkSocket.h"
#include "platform/framework/gui/Application.h"
#include "platform/framework/runtime/AsciiCase.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/files/Opener.h"
#include "platform/framework/files/PartialFile.h"
#include "platform/framework/net/ResolveURL.h"
#include "platform/framework/runtime/TextFunctions.h"
#include "platform/framework/loop/Timer.h"
#include "platform/framework/runtime/Utf8.h"
#include "platform/objc/CallbackGuard.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <unordered_set>

namespace {

constexpr std::size_t kNameMax = 255;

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
constexpr std::size_t kMostTransfers = 16;

// From how many downloads a page's choosing lists the folder's names once instead of asking the
// disk for each name: a listing costs what the folder holds, a look-up one name.
constexpr std::size_t kListFrom = 32;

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

Pending& pending() {
  static Pending state;
  return state;
}

Targets& pendingTargets() { return pending().targets; }

std::pair<std::string, std::string> itemIdentity(const std::string& feedURL, const Variant& itemKey) {
  return {feedURL, utf8::FoldedText(itemKey.StringValue())};
}

void addPending(const std::filesystem::path& target, PendingDownload download) {
  Pending& state = pending();
  if (!download.itemKey.IsNull()) state.unstarted.insert_or_assign(itemIdentity(download.feedURL, download.itemKey), target);
  ++state.perFeed[download.feedURL];
  state.targets.emplace(target, std::move(download));
}

void markStarted(const std::filesystem::path& target, PendingDownload& download) {
  download.started = true;
  if (download.itemKey.IsNull()) return;
  auto found = pending().unstarted.find(itemIdentity(download.feedURL, download.itemKey));
  if (found != pending().unstarted.end() && found->second == target) pending().unstarted.erase(found);
}

// The download leaves the bookkeeping; answers whether it was its feed's last one pending.
bool leavePending(const std::filesystem::path& target, PendingDownload& download) {
  if (!download.started) markStarted(target, download);
  auto count = pending().perFeed.find(download.feedURL);
  if (count == pending().perFeed.end() || --count->second > 0) return false;
  pending().perFeed.erase(count);
  return true;
}

constexpr const char* kNotRecorded = "GurkCore :: Could not record the downloads chosen";

// Records the chosen downloads `targets` that have a history entry before the histories that list
// those items are saved. A download that ends stays recorded until none is pending: until then its
// target file, in place when it completed, tells it from one under way. `renamed` is the name the
// first target's file has taken instead (the type of what arrived). `later`: synced by
// SyncChosenDownloads.
void recordUnfinished(const std::vector<std::filesystem::path>& targets, const std::filesystem::path& renamed = {},
                      bool later = false) {
  std::vector<ChosenRecord::Entry> entries;
  for (const auto& target : targets) {
    const PendingDownload& download = pendingTargets().at(target);
    if (!download.itemKey.IsNull()) entries.push_back({renamed.empty() ? target : renamed, download.feedURL, download.itemKey});
  }
  try {
    if (!ChosenRecord::Append(entries, later)) Helpers::Log(kNotRecorded, Helpers::kError);
  } catch (const RuntimeException& error) {
    Helpers::Log(kNotRecorded, error, Helpers::kError);
  }
}

// Empties the record once no chosen download is pending; `closing` at the shutdown.
void clearUnfinished(bool closing = false) {
  try {
    ChosenRecord::Clear(closing);
  } catch (const RuntimeException& error) {
    Helpers::Log("GurkCore :: Could not clear the record of the downloads chosen", error, Helpers::kError);
  }
}

// Writes the outcomes to the feed's history in one write; the items forgotten also leave the
// running check's copy of it.
void recordOutcomes(const std::string& feedURL, const std::vector<FeedHistory::Ended>& ended) {
  try {
    auto folder = GurkCore::HistoryFolder();
    const bool forgetting = std::ranges::any_of(ended, [](const auto& e) { return e.outcome == FeedHistory::Outcome::Forgotten; });
    if (FeedHistory::Record(*folder, feedURL, ended) > 0 && forgetting)
      Helpers::Log("GurkCore.ForgetItem :: Items of " + feedURL + " did not arrive; the next check fetches them",
                   Helpers::kDebug);
    auto checked = GurkCore::CheckedHistories().find(FeedHistory::HistoryFile(*folder, feedURL)->Name());
    if (!forgetting || checked == GurkCore::CheckedHistories().end() || !checked->second) return;
    // The check's copy may be the history Stored holds: it is replaced, not changed.
    Dictionary forgotten;
    for (const auto& [key, outcome] : ended)
      if (outcome == FeedHistory::Outcome::Forgotten && checked->second->HasKey(key)) forgotten.Value(key, true);
    if (forgotten.Count() == 0) return;
    auto left = std::make_shared<Dictionary>();
    const Dictionary& history = *checked->second;
    for (std::int64_t index = 0; index < history.Count(); ++index)
      if (!forgotten.HasKey(history.Key(index))) left->Value(history.Key(index), history.Value(history.Key(index)));
    checked->second = left;
  } catch (const RuntimeException& error) {
    Helpers::Log("GurkCore.ForgetItem :: The history of " + feedURL + " does not tell how its downloads ended", error,
                 Helpers::kError);
  }
}

// Writes what became of the feed's ended downloads to its history.
void recordEnded(const std::string& feedURL) {
  auto found = pending().ended.find(feedURL);
  if (found == pending().ended.end()) return;
  const std::vector<FeedHistory::Ended> ended = std::move(found->second);
  pending().ended.erase(found);
  recordOutcomes(feedURL, ended);
}

void startWaiting();

// The next waiting downloads start on a later pass of the event loop, out of the handler of the
// one that ended.
void nextTurns() {
  Pending& state = pending();
  if (state.waiting.empty() || state.transfers >= kMostTransfers) return;
  if (!state.turns) {
    state.turns = std::make_shared<Timer>();
    state.turns->Period(0);
    state.turns->Action = [] { objc::guard(startWaiting); };
  }
  state.turns->Mode(Timer::Modes::Single);
}

std::optional<PendingDownload> takePending(const std::filesystem::path& target) {
  auto found = pendingTargets().find(target);
  if (found == pendingTargets().end()) return std::nullopt;
  PendingDownload taken = std::move(found->second);
  pendingTargets().erase(found);
  if (taken.transferring) {
    --pending().transfers;
    nextTurns();
  }
  if (leavePending(target, taken)) recordEnded(taken.feedURL);
  if (pendingTargets().empty()) clearUnfinished();
  return taken;
}

// The target chosen for the item and not yet made.
std::optional<std::filesystem::path> chosenTarget(const std::string& feedURL, const Variant& itemKey) {
  if (itemKey.IsNull()) return std::nullopt;
  auto found = pending().unstarted.find(itemIdentity(feedURL, itemKey));
  if (found == pending().unstarted.end()) return std::nullopt;
  return found->second;
}

// Whether the text starts (ends) with `affix`, ASCII in lower case without "i", "k" or "s", in any
// letter case as SameText compares: no other character folds to one of its letters, so valid
// UTF-8 is compared byte by byte.
bool startsWith(const std::string& text, std::string_view start) {
  if (!utf8::IsValid(text)) return SameText(Left(text, Len(std::string(start))), start);
  return text.size() >= start.size() &&
         std::ranges::equal(start, std::string_view(text).substr(0, start.size()), {}, {}, ascii::lower);
}
bool endsWith(const std::string& text, std::string_view end) {
  if (!utf8::IsValid(text)) return SameText(Right(text, Len(std::string(end))), end);
  return text.size() >= end.size() &&
         std::ranges::equal(end, std::string_view(text).substr(text.size() - end.size()), {}, {}, ascii::lower);
}

bool setting(const std::string& key, bool defaultValue) {
  return AppSettings::Prefs().Value(key, defaultValue).BooleanValue();
}

struct Candidates {
  std::string torrent;
  std::string magnet;
  std::string webLink;
};

// The last text value of each kind, in the item's order.
Candidates scan(const Dictionary& item) {
  Candidates found;
  for (const auto& value : item.Values()) {
    if (value.Type() != Variant::TypeString) continue;
    std::string text = value.StringValue();
    if (startsWith(text, "http") && endsWith(text, ".torrent")) found.torrent = text;
    else if (startsWith(text, "magnet:")) found.magnet = text;
    else if (startsWith(text, "http")) found.webLink = text;
  }
  return found;
}

// The link chosen for an item: a download (with its extension, "" when the URL's name gives no
// known type) or a link file's link.
struct Choice {
  std::string linkType;
  std::string link;
  std::string download;
  std::string extension;
};

// The extension the URL's name gives, when it names the type of a file that may keep it, else "";
// `known` holds the answers for the extensions met before, each looked up once.
std::string extensionFor(const std::string& url, std::map<std::string, std::string>& known) {
  const std::string name = GurkCore::FileNameFromURL(url);
  const std::size_t dot = name.rfind('.');
  if (dot == std::string::npos) return "";
  auto [found, added] = known.try_emplace(name.substr(dot + 1));
  if (added) found->second = DownloadType::ExtensionOfName(name);
  return found->second;
}

// Whether the text begins with a URL scheme ("http:", "magnet:").
bool hasScheme(const std::string& text) {
  const std::size_t colon = text.find(':');
  auto schemeCharacter = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.'; };
  return colon != std::string::npos && colon > 0 && std::isalpha(static_cast<unsigned char>(text[0])) &&
         std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(colon), schemeCharacter);
}

// The item, its "link" and "enclosure" read against the feed's address when they are relative.
std::shared_ptr<Dictionary> withAbsoluteLinks(const std::shared_ptr<Dictionary>& item, const std::string& feedURL) {
  std::shared_ptr<Dictionary> resolved = item;
  for (const char* key : {"link", "enclosure"}) {
    const Variant value = item->Lookup(key, Variant());
    if (value.Type() != Variant::TypeString) continue;
    const std::string reference = Trim(value.StringValue());
    if (reference.empty() || hasScheme(reference)) continue;
    const std::string absolute = ResolveURL(feedURL, reference);
    if (absolute.empty()) continue;
    if (resolved == item) resolved = item->Clone();
    resolved->Value(key, absolute);
  }
  return resolved;
}

// The first rule that matches: a preferred magnet, the enclosure, a torrent, a magnet, a web link.
Choice choose(const Dictionary& item, bool preferMagnets, std::map<std::string, std::string>& extensions) {
  Candidates candidates = scan(item);
  std::string enclosure = item.Lookup("enclosure", "").StringValue();
  if (preferMagnets && !candidates.magnet.empty()) return {"[Magnet] ", candidates.magnet, "", ""};
  if (!enclosure.empty() && !startsWith(enclosure, "magnet:"))
    return {"[Enclosure] ", "", enclosure, extensionFor(enclosure, extensions)};
  if (!candidates.torrent.empty()) return {"[Torrent] ", "", candidates.torrent, extensionFor(candidates.torrent, extensions)};
  if (!candidates.magnet.empty()) return {"[Magnet] ", candidates.magnet, "", ""};
  if (!candidates.webLink.empty()) return {"[WebLink] ", candidates.webLink, "", ""};
  return {};
}

// The key the feed page gave the item: the digest of its JSON id, else of its link.
std::string pageKey(const Dictionary& item) {
  if (item.HasKey("id")) return StringLib::StringMD5(item.Value("id").StringValue());
  return StringLib::StringMD5(item.Lookup("link", "").StringValue());
}

// `base` + `tail` in at most kNameMax bytes: the base is cut at a character boundary.
std::string fitted(const std::string& base, const std::string& tail) {
  std::size_t keep = std::min(base.size(), kNameMax - tail.size());
  while (keep > 0 && keep < base.size() && (static_cast<unsigned char>(base[keep]) & 0xC0) == 0x80) --keep;
  return base.substr(0, keep) + tail;
}

// The child of `folder` named `base` + "." + `extension`, with " (`number`)" added from the second.
std::shared_ptr<FolderItem> numbered(const FolderItem& folder, const std::string& base, const std::string& extension,
                                     int number) {
  std::string suffix = number == 1 ? "" : " (" + std::to_string(number) + ")";
  return folder.Child(fitted(base, suffix + "." + extension));
}

// A name in the form a listing of names is searched by: ASCII letters in lower case, so that a
// folder that does not tell case apart finds its file of another case.
std::string listed(std::string name) { return ascii::lowered(std::move(name)); }

// The names of the files in a folder, as listed() gives them; none when it cannot be read.
std::optional<std::unordered_set<std::string>> namesIn(const FolderItem& folder) {
  std::error_code error;
  std::unordered_set<std::string> names;
  for (std::filesystem::directory_iterator entry(folder.Path(), error), end; !error && entry != end; entry.increment(error))
    names.insert(listed(entry->path().filename().string()));
  if (error) return std::nullopt;
  return names;
}

// Whether the file is there. `names`, the folder's listing when given, tells the names that surely
// are not without asking the disk; a name beyond ASCII is asked for (a folder may fold it otherwise).
bool present(const FolderItem& file, const std::unordered_set<std::string>* names) {
  const std::string name = file.Name();
  const bool plain = std::ranges::all_of(name, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (names && plain && !names->contains(listed(name))) return false;
  return file.Exists();
}

// A child of `folder` named `base` + "." + `extension` that is not taken yet; `names` as present().
std::shared_ptr<FolderItem> freeChild(const FolderItem& folder, const std::string& base, const std::string& extension,
                                      const std::unordered_set<std::string>* names = nullptr) {
  for (int number = 1; number < 1000; ++number) {
    auto child = numbered(folder, base, extension, number);
    if (!child) break;
    if (!pendingTargets().contains(child->Path()) && !present(*child, names)) return child;
  }
  throw NilObjectException("no free name for " + base);
}

// The names freeChild gives `base` + "." + `extension` in turn that are taken, up to `own` and
// beyond it as far as they are taken.
std::vector<std::filesystem::path> takenNames(const FolderItem& folder, const std::string& base,
                                              const std::string& extension, const std::filesystem::path& own) {
  std::vector<std::filesystem::path> names;
  bool pastOwn = false;
  for (int number = 1; number < 1000; ++number) {
    auto child = numbered(folder, base, extension, number);
    if (!child) break;
    pastOwn = pastOwn || child->Path() == own;
    if (child->Exists() || pendingTargets().contains(child->Path()))
      names.push_back(child->Path());
    else if (pastOwn)
      break;
  }
  return names;
}

// Whether the file is a plain one, no link.
bool plainFile(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::symlink_status(file, error).type() == std::filesystem::file_type::regular;
}

// Whether both are plain files (no links) that hold the same bytes.
bool sameBytes(const std::filesystem::path& one, const std::filesystem::path& other) {
  std::error_code error;
  if (!plainFile(one) || !plainFile(other) ||
      std::filesystem::file_size(one, error) != std::filesystem::file_size(other, error) || error)
    return false;
  std::ifstream first(one, std::ios::binary);
  std::ifstream second(other, std::ios::binary);
  return first && second &&
         std::equal(std::istreambuf_iterator<char>(first), {}, std::istreambuf_iterator<char>(second), {});
}

// Whether both hold the same bytes, or are torrents of one release: a tracker's own key or comment
// changes the bytes but not the info dictionary.
bool sameRelease(const std::filesystem::path& one, const std::filesystem::path& other) {
  if (sameBytes(one, other)) return true;
  if (!plainFile(one) || !plainFile(other)) return false;
  const std::string info = DownloadType::InfoDictionary(one);
  return !info.empty() && info == DownloadType::InfoDictionary(other);
}

// The subfolder of a cleaned feed tag; nil when the tag names none.
std::shared_ptr<FolderItem> tagFolder(const FolderItem& downloads, const std::string& tag) {
  return tag.empty() ? nullptr : downloads.Child(fitted(tag, ""));
}

// The tag subfolder, made when missing; the downloads folder itself when the tag cleans to nothing.
std::shared_ptr<FolderItem> targetFolder(const FolderItem& downloads, const std::string& tag, bool organize) {
  auto folder = std::make_shared<FolderItem>(downloads.Path());
  if (!organize || tag.empty()) return folder;
  auto sub = tagFolder(*folder, tag);
  if (!sub) throw NilObjectException("no folder for the tag " + tag);
  if (!sub->Exists()) sub->CreateAsFolder();
  if (!sub->Directory()) throw IOException("the folder for the tag " + tag + " cannot be made");
  return sub;
}

// A magnet link opened as itself, when it is one and holds no control characters.
void openMagnet(const std::string& link) {
  bool plain = std::ranges::none_of(link, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
  if (link.starts_with("magnet:?") && plain && !ShowFeedURL(link))
    Helpers::Log("GurkCore.GetLink :: Could not open the magnet link", Helpers::kDebug);
}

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

Choosing choosing(const std::string& feedURL) {
  auto downloads = GurkCore::DownloadsFolder();
  if (!downloads) throw NilObjectException("there is no downloads folder");
  Choosing read;
  read.preferMagnets = setting("PreferMagnets", false);
  read.prefixLinkType = setting("PrefixLinkType", false);
  read.prefixFeedTag = setting("PrefixFeedTag", false);
  read.autoOpen = setting("AutoOpen", false);
  read.tag = GurkCore::CleanName(GurkCore::GetFeedTag(GurkCore::CheckFeeds(), feedURL));
  read.folder = targetFolder(*downloads, read.tag, setting("OrganizeByFeedTag", false));
  return read;
}

// Chooses the item's link and its target, and takes the target; none when the item has no usable
// link. `title` is set to the cleaned title as soon as it is known. `read` holds what was read for
// the page's earlier items, and is read when it holds nothing; `list` lists the folder's names
// with it, for a page's many items.
std::optional<std::filesystem::path> chooseTarget(const std::string& feedURL, const std::shared_ptr<Dictionary>& item,
                                                  const Variant& itemKey, bool retry, std::string& title,
                                                  std::optional<Choosing>& read, bool list = false) {
  std::string rawTitle = item->Lookup("title", "").StringValue();
  title = GurkCore::CleanName(rawTitle);
  if (title.empty()) title = pageKey(*item);
  if (!read) {
    read = choosing(feedURL);
    if (list) read->names = namesIn(*read->folder);
  }
  const auto& [folder, tag, preferMagnets, prefixLinkType, prefixFeedTag, autoOpen, extensions, names] = *read;

  Choice choice = choose(*withAbsoluteLinks(item, feedURL), preferMagnets, read->extensions);
  if (choice.link.empty() && choice.download.empty()) {
    Helpers::Log("GurkCore.GetLink :: Failed to download or create link", Helpers::kDebug);
    return std::nullopt;
  }
  std::string prefix = prefixLinkType ? choice.linkType : "";
  if (prefixFeedTag && !tag.empty()) prefix += "[" + tag + "] ";
  bool download = !choice.download.empty();
  std::optional<GurkSocket::Untyped> untyped;
  if (download && choice.extension.empty())
    untyped = GurkSocket::Untyped{prefix + title, item->Lookup("enclosure_type", "").StringValue()};
  auto target = freeChild(*folder, prefix + title, !download ? "inetloc" : untyped ? "bin" : choice.extension,
                          names ? &*names : nullptr)->Path();
  addPending(target, PendingDownload{.feedURL = feedURL,
                                                   .itemKey = itemKey,
                                                   .retry = retry,
                                                   .download = choice.download,
                                                   .untyped = std::move(untyped),
                                                   .link = choice.link,
                                                   .open = !download && startsWith(choice.link, "magnet:") && autoOpen,
                                                   .rawTitle = rawTitle,
                                                   .title = title,
                                                   .base = prefix + title,
                                                   .socket = {},
                                                   .started = false});
  return target;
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

// Starts the waiting downloads in turn while fewer than kMostTransfers transfer; a quitting
// program starts none.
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

namespace GurkCore {

std::size_t ChooseDownloads(const std::string& feedURL, const std::vector<FeedHistory::NewItem>& toDownload,
                            const std::vector<FeedHistory::NewItem>& toRetry, std::size_t from,
                            std::chrono::steady_clock::time_point deadline) {
  std::vector<std::filesystem::path> chosen;
  std::optional<Choosing> read;
  const bool list = toDownload.size() + toRetry.size() - from >= kListFrom;
  std::size_t next = from;
  for (; next < toDownload.size() + toRetry.size(); ++next) {
    // A quitting program chooses no more: the page's handler lets go of its new items.
    if (const Application* app = Application::Current(); app && app->Quitting()) break;
    if (next > from && std::chrono::steady_clock::now() >= deadline) break;
    const bool retry = next >= toDownload.size();
    const auto& [key, item] = retry ? toRetry[next - toDownload.size()] : toDownload[next];
    std::string title;
    try {
      if (!item) continue;
      if (auto target = chooseTarget(feedURL, item, key, retry, title, read, list)) chosen.push_back(*target);
    } catch (const RuntimeException&) {
      // Met again, and reported, when the item's timer hands it to GetLink.
    }
  }
  recordUnfinished(chosen, {}, true);
  return next;
}

void SyncChosenDownloads() {
  if (!ChosenRecord::Sync()) Helpers::Log(kNotRecorded, Helpers::kError);
}

void DropChosenDownloads(const std::string& feedURL) {
  for (auto chosen = pendingTargets().begin(); chosen != pendingTargets().end();) {
    if (chosen->second.started || chosen->second.feedURL != feedURL) {
      ++chosen;
      continue;
    }
    leavePending(chosen->first, chosen->second);
    chosen = pendingTargets().erase(chosen);
  }
  if (pendingTargets().empty()) clearUnfinished();
}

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

std::size_t PendingDownloads() { return pendingTargets().size(); }

std::filesystem::path Retyped(const std::filesystem::path& file, const std::string& base, const std::string& extension) {
  try {
    auto renamed = freeChild(FolderItem(file.parent_path()), base, extension);
    std::filesystem::rename(file, renamed->Path());
    // The record told this download from one under way by its first name, which is gone.
    if (pendingTargets().contains(file)) recordUnfinished({file}, renamed->Path());
    return renamed->Path();
  } catch (const std::exception& error) {
    Helpers::Log("GurkCore.Retyped :: " + file.filename().string() + " keeps its name (" + error.what() + ")",
                 Helpers::kDebug);
    return file;
  }
}

bool RemovedAsCopy(const std::filesystem::path& target, const std::filesystem::path& file) {
  auto pending = pendingTargets().find(target);
  if (pending == pendingTargets().end() || file.extension().empty()) return false;
  auto names = takenNames(FolderItem(file.parent_path()), pending->second.base, file.extension().string().substr(1), file);
  auto own = std::ranges::find(names, file);
  for (auto name = names.begin(); name != names.end(); ++name) {
    if (*name == file || pendingTargets().contains(*name) || !sameRelease(*name, file)) continue;
    // Of two equal files, the one under the later name goes.
    const std::filesystem::path copy = name < own ? file : *name;
    std::error_code error;
    if (!std::filesystem::remove(copy, error)) continue;
    Helpers::Log("GurkCore.RemovedAsCopy :: " + copy.filename().string() + " was already there as " +
                     (copy == file ? *name : file).filename().string(),
                 Helpers::kDebug);
    if (copy == file) return true;
  }
  return false;
}

void DownloadEnded(const std::filesystem::path& target, bool completed, bool causeHere) {
  auto found = pendingTargets().find(target);
  if (found == pendingTargets().end()) return;
  const PendingDownload& ended = found->second;
  if (!ended.itemKey.IsNull() && (!completed || ended.retry)) {
    using FeedHistory::Outcome;
    const Outcome outcome = completed ? Outcome::Fetched : causeHere ? Outcome::Postponed : Outcome::Failed;
    pending().ended[ended.feedURL].push_back({ended.itemKey, outcome});
    if (outcome == Outcome::Failed)
      Helpers::Log("GurkCore.DownloadEnded :: An item of " + ended.feedURL + " did not arrive; a later check tries again",
                   Helpers::kDebug);
  }
  takePending(target);
  ReleaseWhenIdle();
}

void EndDownloads(std::map<std::string, std::vector<FeedHistory::Ended>> unmade) {
  // What became of the ended downloads, then the items of those that did not end.
  auto outcomes = std::exchange(pending().ended, {});
  for (auto& [feedURL, ended] : unmade) std::ranges::move(ended, std::back_inserter(outcomes[feedURL]));
  for (auto& [target, download] : std::exchange(pendingTargets(), {})) {
    if (auto live = download.socket.lock()) live->Disconnect();
    if (!download.itemKey.IsNull())
      outcomes[download.feedURL].push_back({download.itemKey, FeedHistory::Outcome::Forgotten});
  }
  pending().unstarted.clear();
  pending().perFeed.clear();
  pending().waiting.clear();
  pending().transfers = 0;
  if (pending().turns) pending().turns->Mode(Timer::Modes::Off);
  for (const auto& [feedURL, ended] : outcomes) recordOutcomes(feedURL, ended);
  clearUnfinished(true);
}

void ForgetUnfinishedDownloads() {
  try {
    // An item is recorded under each name its file had (a download renamed to the type of what
    // arrived): it arrived when any of them is in place. Its outcome by feed, and its place there.
    std::map<std::string, std::vector<FeedHistory::Ended>> outcomes;
    std::map<std::pair<std::string, std::string>, std::size_t> places;
    for (const auto& [target, feedURL, key] : ChosenRecord::Read()) {
      std::error_code error;
      const bool arrived = std::filesystem::exists(std::filesystem::symlink_status(target, error));
      using FeedHistory::Outcome;
      auto& ended = outcomes[feedURL];
      auto [place, added] = places.try_emplace(itemIdentity(feedURL, key), ended.size());
      if (added) ended.push_back({key, arrived ? Outcome::Fetched : Outcome::Forgotten});
      else if (arrived) ended[place->second].outcome = Outcome::Fetched;
    }
    for (const auto& [feedURL, ended] : outcomes) {
      // The record stays for the next start, which does again what is left.
      if (const Application* app = Application::Current(); app && app->Quitting()) return;
      recordOutcomes(feedURL, ended);
    }
    clearUnfinished();
  } catch (const RuntimeException& error) {
    Helpers::Log("GurkCore.ForgetUnfinishedDownloads :: The items an earlier run did not finish stay in their histories",
                 error, Helpers::kError);
  }
}

void ForgetItem(const std::string& feedURL, const Variant& itemKey) { ForgetItems(feedURL, {itemKey}); }

void ForgetItems(const std::string& feedURL, const std::vector<Variant>& itemKeys) {
  std::vector<FeedHistory::Ended> ended;
  for (const auto& key : itemKeys)
    if (!key.IsNull()) ended.push_back({key, FeedHistory::Outcome::Forgotten});
  if (!ended.empty()) recordOutcomes(feedURL, ended);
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

std::string GetFeedTag(const std::shared_ptr<Dictionary>& feeds, const std::string& feedURL) {
  if (feeds && feeds->HasKey(feedURL)) {
    if (auto entry = feeds->Value(feedURL).As<Dictionary>()) return entry->Lookup("tag", "").StringValue();
  }
  return MiscMethods::URLHost(feedURL, false);
}

}  // namespace GurkCore
