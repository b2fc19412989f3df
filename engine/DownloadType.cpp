#include "engine/DownloadType.h"

#include "platform/framework/TextFunctions.h"

#include <algorithm>
#include <fstream>
#include <map>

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

  // The entries of a dictionary whose "d" has been read, up to its "e"; `info` tells whether an
  // "info" key holds a dictionary.
  bool entries(int depth, bool* info) {
    while (in_.peek() != 'e') {
      std::string key;
      if (!bytes(&key)) return false;
      bool isDictionary = false;
      if (!value(depth + 1, &isDictionary)) return false;
      if (info != nullptr && key == "info" && isDictionary) *info = true;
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

}  // namespace

namespace DownloadType {

bool IsTorrent(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (in.get() != 'd') return false;
  Bencode reader(in);
  bool info = false;
  return reader.entries(0, &info) && info && in.peek() == EOF;
}

std::string ExtensionOfType(const std::string& mimeType) {
  static const std::map<std::string, std::string> extensions{
      {"application/x-bittorrent", "torrent"}, {"video/x-matroska", "mkv"},  {"video/mp4", "mp4"},
      {"video/x-m4v", "m4v"},                  {"video/x-msvideo", "avi"},   {"video/quicktime", "mov"},
      {"video/webm", "webm"},                  {"video/mpeg", "mpg"},        {"audio/mpeg", "mp3"},
      {"audio/mp4", "m4a"},                    {"audio/x-m4a", "m4a"},       {"audio/aac", "aac"},
      {"audio/flac", "flac"},                  {"audio/ogg", "ogg"},         {"audio/opus", "opus"},
      {"audio/wav", "wav"},                    {"application/zip", "zip"},   {"application/vnd.rar", "rar"},
      {"application/x-rar-compressed", "rar"}, {"application/x-7z-compressed", "7z"},
      {"application/gzip", "gz"}};
  auto found = extensions.find(Lowercase(Trim(NthField(mimeType, ";", 1))));
  return found == extensions.end() ? "" : found->second;
}

std::string ExtensionOf(const std::filesystem::path& file, const std::string& contentType,
                        const std::string& declaredType) {
  if (IsTorrent(file)) return "torrent";
  std::string extension = ExtensionOfType(contentType);
  return extension.empty() ? ExtensionOfType(declaredType) : extension;
}

}  // namespace DownloadType
