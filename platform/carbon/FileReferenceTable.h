// File references (FSRef) as opaque 80-byte tokens: each token names an entry of a process-wide
// table of paths, since a path does not fit in 80 bytes. A token means nothing to another process.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace Carbon {

constexpr std::size_t fsRefSize = 80;
using FSRefBytes = std::array<std::uint8_t, fsRefSize>;

class FileReferenceTable {
 public:
  // The token of `path` (made absolute); the same path always gives the same token.
  // An empty path cannot be referenced and gives all zero bytes.
  static FSRefBytes Token(const std::filesystem::path& path);
  // The path a token stands for; nothing for a block that is not exactly one token of this table.
  static std::optional<std::filesystem::path> Path(const std::uint8_t* data, std::size_t size);
};

}  // namespace Carbon
