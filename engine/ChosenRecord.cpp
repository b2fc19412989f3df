#include "engine/ChosenRecord.h"

#include "app/QelSmartPreferences.h"
#include "platform/framework/files/AppendingFile.h"
#include "platform/framework/files/FolderItem.h"

#include <fstream>
#include <iterator>
#include <utility>

namespace {

constexpr const char* kFileName = "chosen.record";

std::shared_ptr<FolderItem> folder() {
  auto support = QelSmartPreferences::AppSupportFolder("Gullrake", true);
  auto made = support ? support->Child("Unfinished Downloads") : nullptr;
  if (made && !made->Exists()) made->CreateAsFolder();
  return made && made->Directory() ? made : nullptr;
}

// The run's own file while it is open, and where it is.
AppendingFile record;
std::filesystem::path ownFile;
// Whether lines were appended to it since its last sync.
bool unsynced = false;

// A field of a line: "%", tab and line ends written as "%" and two hexadecimal digits.
std::string escaped(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (c == '%' || c == '\t' || c == '\n' || c == '\r') {
      out += '%';
      out += kHex[static_cast<unsigned char>(c) >> 4];
      out += kHex[static_cast<unsigned char>(c) & 0xF];
    } else {
      out += c;
    }
  }
  return out;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string unescaped(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    const int high = at + 2 < text.size() && text[at] == '%' ? hexDigit(text[at + 1]) : -1;
    const int low = high >= 0 ? hexDigit(text[at + 2]) : -1;
    if (low < 0) {
      out += text[at];
      continue;
    }
    out += static_cast<char>(high << 4 | low);
    at += 2;
  }
  return out;
}

// Opens the run's own file, new and empty, its folder entry synced.
bool open() {
  auto place = folder();
  if (!place) return false;
  ownFile = place->Path() / kFileName;
  return record.Open(ownFile);
}

}  // namespace

namespace ChosenRecord {

bool Append(const std::vector<Entry>& entries, bool later) {
  std::string lines;
  for (const auto& [target, feedURL, key] : entries)
    lines += escaped(target.string()) + '\t' + escaped(feedURL) + '\t' + escaped(key.StringValue()) + '\n';
  if (lines.empty()) return true;
  // A file deleted meanwhile (its folder removed) would take the lines out of sight: a new one does.
  if (record.Removed()) record.Close();
  if (!record.IsOpen() && !open()) return false;
  if (!record.Append(lines)) return false;
  unsynced = later;
  return later || record.Sync();
}

bool Sync() {
  if (!std::exchange(unsynced, false)) return true;
  return record.Sync();
}

void Clear(bool closing) {
  unsynced = false;
  if (record.IsOpen() && (closing || !record.Empty())) record.Close();
  auto place = folder();
  if (!place) return;
  for (const auto& file : place->Items())
    if (!record.IsOpen() || file->Path() != ownFile) file->Delete();
}

std::vector<Entry> Read() {
  std::vector<Entry> entries;
  auto place = folder();
  if (!place) return entries;
  for (const auto& file : place->Items()) {
    std::ifstream in(file->Path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find('\n', start)) != std::string::npos; start = end + 1) {
      const std::string line = bytes.substr(start, end - start);
      const std::size_t first = line.find('\t');
      const std::size_t second = first == std::string::npos ? first : line.find('\t', first + 1);
      if (second == std::string::npos) continue;
      entries.push_back({unescaped(line.substr(0, first)), unescaped(line.substr(first + 1, second - first - 1)),
                         Variant(unescaped(line.substr(second + 1)))});
    }
  }
  return entries;
}

}  // namespace ChosenRecord
