// The choice of a new item's link and of its target file.
#include "app/AppSettings.h"
#include "app/QelSmartPreferences.h"
#include "common/Helpers.h"
#include "common/StringLib.h"
#include "engine/DownloadType.h"
#include "engine/GurkCoreDetail.h"
#include "engine/GurkCoreInternal.h"
#include "platform/framework/gui/Application.h"
#include "platform/framework/runtime/AsciiCase.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/net/ResolveURL.h"
#include "platform/framework/runtime/TextFunctions.h"
#include "platform/framework/runtime/Utf8.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <string_view>

namespace GurkCore {

using namespace detail;

namespace {

// From how many downloads a page's choosing lists the folder's names once instead of asking the
// disk for each name: a listing costs what the folder holds, a look-up one name.
constexpr std::size_t kListFrom = 32;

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
  auto schemeCharacter = [](char c) { return ascii::isAlnum(c) || c == '+' || c == '-' || c == '.'; };
  return colon != std::string::npos && colon > 0 && ascii::isLetter(text[0]) &&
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

}  // namespace

namespace detail {

bool setting(const std::string& key, bool defaultValue) {
  return AppSettings::Prefs().Value(key, defaultValue).BooleanValue();
}

std::optional<std::filesystem::path> chooseTarget(const std::string& feedURL, const std::shared_ptr<Dictionary>& item,
                                                  const Variant& itemKey, bool retry, std::string& title,
                                                  std::optional<Choosing>& read, bool list) {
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

}  // namespace detail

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

}  // namespace GurkCore
