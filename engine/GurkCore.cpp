#include "engine/GurkCore.h"

#include "app/XMLDictionary.h"
#include "common/Helpers.h"
#include "common/MiscMethods.h"
#include "common/StringLib.h"
#include "platform/framework/HTTPSocket.h"
#include "platform/framework/TextFunctions.h"

#include <set>

namespace {

constexpr std::size_t kNameMax = 255;

// The file types a download may keep as its extension.
const std::set<std::string>& knownExtensions() {
  static const std::set<std::string> extensions{
      "torrent", "mkv", "mp4", "m4v", "avi", "mov", "wmv", "webm", "mpg", "mpeg", "ts",  "flv", "mp3", "m4a",
      "m4b",     "aac", "flac", "ogg", "oga", "opus", "wav", "wma", "zip", "rar", "7z", "tar", "gz",  "bz2", "xz"};
  return extensions;
}

bool startsWith(const std::string& text, const std::string& start) { return StrComp(Left(text, Len(start)), start) == 0; }
bool endsWith(const std::string& text, const std::string& end) { return StrComp(Right(text, Len(end)), end) == 0; }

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

// The extension the URL's name gives, when it is a known type, else `fallback`.
std::string extensionFor(const std::string& url, const std::string& fallback) {
  std::string name = GurkCore::FileNameFromURL(url);
  std::size_t dot = name.rfind('.');
  if (dot == std::string::npos) return fallback;
  std::string extension = name.substr(dot + 1);
  return knownExtensions().contains(Lowercase(extension)) ? extension : fallback;
}

// `base` + `tail` in at most kNameMax bytes: the base is cut at a character boundary.
std::string fitted(const std::string& base, const std::string& tail) {
  std::size_t keep = std::min(base.size(), kNameMax - tail.size());
  while (keep > 0 && keep < base.size() && (static_cast<unsigned char>(base[keep]) & 0xC0) == 0x80) --keep;
  return base.substr(0, keep) + tail;
}

// A child of `folder` named `base` + "." + `extension` that does not exist yet; nil when none can be made.
std::shared_ptr<FolderItem> freeChild(const FolderItem& folder, const std::string& base, const std::string& extension) {
  for (int number = 1; number < 1000; ++number) {
    std::string suffix = number == 1 ? "" : " (" + std::to_string(number) + ")";
    auto child = folder.Child(fitted(base, suffix + "." + extension));
    if (!child) return nullptr;
    if (!child->Exists()) return child;
  }
  return nullptr;
}

// The tag subfolder, made when missing; the downloads folder itself when the tag cleans to nothing.
std::shared_ptr<FolderItem> targetFolder(const FolderItem& downloads, const std::string& tag, bool organize) {
  auto folder = std::make_shared<FolderItem>(downloads.Path());
  if (!organize || tag.empty()) return folder;
  auto sub = folder->Child(fitted(tag, ""));
  if (sub && !sub->Exists()) sub->CreateAsFolder();
  return sub && sub->Directory() ? sub : nullptr;
}

// Fetches the whole URL into a hidden file beside the target that takes the target's name only
// after a whole 2xx answer.
bool download(const std::string& url, const FolderItem& target, int timeOut) {
  auto partial = target.Parent()->Child(".partial-" + StringLib::StringMD5(target.Name()));
  HTTPSocket socket;
  socket.Yield = true;
  bool fetched = socket.Get(url, partial->Path(), timeOut);
  socket.Close();
  if (fetched && !target.Exists()) {
    partial->Name(target.Name());
    if (partial->LastErrorCode() == 0) return true;
  }
  if (partial->Exists()) partial->Delete();
  Helpers::Log("GurkCore.GetLink :: Failed to download " + url + " (HTTP status " +
                   std::to_string(socket.HTTPStatusCode()) + ", error " + std::to_string(socket.LastErrorCode()) + ")",
               Helpers::kDebug);
  return false;
}

GurkCore::LinkResult failed(const std::string& message) {
  Helpers::Log("GurkCore.GetLink :: " + message, Helpers::kDebug);
  return {};
}

}  // namespace

