/*
 * Tells the type of a file, an extension or some content, and whether one type counts as another,
 * from a shared MIME database folder. The constructor parses globs, magic, subclasses and aliases
 * into tables that later calls only read, while PreferredExtension and Description open the type's
 * own XML file at each call. Conformance is decided on the MIME side: identifiers go through
 * MimeTypeOf, climb the subclass lines in ancestors, and come back through IdentifierOf where
 * kinds are compared. A database file that cannot be opened leaves its table empty, so lookups
 * there find nothing.
 */
#include "platform/framework/files/TypeIdentifiers.h"

#include "platform/framework/runtime/AsciiCase.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string_view>
#include <utility>

namespace {

// A pair of the two tables below. In the groups the second field is only the start of a MIME type,
// such as "image/", and is compared as a prefix.
struct WellKnown {
  std::string_view identifier;
  std::string_view mimeType;
};

// The platform's public identifiers and the database's names of their types, each name once.
constexpr WellKnown wellKnown[] = {
    // text and source code
    {"public.plain-text", "text/plain"},
    {"public.html", "text/html"},
    {"public.xhtml", "application/xhtml+xml"},
    {"public.xml", "application/xml"},
    {"public.json", "application/json"},
    {"public.yaml", "application/x-yaml"},
    {"public.rtf", "application/rtf"},
    {"public.comma-separated-values-text", "text/csv"},
    {"public.tab-separated-values-text", "text/tab-separated-values"},
    {"public.css", "text/css"},
    {"public.log", "text/x-log"},
    {"public.vcard", "text/vcard"},
    {"com.apple.ical.ics", "text/calendar"},
    {"net.daringfireball.markdown", "text/markdown"},
    {"public.c-source", "text/x-csrc"},
    {"public.c-header", "text/x-chdr"},
    {"public.c-plus-plus-source", "text/x-c++src"},
    {"public.c-plus-plus-header", "text/x-c++hdr"},
    {"public.objective-c-source", "text/x-objcsrc"},
    {"com.sun.java-source", "text/x-java"},
    {"public.python-script", "text/x-python"},
    {"public.ruby-script", "application/x-ruby"},
    {"public.perl-script", "application/x-perl"},
    {"public.php-script", "application/x-php"},
    {"com.netscape.javascript-source", "application/javascript"},
    {"public.shell-script", "application/x-shellscript"},
    // documents
    {"com.adobe.pdf", "application/pdf"},
    {"com.adobe.postscript", "application/postscript"},
    {"org.idpf.epub-container", "application/epub+zip"},
    {"com.microsoft.word.doc", "application/msword"},
    {"org.openxmlformats.wordprocessingml.document",
     "application/vnd.openxmlformats-officedocument.wordprocessingml.document"},
    {"com.microsoft.excel.xls", "application/vnd.ms-excel"},
    {"org.openxmlformats.spreadsheetml.sheet", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
    {"com.microsoft.powerpoint.ppt", "application/vnd.ms-powerpoint"},
    {"org.openxmlformats.presentationml.presentation",
     "application/vnd.openxmlformats-officedocument.presentationml.presentation"},
    {"org.oasis-open.opendocument.text", "application/vnd.oasis.opendocument.text"},
    // images
    {"public.png", "image/png"},
    {"public.jpeg", "image/jpeg"},
    {"com.compuserve.gif", "image/gif"},
    {"public.tiff", "image/tiff"},
    {"public.svg-image", "image/svg+xml"},
    {"com.microsoft.bmp", "image/bmp"},
    {"com.microsoft.ico", "image/vnd.microsoft.icon"},
    {"org.webmproject.webp", "image/webp"},
    {"public.heif", "image/heif"},
    // sound and film
    {"public.mp3", "audio/mpeg"},
    {"com.microsoft.waveform-audio", "audio/x-wav"},
    {"public.aiff-audio", "audio/x-aiff"},
    {"public.mpeg-4-audio", "audio/mp4"},
    {"org.xiph.flac", "audio/flac"},
    {"org.xiph.ogg-audio", "audio/x-vorbis+ogg"},
    {"public.midi-audio", "audio/midi"},
    {"public.mpeg-4", "video/mp4"},
    {"com.apple.quicktime-movie", "video/quicktime"},
    {"public.avi", "video/x-msvideo"},
    {"public.mpeg", "video/mpeg"},
    {"org.webmproject.webm", "video/webm"},
    {"public.3gpp", "video/3gpp"},
    // archives and fonts
    {"public.zip-archive", "application/zip"},
    {"org.gnu.gnu-zip-archive", "application/gzip"},
    {"public.tar-archive", "application/x-tar"},
    {"public.bzip2-archive", "application/x-bzip"},
    {"org.tukaani.xz-archive", "application/x-xz"},
    {"org.7-zip.7-zip-archive", "application/x-7z-compressed"},
    {"com.rarlab.rar-archive", "application/vnd.rar"},
    {"com.apple.disk-image", "application/x-apple-diskimage"},
    {"public.opentype-font", "font/otf"},
    {"public.truetype-ttf-font", "font/ttf"},
    // files of the system
    {"public.unix-executable", "application/x-executable"},
    {"public.folder", "inode/directory"},
    {"public.symlink", "inode/symlink"},
    {"public.data", "application/octet-stream"},
};

// Identifiers that stand for a whole media class rather than one type.
constexpr std::array<WellKnown, 5> groups = {{
    {"public.text", "text/"}, {"public.image", "image/"}, {"public.audio", "audio/"},
    {"public.movie", "video/"}, {"public.font", "font/"},
}};

// The platform's identifiers of kinds of type that the database does not name, each with a kind it
// belongs to.
struct Kind {
  std::string_view identifier;
  std::string_view kind;
};
// A line gives just the next kind up, and isOfKind follows the rest. The lines must never form a
// loop, since that search recurses until a kind matches or no line continues it.
constexpr Kind kinds[] = {
    {"public.c-source", "public.source-code"},
    {"public.c-header", "public.source-code"},
    {"public.c-plus-plus-source", "public.source-code"},
    {"public.c-plus-plus-header", "public.source-code"},
    {"public.objective-c-source", "public.source-code"},
    {"com.sun.java-source", "public.source-code"},
    {"public.python-script", "public.script"},
    {"public.ruby-script", "public.script"},
    {"public.perl-script", "public.script"},
    {"public.php-script", "public.script"},
    {"public.shell-script", "public.script"},
    {"com.netscape.javascript-source", "public.script"},
    {"public.script", "public.source-code"},
    {"public.source-code", "public.plain-text"},
    {"public.zip-archive", "public.archive"},
    {"org.gnu.gnu-zip-archive", "public.archive"},
    {"public.tar-archive", "public.archive"},
    {"public.bzip2-archive", "public.archive"},
    {"org.tukaani.xz-archive", "public.archive"},
    {"org.7-zip.7-zip-archive", "public.archive"},
    {"com.rarlab.rar-archive", "public.archive"},
    {"public.unix-executable", "public.executable"},
    {"public.folder", "public.directory"},
};

// Whether the identifier belongs, through the kinds above, to `kind`.
bool isOfKind(std::string_view identifier, std::string_view kind) {
  // Climbs one line at a time: public.python-script leads to public.script, and that to
  // public.source-code, so the first is of the last kind too. An identifier is not of its own kind
  // here; ConformsTo tests equality itself.
  for (const auto& each : kinds)
    if (each.identifier == identifier && (each.kind == kind || isOfKind(each.kind, kind))) return true;
  return false;
}

// The types that run when a file of them is opened, besides what inherits from them.
constexpr std::array<std::string_view, 6> runnable = {
    "application/x-desktop",   "application/x-executable",        "application/x-sharedlib",
    "application/x-shellscript", "application/x-ms-dos-executable", "application/x-msi",
};

// No file is read further than this for its type.
constexpr std::size_t kMostMagicBytes = std::size_t{1} << 20;

// Takes the first data folder that holds a globs2 file. With none, it still returns a path, and
// the constructor then finds whatever files are there, or none.
std::filesystem::path defaultFolder() {
  const char* dirs = std::getenv("XDG_DATA_DIRS");
  // An empty variable counts as unset, as the XDG base directory rules have it.
  std::stringstream list(dirs != nullptr && *dirs != '\0' ? dirs : "/usr/local/share:/usr/share");
  for (std::string dir; std::getline(list, dir, ':');) {
    // An empty entry, as in "/a::/b", is skipped: joined with the file name it would give a path
    // relative to the working directory.
    if (!dir.empty() && std::filesystem::exists(std::filesystem::path(dir) / "mime/globs2"))
      return std::filesystem::path(dir) / "mime";
  }
  return "/usr/share/mime";
}

}  // namespace

const TypeIdentifiers& TypeIdentifiers::Shared() {
  // Built at the first call and kept until the process ends, so a later change of XDG_DATA_DIRS or
  // of the four table files is not seen.
  static const TypeIdentifiers shared(defaultFolder());
  return shared;
}

// The folder is moved into the member before the body runs, and the read methods take it from
// there, not from the parameter.
TypeIdentifiers::TypeIdentifiers(std::filesystem::path mimeFolder) : folder_(std::move(mimeFolder)) {
  readGlobs();
  readMagic();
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
    // The third read stops at the next colon, so "50:text/x-csrc:*.c:cs" gives the pattern "*.c"
    // and leaves the flags unread. A line with fewer than three fields is passed over.
    if (!std::getline(fields, weight, ':') || !std::getline(fields, mimeType, ':') || !std::getline(fields, pattern, ':'))
      continue;
    // Three characters are the least that leave an extension after "*.".
    if (pattern.size() < 3 || pattern.compare(0, 2, "*.") != 0) continue;
    const std::string extension = pattern.substr(2);
    // An extension that is itself a pattern, as in "*.[ch]", could never be found by exact lookup.
    // One with a dot inside is kept whole: "*.tar.gz" gives the key "tar.gz".
    if (extension.find_first_of("*?[") != std::string::npos) continue;
    // Several types may claim one extension, hence a multimap. It keeps equal keys in the order
    // they were added, which TypeOfExtension relies on to settle equal weights.
    byExtension_.emplace(ascii::lowered(extension), Glob{std::atoi(weight.c_str()), mimeType});
  }
}

