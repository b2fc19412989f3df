// An alias record the object owns: a persistent reference to an existing file.
#pragma once

#include "platform/carbon/AliasRecord.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace FileManager {

class FSAliasRecord {
 public:
  // Holds no alias when the target is empty or does not exist; with a folder in relativeTo the
  // alias also records the target's path from that folder.
  FSAliasRecord(const std::filesystem::path& target, const std::filesystem::path& relativeTo = {});

  bool IsNil() const { return !zAliasRecordHandle.has_value(); }
  // The record's size in bytes; 0 without an alias.
  std::size_t Size() const;
  // A copy of the record's bytes; nothing without an alias.
  std::optional<std::vector<std::uint8_t>> MemoryBlock() const;
  std::optional<std::vector<std::uint8_t>> Operator_Convert() const { return MemoryBlock(); }
  // The existing file the alias stands for; nothing without an alias or when it cannot be found.
  std::optional<std::filesystem::path> FolderItem(const std::filesystem::path& relativeTo, int mountFlags) const;

 private:
  std::optional<Carbon::AliasRecord> zAliasRecordHandle;
};

}  // namespace FileManager