namespace GurkCore {

LinkResult GetLink(const std::string& itemKey, const Dictionary& item, const std::string& feedTag,
                   const FolderItem& downloadsFolder, const LinkSettings& settings) {
  Candidates candidates = scan(item);
  std::string enclosure = item.Lookup("enclosure", "").StringValue();
  std::string title = CleanName(item.Lookup("title", "").StringValue());
  if (title.empty()) title = itemKey;
  std::string tag = CleanName(feedTag);

  std::string linkType, link, download, extension;
  if (settings.PreferMagnets && !candidates.magnet.empty()) {
    linkType = "[Magnet] ", link = candidates.magnet;
  } else if (!enclosure.empty() && !startsWith(enclosure, "magnet:")) {
    linkType = "[Enclosure] ", download = enclosure, extension = extensionFor(enclosure, "bin");
  } else if (!candidates.torrent.empty()) {
    linkType = "[Torrent] ", download = candidates.torrent, extension = extensionFor(candidates.torrent, "torrent");
  } else if (!candidates.magnet.empty()) {
    linkType = "[Magnet] ", link = candidates.magnet;
  } else if (!candidates.webLink.empty()) {
    linkType = "[WebLink] ", link = candidates.webLink;
  } else {
    return failed("Failed to download or create link");
  }
  std::string prefix = settings.PrefixLinkType ? linkType : "";
  if (settings.PrefixFeedTag && !tag.empty()) prefix += "[" + tag + "] ";

  auto folder = targetFolder(downloadsFolder, tag, settings.OrganizeByFeedTag);
  if (!folder) return failed("Failed to make the folder for the tag " + tag);
  auto target = freeChild(*folder, prefix + title, download.empty() ? "inetloc" : extension);
  if (!target) return failed("Failed to name the file for " + title);

  LinkResult result;
  if (!download.empty()) {
    if (!::download(download, *target, settings.TimeOut)) return {};
    result.kind = LinkResult::Kind::Downloaded;
  } else {
    auto record = std::make_shared<Dictionary>();
    record->Value("URL", link);
    if (!XMLDictionary::SaveXML(record, *target, true, true)) return failed("Failed to write the link file for " + title);
    result.kind = LinkResult::Kind::LinkFile;
    if (link == candidates.magnet) result.magnet = link;
  }
  result.file = target;
  return result;
}

std::string FileNameFromURL(const std::string& url) {
  std::string path = url.substr(0, url.find_first_of("?#"));
  return path.substr(path.rfind('/') + 1);
}

std::string CleanName(const std::string& text) {
  std::string plain;
  for (std::size_t index = 0; index < text.size(); ++index) {
    unsigned char byte = static_cast<unsigned char>(text[index]);
    if (byte < 0x20 || byte == 0x7F) continue;
    // C1 controls, U+0080 to U+009F.
    if (byte == 0xC2 && index + 1 < text.size() && static_cast<unsigned char>(text[index + 1]) <= 0x9F &&
        static_cast<unsigned char>(text[index + 1]) >= 0x80) {
      ++index;
      continue;
    }
    plain += text[index];
  }
  plain = ReplaceAll(plain, ":", "-");
  plain.erase(0, plain.find_first_not_of('.') == std::string::npos ? plain.size() : plain.find_first_not_of('.'));
  return ReplaceAll(plain, "/", " - ");
}

std::string GetFeedTag(const std::shared_ptr<Dictionary>& feeds, const std::string& feedURL) {
  if (feeds && feeds->HasKey(feedURL)) {
    if (auto entry = feeds->Value(feedURL).As<Dictionary>()) return entry->Lookup("tag", "").StringValue();
  }
  return MiscMethods::URLHost(feedURL, false);
}

}  // namespace GurkCore