// "MIME-Magic\0\n", then sections "[priority:type]\n", highest priority first, of lines
// "[indent]>offset=<length as 2 bytes><value>[&<mask>][~word size][+range]\n". A file that breaks
// the format keeps the sections read before the fault.
void TypeIdentifiers::readMagic() {
  std::ifstream in(folder_ / "magic", std::ios::binary);
  // Read whole and as binary, because values may hold any byte, newlines and NULs included; the
  // parser must go by the stated lengths and not line by line.
  const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The length is given because the header holds a NUL, at which a plain literal would end: ten
  // letters and signs, the NUL and the newline make 12.
  constexpr std::string_view header("MIME-Magic\0\n", 12);
  if (data.compare(0, header.size(), header) != 0) return;
  std::size_t at = header.size();
  // Reads decimal digits at the cursor and reports whether there were any; without digits the
  // target becomes 0. Digits are taken only while the value is below the bound of 1048576, so it
  // stays under ten times that and cannot overflow.
  auto number = [&](std::size_t& into) {
    const std::size_t start = at;
    into = 0;
    while (at < data.size() && std::isdigit(static_cast<unsigned char>(data[at])) && into < kMostMagicBytes)
      into = into * 10 + static_cast<std::size_t>(data[at++] - '0');
    return at > start;
  };
  auto is = [&](char c) { return at < data.size() && data[at] == c; };
  while (at < data.size()) {
    if (is('[')) {
      const std::size_t colon = data.find(':', at), close = data.find("]\n", at);
      // A colon beyond the closing bracket belongs to later data, so this section has none and the
      // parse ends.
      if (colon == std::string::npos || close == std::string::npos || colon > close) return;
      // The priority is dropped: the order of the sections already expresses it, and TypeOfContent
      // takes the first that matches.
      magic_.push_back({data.substr(colon + 1, close - colon - 1), {}});
      at = close + 2;
      continue;
    }
    std::size_t indent = 0, length = 0, wordSize = 1;
    MagicRule rule{0, 0, {}, {}, 1};
    // The result is ignored on purpose: a line that starts with ">" has no indent number, and 0 is
    // then right.
    number(indent);
    // A rule before the first section has no section to join, and back() below needs one.
    if (magic_.empty() || !is('>')) return;
    ++at;
    // Three bytes must remain here: the equals sign and the two of the length.
    if (!number(rule.offset) || !is('=') || at + 3 > data.size()) return;
    // High byte first, whatever the machine: bytes 1 and 2 give 256 + 2 = 258.
    length = static_cast<std::size_t>(static_cast<unsigned char>(data[at + 1])) << 8 |
             static_cast<unsigned char>(data[at + 2]);
    at += 3;
    if (at + length > data.size()) return;
    rule.value = data.substr(at, length);
    at += length;
    if (is('&')) {
      // The mask has no length of its own; it is as long as the value, which lets anyMatches index
      // both alike.
      if (at + 1 + length > data.size()) return;
      rule.mask = data.substr(at + 1, length);
      at += 1 + length;
    }
    // The comma steps over the sign before the number is read. Without the sign the word size
    // stays 1, and the range below likewise.
    if (is('~') && (++at, !number(wordSize))) return;
    if (is('+') && (++at, !number(rule.range))) return;
    const std::size_t end = data.find('\n', at);
    // A range of 0 would try no offset, and would make the subtraction of 1 in the extent below
    // wrap round when the offset is 0 too. Other text before the newline is skipped.
    if (end == std::string::npos || rule.range == 0) return;
    at = end + 1;
    // Words are written big-endian; they are compared as the machine holds them.
    if ((wordSize == 2 || wordSize == 4) && std::endian::native == std::endian::little && length % wordSize == 0) {
      // For words of 2, the bytes 12 34 become 34 12, the way a little-endian machine stores that
      // number in a file.
      for (std::size_t word = 0; word < length; word += wordSize) {
        std::reverse(rule.value.begin() + static_cast<std::ptrdiff_t>(word),
                     rule.value.begin() + static_cast<std::ptrdiff_t>(word + wordSize));
        // The mask turns with its value, so that each mask byte still covers the byte it was
        // written for.
        if (!rule.mask.empty())
          std::reverse(rule.mask.begin() + static_cast<std::ptrdiff_t>(word),
                       rule.mask.begin() + static_cast<std::ptrdiff_t>(word + wordSize));
      }
    }
    rule.indent = static_cast<int>(indent);
    // The end of the last place the rule can look: offset 257, range 1 and 5 bytes give 257 + 1 -
    // 1 + 5 = 262. The largest over all rules is how much TypeOfContent reads, held to the bound
    // so that one far rule cannot make every lookup read a huge head.
    magicExtent_ = std::min(kMostMagicBytes, std::max(magicExtent_, rule.offset + rule.range - 1 + length));
    magic_.back().rules.push_back(std::move(rule));
  }
}

