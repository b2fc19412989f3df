#include "engine/DownloadType.h"

#include "platform/framework/runtime/TextFunctions.h"
#include "platform/framework/files/TypeIdentifiers.h"

#include <algorithm>
#include <fstream>

namespace {

// Nested lists and dictionaries deeper than this are no torrent the engine reads.
constexpr int kMaxDepth = 64;

// A reader of one bencoded value after another from a stream; every method answers false at the
// first byte that does not fit.
class Bencode {
 public:
  explicit Bencode(std::istream& in) : in_(in) {}

  // A string "<length>:<bytes>"; its bytes are kept only when `keep` is given.
  bool bytes(std::string* keep = nullptr) {
    std::streamoff length = 0;
    int digits = 0;
    for (int c = in_.get(); c != ':'; c = in_.get()) {
      if (c < '0' || c > '9' || ++digits > 12) return false;
      length = length * 10 + (c - '0');
    }
    if (digits == 0) return false;
    if (keep == nullptr) return static_cast<bool>(in_.seekg(length, std::ios::cur)) && in_.peek() != EOF;
    keep->resize(static_cast<std::size_t>(std::min<std::streamoff>(length, 64)));
    if (!in_.read(keep->data(), static_cast<std::streamsize>(keep->size()))) return false;
    return length == static_cast<std::streamoff>(keep->size()) || static_cast<bool>(in_.seekg(length - 64, std::ios::cur));
  }

  // Any value; `dictionary` tells whether it was one.
  bool value(int depth, bool* dictionary = nullptr) {
    if (depth > kMaxDepth) return false;
    const int c = in_.peek();
    if (dictionary != nullptr) *dictionary = c == 'd';
    if (c >= '0' && c <= '9') return bytes();
    in_.get();
    if (c == 'i') return integer();
    if (c == 'l') {
      while (in_.peek() != 'e')
        if (!value(depth + 1)) return false;
      return in_.get() == 'e';
    }
    if (c == 'd') return entries(depth, nullptr);
    return false;
  }

  // Where a value lies in the stream, from its first byte to past its last; empty when unset.
  struct Span {
    std::streamoff begin = 0, end = 0;
  };

  // The entries of a dictionary whose "d" has been read, up to its "e"; `info` is set to where an
  // "info" key's dictionary lies.
  bool entries(int depth, Span* info) {
    while (in_.peek() != 'e') {
      std::string key;
      if (!bytes(&key)) return false;
      bool isDictionary = false;
      const std::streamoff begin = in_.tellg();
      if (!value(depth + 1, &isDictionary)) return false;
      if (info != nullptr && key == "info" && isDictionary) *info = {begin, in_.tellg()};
    }
    return in_.get() == 'e';
  }

 private:
  bool integer() {
    int digits = 0;
    if (in_.peek() == '-') in_.get();
    for (int c = in_.get(); c != 'e'; c = in_.get())
      if (c < '0' || c > '9' || ++digits > 20) return false;
    return digits > 0;
  }

  std::istream& in_;
};

// The MIME type without its parameters, in lower case.
std::string bare(const std::string& mimeType) { return Lowercase(Trim(NthField(mimeType, ";", 1))); }

}  // namespace

namespace DownloadType {

std::string InfoDictionary(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (in.get() != 'd') return "";
  Bencode reader(in);
  Bencode::Span info;
  if (!reader.entries(0, &info) || info.end == info.begin || in.peek() != EOF) return "";
  in.clear();
  std::string bytes(static_cast<std::size_t>(info.end - info.begin), '\0');
  if (!in.seekg(info.begin) || !in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return "";
  return bytes;
}

bool IsTorrent(const std::filesystem::path& file) { return !InfoDictionary(file).empty(); }

std::string ExtensionOfName(const std::string& name) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string::npos || dot + 1 == name.size()) return "";
  const std::string extension = name.substr(dot + 1);
  const auto& types = TypeIdentifiers::Shared();
  const std::string type = types.TypeOfExtension(extension);
  // A page a web server runs ("download.php") names the program that made the answer, not its type.
  const bool serverPage = types.Inherits(type, "application/x-php") || types.Inherits(type, "application/x-asp");
  return type.empty() || serverPage || types.RunsWhenOpened(type) ? "" : extension;
}

std::string ExtensionOfType(const std::string& mimeType) {
  const std::string type = bare(mimeType);
  const auto& types = TypeIdentifiers::Shared();
  return type.empty() || types.RunsWhenOpened(type) ? "" : types.PreferredExtension(type);
}

std::string ExtensionOf(const std::filesystem::path& file, const std::string& contentType,
                        const std::string& declaredType) {
  if (IsTorrent(file)) return "torrent";
  const auto& types = TypeIdentifiers::Shared();
  std::string shown = types.TypeOfContent(file);
  // Bytes that only begin like a torrent are none.
  if (shown == "application/x-bittorrent") shown.clear();
  for (const std::string* given : {&contentType, &declaredType}) {
    const std::string type = bare(*given), extension = ExtensionOfType(type);
    if (!shown.empty() && type != shown && !extension.empty() && types.Inherits(type, shown)) return extension;
  }
  if (!ExtensionOfType(shown).empty()) return ExtensionOfType(shown);
  std::string extension = ExtensionOfType(contentType);
  return extension.empty() ? ExtensionOfType(declaredType) : extension;
}

}  // namespace DownloadType
