/*
 * Numbers paths and turns the numbers into fixed-size tokens and back. Token keeps each new
 * absolute path in a vector and its 1-based position in a map; Path reads the position from a
 * token and looks it up. Entries are never removed or reordered, so a token keeps its meaning
 * while the process runs.
 */
#include "platform/carbon/FileReferenceTable.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

namespace Carbon {

namespace {

// Layout of a token: magic, then the 1-based table index (0 never names an entry), then zeros.
constexpr std::uint8_t magic[4] = {'G', 'R', 'f', 'r'};
constexpr std::size_t indexOffset = 8;

struct Table {
  std::vector<std::filesystem::path> paths;
  std::map<std::filesystem::path, std::uint64_t> indexes;
};

Table& table() {
  static Table shared;
  return shared;
}

}  // namespace

FSRefBytes FileReferenceTable::Token(const std::filesystem::path& path) {
  FSRefBytes token{};
  if (path.empty()) return token;
  const std::filesystem::path absolute = std::filesystem::absolute(path).lexically_normal();
  Table& t = table();
  // The number is worked out before the path is appended: with two paths stored, a new one gets 3
  // and lands in paths[2]. A known path keeps its number.
  auto [entry, added] = t.indexes.try_emplace(absolute, t.paths.size() + 1);
  if (added) t.paths.push_back(absolute);
  std::copy(std::begin(magic), std::end(magic), token.begin());
  std::memcpy(token.data() + indexOffset, &entry->second, sizeof entry->second);
  return token;
}

std::optional<std::filesystem::path> FileReferenceTable::Path(const std::uint8_t* data, std::size_t size) {
  if (data == nullptr || size != fsRefSize || !std::equal(std::begin(magic), std::end(magic), data)) return {};
  std::uint64_t index = 0;
  // Copied bytewise because the caller's block need not be aligned for a 64-bit read.
  std::memcpy(&index, data + indexOffset, sizeof index);
  const Table& t = table();
  if (index == 0 || index > t.paths.size()) return {};
  return t.paths[index - 1];
}

}  // namespace Carbon