// Whether one rule among `rules[begin, end)` of the shallowest indent there matches, and with it
// one of the deeper rules that follow it, when it has such.
bool TypeIdentifiers::anyMatches(const std::vector<MagicRule>& rules, std::size_t begin, std::size_t end,
                                 std::string_view head) {
  auto matches = [&](const MagicRule& rule) {
    const std::size_t length = rule.value.size();
    // Both limits apply: offsets end after `range` tries, and the value must lie wholly within the
    // bytes read, so a short file fails the rule instead of being read past its end.
    for (std::size_t at = rule.offset; at < rule.offset + rule.range && at + length <= head.size(); ++at) {
      bool same = true;
      for (std::size_t i = 0; i < length && same; ++i) {
        // Without a mask every bit counts. With mask F0, value 40 matches a byte 45, since both
        // leave 40. The casts keep bytes above 7F from being widened as negative numbers.
        const auto mask = static_cast<unsigned char>(rule.mask.empty() ? 0xFF : rule.mask[i]);
        same = (static_cast<unsigned char>(head[at + i]) & mask) == (static_cast<unsigned char>(rule.value[i]) & mask);
      }
      if (same) return true;
    }
    return false;
  };
  for (std::size_t i = begin; i < end;) {
    // Finds the end of this rule's deeper lines. With indents 0 1 1 0, the first rule owns the
    // next two, of which one must match, and the search goes on at the fourth when they fail.
    std::size_t next = i + 1;
    while (next < end && rules[next].indent > rules[i].indent) ++next;
    if (matches(rules[i]) && (next == i + 1 || anyMatches(rules, i + 1, next, head))) return true;
    i = next;
  }
  return false;
}

