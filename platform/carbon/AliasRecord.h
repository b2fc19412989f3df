// A persistent reference to a file (an "alias record") in a small self-describing byte format:
// magic "GRal", version, flags, device and inode of the target, then its absolute UTF-8 path and,
// when made relative to a folder, its path from that folder. All integers are little-endian.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace Carbon {

class AliasRecord {
 public:
  // Nothing for a target that does not exist.
  static std::optional<AliasRecord> Make(const std::filesystem::path& target,
                                         const std::filesystem::path& relativeTo = {});
  // Nothing for bytes that are not exactly one record of this format.
  static std::optional<AliasRecord> Decode(std::span<const std::uint8_t> bytes);

  std::vector<std::uint8_t> Encode() const;

  // The existing file the alias stands for: the one with the recorded identity, looked for
  // relative to `relativeTo` first, then at the absolute path; else an existing file at the
  // absolute path; else nothing.
  std::optional<std::filesystem::path> Resolve(const std::filesystem::path& relativeTo = {}) const;

  const std::filesystem::path& AbsolutePath() const { return absolute_; }
  const std::filesystem::path& RelativePath() const { return relative_; }

 private:
  std::filesystem::path absolute_;
  std::filesystem::path relative_;
  std::uint64_t device_ = 0;
  std::uint64_t inode_ = 0;
};

}  // namespace Carbon
