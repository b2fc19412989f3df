// What tells one state of a plain file from another without reading it: the file's device and
// number, its size, and the times of its last change of contents and of status.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

struct FileSignature {
  // The signature of the plain file at `file`, a link followed; none for a missing item, a folder
  // or another kind of file.
  static std::optional<FileSignature> Of(const std::filesystem::path& file);

  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = 0;
  std::int64_t modifiedSeconds = 0;
  std::int64_t modifiedNanoseconds = 0;
  std::int64_t changedSeconds = 0;
  std::int64_t changedNanoseconds = 0;

  friend bool operator==(const FileSignature&, const FileSignature&) = default;
};
