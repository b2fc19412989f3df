/*
 * Translates between uniform type identifiers and MIME types and answers conformance, extension
 * and description questions from a shared-mime-info folder. The constructor loads the globs,
 * subclass and alias lists into multimaps that later calls only read, while a type's XML file is
 * opened afresh on each request. Queries turn their argument into a MIME type through the built-in
 * table or the aliases, search by that name, and turn results back into identifiers. Missing
 * database files raise no error: the maps stay empty and answers fall back to the built-in table,
 * public.data or an empty string.
 */
#include "platform/system/TypeIdentifiers.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string_view>
#include <utility>

namespace systemshims {

namespace {

struct WellKnown {
  std::string_view identifier;
  std::string_view mimeType;
};

// Searched from the top in both directions, so the first row with a matching name wins. The size
// must equal the number of rows: surplus elements would be rows with an empty identifier.
constexpr std::array<WellKnown, 22> wellKnown = {{
    {"public.plain-text", "text/plain"},      {"public.html", "text/html"},
    {"public.xml", "application/xml"},        {"public.json", "application/json"},
    {"public.rtf", "application/rtf"},        {"public.comma-separated-values-text", "text/csv"},
    {"com.adobe.pdf", "application/pdf"},     {"public.png", "image/png"},
    {"public.jpeg", "image/jpeg"},            {"com.compuserve.gif", "image/gif"},
    {"public.tiff", "image/tiff"},            {"public.svg-image", "image/svg+xml"},
    {"public.mp3", "audio/mpeg"},             {"com.microsoft.waveform-audio", "audio/x-wav"},
    {"public.mpeg-4", "video/mp4"},           {"public.zip-archive", "application/zip"},
    {"org.gnu.gnu-zip-archive", "application/gzip"}, {"public.tar-archive", "application/x-tar"},
    {"public.shell-script", "application/x-shellscript"}, {"public.folder", "inode/directory"},
    {"public.symlink", "inode/symlink"},      {"public.data", "application/octet-stream"},
}};

// Identifiers that stand for a whole media class rather than one type.
constexpr std::array<WellKnown, 5> groups = {{
    {"public.text", "text/"}, {"public.image", "image/"}, {"public.audio", "audio/"},
    {"public.movie", "video/"}, {"public.font", "font/"},
}};

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Only the first folder with a globs2 file is used; the folders are not merged. Empty entries are
// skipped, so "/a::/b" with the file under /b alone gives "/b/mime".
std::filesystem::path defaultFolder() {
  const char* dirs = std::getenv("XDG_DATA_DIRS");
  std::stringstream list(dirs != nullptr && *dirs != '\0' ? dirs : "/usr/local/share:/usr/share");
  for (std::string dir; std::getline(list, dir, ':');) {
    if (!dir.empty() && std::filesystem::exists(std::filesystem::path(dir) / "mime/globs2"))
      return std::filesystem::path(dir) / "mime";
  }
  return "/usr/share/mime";
}

}  // namespace

const TypeIdentifiers& TypeIdentifiers::Shared() {
  static const TypeIdentifiers shared(defaultFolder());
  return shared;
}

TypeIdentifiers::TypeIdentifiers(std::filesystem::path mimeFolder) : folder_(std::move(mimeFolder)) {
  readGlobs();
  readPairs("subclasses", parents_);
  readPairs("aliases", aliases_);
}

// Lines "weight:type:pattern[:flags]"; only the "*.extension" patterns name extensions.
void TypeIdentifiers::readGlobs() {
  std::ifstream in(folder_ / "globs2");
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::stringstream fields(line);
    std::string weight, mimeType, pattern;
    if (!std::getline(fields, weight, ':') || !std::getline(fields, mimeType, ':') || !std::getline(fields, pattern, ':'))
      continue;
    if (pattern.size() < 3 || pattern.compare(0, 2, "*.") != 0) continue;
    const std::string extension = pattern.substr(2);
    if (extension.find_first_of("*?[") != std::string::npos) continue;
    // Keys are lower case and may repeat, one entry for each type claiming the extension.
    // "50:text/x-c++src:*.C:cs" is stored under "c" with weight 50; the flags are not read.
    byExtension_.emplace(lower(extension), Glob{std::atoi(weight.c_str()), mimeType});
  }
}

void TypeIdentifiers::readPairs(const std::string& file, std::multimap<std::string, std::string>& into) const {
  std::ifstream in(folder_ / file);
  for (std::string first, second; in >> first >> second;) into.emplace(first, second);
}

std::string TypeIdentifiers::canonical(const std::string& mimeType) const {
  auto alias = aliases_.find(mimeType);
  return alias == aliases_.end() ? mimeType : alias->second;
}

std::string TypeIdentifiers::MimeTypeOf(const std::string& type) const {
  for (const auto& known : wellKnown)
    if (known.identifier == type) return std::string(known.mimeType);
  return canonical(type);
}

std::string TypeIdentifiers::IdentifierOf(const std::string& mimeType) const {
  const std::string name = canonical(mimeType);
  for (const auto& known : wellKnown)
    if (known.mimeType == name) return std::string(known.identifier);
  return name;
}