std::string TypeIdentifiers::TypeOfContent(const std::filesystem::path& file) const {
  std::ifstream in(file, std::ios::binary);
  std::string head(magicExtent_, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  // Cut to what was really read: a short file would otherwise end in the zero bytes of the buffer,
  // which a rule could match. A file that cannot be opened, or a database without rules, leaves
  // nothing and gives "".
  head.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
  if (head.empty()) return {};
  for (const auto& section : magic_)
    if (anyMatches(section.rules, 0, section.rules.size(), head)) return section.mimeType;
  return {};
}

std::string TypeIdentifiers::TypeOfExtension(const std::string& extension) const {
  auto [first, last] = byExtension_.equal_range(ascii::lowered(extension));
  // max_element returns the first of equals, so among equal weights the type listed earlier in
  // globs2 wins. For an unknown extension the range is empty and the result is its end.
  auto best = std::max_element(first, last, [](const auto& a, const auto& b) { return a.second.weight < b.second.weight; });
  return best == last ? std::string() : best->second.mimeType;
}

bool TypeIdentifiers::Inherits(const std::string& mimeType, const std::string& ancestor) const {
  // Both sides are brought to their real names first, since the chain is compared by plain
  // equality and an alias on either side would miss.
  const std::vector<std::string> chain = ancestors(canonical(mimeType));
  return std::find(chain.begin(), chain.end(), canonical(ancestor)) != chain.end();
}

bool TypeIdentifiers::RunsWhenOpened(const std::string& mimeType) const {
  // A type counts as its own ancestor, so the listed ones match directly. Without subclass lines
  // in the database only they and their aliases give true.
  return std::any_of(runnable.begin(), runnable.end(), [&](std::string_view root) { return Inherits(mimeType, std::string(root)); });
}

void TypeIdentifiers::readPairs(const std::string& file, std::multimap<std::string, std::string>& into) const {
  // Words are taken in pairs, the first as key: a subclass line gives the type and then its
  // parent, an alias line the alias and then the real name. A type may have several parents, each
  // on its own line.
  std::ifstream in(folder_ / file);
  for (std::string first, second; in >> first >> second;) into.emplace(first, second);
}

std::string TypeIdentifiers::canonical(const std::string& mimeType) const {
  // One step only: the name found is not looked up again. A name that is no alias comes back
  // unchanged, known to the database or not.
  auto alias = aliases_.find(mimeType);
  return alias == aliases_.end() ? mimeType : alias->second;
}

std::string TypeIdentifiers::MimeTypeOf(const std::string& type) const {
  for (const auto& known : wellKnown)
    if (known.identifier == type) return std::string(known.mimeType);
  // A MIME type passes through here, and so does a kind such as public.source-code, which has no
  // MIME type and stays as it is.
  return canonical(type);
}

std::string TypeIdentifiers::IdentifierOf(const std::string& mimeType) const {
  // Aliases are resolved before the table is searched, so that an alias gets the same identifier
  // as the type it stands for.
  const std::string name = canonical(mimeType);
  for (const auto& known : wellKnown)
    if (known.mimeType == name) return std::string(known.identifier);
  return name;
}

// The type and every type it is a subclass of, nearest first; text/* types end in text/plain.
std::vector<std::string> TypeIdentifiers::ancestors(const std::string& mimeType) const {
  std::vector<std::string> found{mimeType};
  // The list is also the queue: parents go to its end while the index walks on. If A has parents B
  // and C, and B has D, the order is A, B, C, D. An index is used because push_back may move the
  // elements.
  for (std::size_t next = 0; next < found.size(); ++next) {
    auto [first, last] = parents_.equal_range(found[next]);
    // A type found already is not added again, which also ends the walk when subclass lines form a
    // loop.
    for (auto parent = first; parent != last; ++parent)
      if (std::find(found.begin(), found.end(), parent->second) == found.end()) found.push_back(parent->second);
  }
  if (mimeType.rfind("text/", 0) == 0 && std::find(found.begin(), found.end(), "text/plain") == found.end())
    found.push_back("text/plain");
  return found;
}

bool TypeIdentifiers::ConformsTo(const std::string& type, const std::string& parent) const {
  // Comes before the equality test, so that an empty type does not conform even to another empty
  // one.
  if (type.empty() || parent.empty()) return false;
  // Needs no lookup, so a name unknown to the database still conforms to itself, and everything
  // named is an item, folders included.
  if (type == parent || parent == "public.item") return true;
  const std::string mimeType = MimeTypeOf(type);
  const bool isFolder = mimeType.rfind("inode/", 0) == 0;
  // Settled by the name alone: any type outside inode/ is data, whether or not the database has a
  // subclass line for it.
  if (parent == "public.data") return !isFolder;
  if (parent == "public.content") return !isFolder && mimeType != "application/octet-stream";
  const std::vector<std::string> chain = ancestors(mimeType);
  for (const auto& group : groups) {
    if (group.identifier != parent) continue;
    // The whole chain is searched for the prefix, not just the type, so application/x-shellscript
    // is public.text wherever the database makes text/plain one of its ancestors.
    return std::any_of(chain.begin(), chain.end(), [&](const std::string& each) { return each.rfind(group.mimeType, 0) == 0; });
  }
  // A kind has no MIME type, so `wanted` stays the kind's own name and the match comes from
  // isOfKind: text/x-csrc turns back into public.c-source, whose line names public.source-code.
  const std::string wanted = MimeTypeOf(parent);
  return std::any_of(chain.begin(), chain.end(),
                     [&](const std::string& each) { return each == wanted || isOfKind(IdentifierOf(each), parent); });
}

std::optional<std::string> TypeIdentifiers::TypeOfFile(const std::filesystem::path& path) const {
  std::error_code failure;
  // Follows symbolic links, so a link to a folder is a folder and a broken link gives nothing. The
  // error_code form makes a failed lookup nothing as well, instead of an exception.
  const auto status = std::filesystem::status(path, failure);
  if (failure || !std::filesystem::exists(status)) return std::nullopt;
  if (std::filesystem::is_directory(status)) return std::string("public.folder");
  const std::string extension = path.extension().string();
  // Only a dot needs more than one character here: "name." has the extension "." and counts as
  // having none. The file's bytes are not consulted.
  const std::string mimeType = extension.size() > 1 ? TypeOfExtension(extension.substr(1)) : "";
  return mimeType.empty() ? std::string("public.data") : IdentifierOf(mimeType);
}

// The first extension of the highest weight among the globs of the type's own file, in the order
// the database gives them there (globs2 holds them in no useful order).
std::string TypeIdentifiers::PreferredExtension(const std::string& type) const {
  const std::string text = typeFile(MimeTypeOf(type));
  std::string chosen;
  // Below any real weight, so that a glob of weight 0 can still be chosen.
  int weight = -1;
  // A plain text search, not an XML parser. The space in "<glob " keeps other elements whose names
  // begin with glob from matching.
  for (std::size_t at = text.find("<glob "); at != std::string::npos; at = text.find("<glob ", at + 1)) {
    const std::string element = text.substr(at, text.find('>', at) - at);
    const std::string pattern = attribute(element, "pattern");
    const std::string given = attribute(element, "weight");
    // 50 is the database format's weight for a glob that states none.
    const int globWeight = given.empty() ? 50 : std::atoi(given.c_str());
    if (pattern.size() < 3 || pattern.compare(0, 2, "*.") != 0 || pattern.find_first_of("*?[", 2) != std::string::npos)
      continue;
    // Strictly greater, so the first of equals stays: weights 50, 60, 60 choose the second glob.
    if (globWeight > weight) {
      chosen = ascii::lowered(pattern.substr(2));
      weight = globWeight;
    }
  }
  return chosen;
}

bool TypeIdentifiers::IsValidExtension(const std::string& extension, const std::string& type) const {
  auto [first, last] = byExtension_.equal_range(ascii::lowered(extension));
  // Looks at every type that claims the extension, not just the heaviest, so one shared by several
  // types is valid for each. An unknown extension is valid for none.
  return std::any_of(first, last, [&](const auto& entry) { return ConformsTo(IdentifierOf(entry.second.mimeType), type); });
}

std::string TypeIdentifiers::typeFile(const std::string& mimeType) const {
  // A MIME type has exactly one slash, so kinds and other plain names give "" with no file opened;
  // text/x-csrc leads to text/x-csrc.xml in the folder.
  if (mimeType.find("..") != std::string::npos || std::count(mimeType.begin(), mimeType.end(), '/') != 1) return {};
  std::ifstream in(folder_ / (mimeType + ".xml"));
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string TypeIdentifiers::attribute(const std::string& element, const std::string& name) {
  // The leading space makes the whole name match, not the tail of a longer one. From '
  // pattern="*.c"' the value is *.c; only double quotes are recognised.
  const std::string opening = " " + name + "=\"";
  const std::size_t start = element.find(opening);
  if (start == std::string::npos) return {};
  const std::size_t end = element.find('"', start + opening.size());
  return end == std::string::npos ? std::string() : element.substr(start + opening.size(), end - start - opening.size());
}

// The first <comment> without a language in the type's own file.
std::string TypeIdentifiers::Description(const std::string& type) const {
  const std::string text = typeFile(MimeTypeOf(type));
  // With the bracket closed at once, this passes over translations, whose tag carries an xml:lang
  // attribute.
  const std::string open = "<comment>";
  const std::size_t start = text.find(open);
  if (start == std::string::npos) return {};
  const std::size_t end = text.find("</comment>", start);
  return end == std::string::npos ? std::string() : text.substr(start + open.size(), end - start - open.size());
}
