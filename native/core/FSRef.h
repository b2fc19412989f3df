// A file reference: an 80-byte opaque token standing for a path, or no reference at all.
#pragma once

#include "platform/carbon/FileReferenceTable.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

namespace FileManager {

class FSRef {
 public:
  // 80 zero bytes: valid, but naming no file.
  FSRef();
  // A copy of the bytes of a reference; raises InvalidArgumentException unless there are 80.
  explicit FSRef(std::span<const std::uint8_t> data);
  // No reference: IsValid is false.
  explicit FSRef(std::nullopt_t);

  bool IsValid() const { return mData.has_value(); }
  const std::optional<Carbon::FSRefBytes>& Operator_Convert() const { return mData; }
  // The file the reference stands for; nothing for one that names no file.
  std::optional<std::filesystem::path> FolderItem() const;

 private:
  std::optional<Carbon::FSRefBytes> mData;
};

}  // namespace FileManager