// The type and every type it is a subclass of, nearest first; text/* types end in text/plain.
std::vector<std::string> TypeIdentifiers::ancestors(const std::string& mimeType) const {
  // The list is also the work queue: parents are appended while the index moves on, and the search
  // before each append drops duplicates and ends cycles. An index is used because appending may
  // move the elements.
  std::vector<std::string> found{mimeType};
  for (std::size_t next = 0; next < found.size(); ++next) {
    auto [first, last] = parents_.equal_range(found[next]);
    for (auto parent = first; parent != last; ++parent)
      if (std::find(found.begin(), found.end(), parent->second) == found.end()) found.push_back(parent->second);
  }
  if (mimeType.rfind("text/", 0) == 0 && std::find(found.begin(), found.end(), "text/plain") == found.end())
    found.push_back("text/plain");
  return found;
}

bool TypeIdentifiers::ConformsTo(const std::string& type, const std::string& parent) const {
  if (type.empty() || parent.empty()) return false;
  if (type == parent || parent == "public.item") return true;
  const std::string mimeType = MimeTypeOf(type);
  // Every inode/ type counts as a folder here, so public.symlink is not public.data either.
  const bool isFolder = mimeType.rfind("inode/", 0) == 0;
  if (parent == "public.data") return !isFolder;
  if (parent == "public.content") return !isFolder && mimeType != "application/octet-stream";
  const std::vector<std::string> chain = ancestors(mimeType);
  // A group matches by prefix on any ancestor: if the database puts application/json under
  // text/plain, public.json conforms to public.text.
  for (const auto& group : groups) {
    if (group.identifier != parent) continue;
    return std::any_of(chain.begin(), chain.end(), [&](const std::string& each) { return each.rfind(group.mimeType, 0) == 0; });
  }
  const std::string wanted = MimeTypeOf(parent);
  return std::find(chain.begin(), chain.end(), wanted) != chain.end();
}

std::optional<std::string> TypeIdentifiers::TypeOfFile(const std::filesystem::path& path) const {
  std::error_code failure;
  // The status follows links, so a link to a folder is a public.folder and a dangling link gives
  // nothing, as does any failure to read the status.
  const auto status = std::filesystem::status(path, failure);
  if (failure || !std::filesystem::exists(status)) return std::nullopt;
  if (std::filesystem::is_directory(status)) return std::string("public.folder");
  std::string extension = path.extension().string();
  if (extension.size() > 1) {
    auto [first, last] = byExtension_.equal_range(lower(extension.substr(1)));
    // Equal weights go to the entry read first, since the multimap keeps insertion order and
    // max_element returns the first maximum: 50, 80, 80 picks the second. An unknown extension
    // gives last.
    auto best = std::max_element(first, last, [](const auto& a, const auto& b) { return a.second.weight < b.second.weight; });
    if (best != last) return IdentifierOf(best->second.mimeType);
  }
  return std::string("public.data");
}

// The first extension of the highest weight among the globs of the type's own file, in the order
// the database gives them there (globs2 holds them in no useful order).
std::string TypeIdentifiers::PreferredExtension(const std::string& type) const {
  const std::string text = typeFile(MimeTypeOf(type));
  std::string chosen;
  int weight = -1;
  for (std::size_t at = text.find("<glob "); at != std::string::npos; at = text.find("<glob ", at + 1)) {
    const std::string element = text.substr(at, text.find('>', at) - at);
    const std::string pattern = attribute(element, "pattern");
    const std::string given = attribute(element, "weight");
    const int globWeight = given.empty() ? 50 : std::atoi(given.c_str());
    if (pattern.size() < 3 || pattern.compare(0, 2, "*.") != 0 || pattern.find_first_of("*?[", 2) != std::string::npos)
      continue;
    // Strictly greater keeps the first of equal weights, and starting from -1 lets a glob of
    // weight 0 be chosen. *.aa at 50, *.bb at 60 and *.cc at 60 give "bb".
    if (globWeight > weight) {
      chosen = lower(pattern.substr(2));
      weight = globWeight;
    }
  }
  return chosen;
}

// The extension comes without its dot. Any claiming type may conform, whatever its weight, so this
// can accept an extension that TypeOfFile gives to another type.
bool TypeIdentifiers::IsValidExtension(const std::string& extension, const std::string& type) const {
  auto [first, last] = byExtension_.equal_range(lower(extension));
  return std::any_of(first, last, [&](const auto& entry) { return ConformsTo(IdentifierOf(entry.second.mimeType), type); });
}

std::string TypeIdentifiers::typeFile(const std::string& mimeType) const {
  // A usable name has exactly one slash, as in text/plain; an unknown identifier such as
  // public.foo has none and yields "", as does a file that cannot be opened.
  if (mimeType.find("..") != std::string::npos || std::count(mimeType.begin(), mimeType.end(), '/') != 1) return {};
  std::ifstream in(folder_ / (mimeType + ".xml"));
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The leading space keeps a longer attribute name with the same ending from matching. In the text
// glob pattern="*.txt" the opening starts at 4 and is 10 long, so the value is the 5 characters
// from 14 up to the quote at 19.
std::string TypeIdentifiers::attribute(const std::string& element, const std::string& name) {
  const std::string opening = " " + name + "=\"";
  const std::size_t start = element.find(opening);
  if (start == std::string::npos) return {};
  const std::size_t end = element.find('"', start + opening.size());
  return end == std::string::npos ? std::string() : element.substr(start + opening.size(), end - start - opening.size());
}

// The first <comment> without a language in the type's own file.
std::string TypeIdentifiers::Description(const std::string& type) const {
  const std::string text = typeFile(MimeTypeOf(type));
  const std::string open = "<comment>";
  const std::size_t start = text.find(open);
  if (start == std::string::npos) return {};
  const std::size_t end = text.find("</comment>", start);
  return end == std::string::npos ? std::string() : text.substr(start + open.size(), end - start - open.size());
}

}  // namespace systemshims
