/*
 * Wraps an optional alias record and encodes it afresh on each request; resolving goes through
 * those bytes and FileManager's decoder, not through the held record.
 */
#include "native/core/FSAliasRecord.h"

#include "native/core/FileManager.h"

namespace FileManager {

FSAliasRecord::FSAliasRecord(const std::filesystem::path& target, const std::filesystem::path& relativeTo)
    : zAliasRecordHandle(Carbon::AliasRecord::Make(target, relativeTo)) {}

std::size_t FSAliasRecord::Size() const { return zAliasRecordHandle ? zAliasRecordHandle->Encode().size() : 0; }

std::optional<std::vector<std::uint8_t>> FSAliasRecord::MemoryBlock() const {
  if (!zAliasRecordHandle) return {};
  return zAliasRecordHandle->Encode();
}

std::optional<std::filesystem::path> FSAliasRecord::FolderItem(const std::filesystem::path& relativeTo,
                                                               int mountFlags) const {
  if (!zAliasRecordHandle) return {};
  // Takes FileManager's fallback along with its search: when the file is not found, the path
  // recorded in the alias is returned.
  return GetFolderItemFromAliasData(MemoryBlock(), relativeTo, mountFlags);
}

}  // namespace FileManager
