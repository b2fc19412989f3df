#include "native/core/FileManager.h"

#include "platform/carbon/AliasRecord.h"
#include "platform/framework/Exceptions.h"
#include "platform/framework/SymbolRegistry.h"

namespace FileManager {

std::optional<std::filesystem::path> GetFolderItemFromFSRef(const std::shared_ptr<FSRef>& ref) {
  if (ref == nullptr) throw NilObjectException("GetFolderItemFromFSRef: the reference is Nil");
  return ref->FolderItem();
}

std::shared_ptr<FSRef> GetFSRefFromFolderItem(const std::filesystem::path& item) {
  if (item.empty()) return std::make_shared<FSRef>(std::nullopt);
  return std::make_shared<FSRef>(Carbon::FileReferenceTable::Token(item));
}

std::optional<std::filesystem::path> GetFolderItemFromFSSpec(const FSSpec&) {
  throw SymbolRegistry::NotFound("Carbon.framework", "FSMakeFSSpec");
}

// Mount flags only matter for volumes that must be mounted, which this platform never asks for.
std::optional<std::filesystem::path> GetFolderItemFromAliasData(const std::optional<std::vector<std::uint8_t>>& aliasData,
                                                                const std::filesystem::path& relativeTo, int) {
  if (!aliasData) return {};
  auto record = Carbon::AliasRecord::Decode(*aliasData);
  if (!record) return {};
  return record->Resolve(relativeTo);
}

}  // namespace FileManager
