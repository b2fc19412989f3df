/*
 * Converts between paths and three older forms of file reference: FSRef tokens, FSSpec records and
 * alias bytes. Missing input is answered with an empty result by some functions and with
 * NilObjectException by others, so the two cannot be swapped freely. Both alias functions decode
 * the bytes first; one reports what was recorded, the other tries to find the file.
 */
#include "native/core/FileManager.h"

#include "platform/carbon/AliasRecord.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/runtime/SymbolRegistry.h"

#include <algorithm>

namespace FileManager {

namespace {

constexpr std::int32_t volumeParentID = 1;
constexpr int paramErr = -50;

void setName(HFSUniStr255& name, const std::u16string& text) {
  // Clearing the whole record first leaves zeros after the name, whatever the caller's buffer
  // held.
  name = HFSUniStr255{};
  // The cap keeps the copy inside the array: a name of 300 units is stored as its first 255.
  name.length = static_cast<std::uint16_t>(std::min<std::size_t>(text.size(), 255));
  std::copy_n(text.begin(), name.length, name.unicode);
}

}  // namespace

std::string POSIXPath(const std::filesystem::path& item) {
  if (item.empty()) throw NilObjectException("POSIXPath: the item is Nil");
  return item.string();
}

std::optional<std::filesystem::path> GetFolderItemFromPOSIXPath(const std::string& path) {
  if (path.empty()) return {};
  return std::filesystem::path(path);
}

std::optional<std::filesystem::path> GetFolderItemFromFSRef(const std::shared_ptr<FSRef>& ref) {
  if (ref == nullptr) throw NilObjectException("GetFolderItemFromFSRef: the reference is Nil");
  return ref->FolderItem();
}

std::shared_ptr<FSRef> nullFSRef() {
  // Built on the first call and shared afterwards, so assigning through the returned pointer would
  // change it for every holder.
  static const auto none = std::make_shared<FSRef>();
  return none;
}

std::shared_ptr<FSRef> GetFSRefFromFolderItem(const std::filesystem::path& item) {
  if (item.empty()) return std::make_shared<FSRef>(std::nullopt);
  return std::make_shared<FSRef>(Carbon::FileReferenceTable::Token(item));
}

std::optional<std::filesystem::path> GetFolderItemFromFSSpec(const FSSpec& record) {
  // With parID 1, vRefNum -100 gives "/" and -101 gives nothing; any other parID raises, whatever
  // the volume.
  if (record.parID == volumeParentID) {
    if (record.vRefNum == kStartupVolumeRefNum) return std::filesystem::path("/");
    return {};
  }
  throw SymbolRegistry::NotFound("Carbon.framework", "FSMakeFSSpec");
}

int FSCopyAliasInfo(const std::optional<std::vector<std::uint8_t>>& aliasData, HFSUniStr255& targetName,
                    HFSUniStr255& volumeName, std::string& pathString, std::uint32_t& whichInfo, FSAliasInfo& info) {
  if (!aliasData) throw NilObjectException("FSCopyAliasInfo: the alias data is Nil");
  auto record = Carbon::AliasRecord::Decode(*aliasData);
  if (!record) return paramErr;
  setName(targetName, record->AbsolutePath().filename().u16string());
  setName(volumeName, u"/");
  pathString = record->AbsolutePath().string();
  whichInfo = 0;
  info = FSAliasInfo{};
  return 0;
}

// Mount flags only matter for volumes that must be mounted, which this platform never asks for.
std::optional<std::filesystem::path> GetFolderItemFromAliasData(const std::optional<std::vector<std::uint8_t>>& aliasData,
                                                                const std::filesystem::path& relativeTo, int) {
  if (!aliasData) return {};
  auto record = Carbon::AliasRecord::Decode(*aliasData);
  if (!record) return {};
  // The decoded record searches first, with relativeTo as its starting folder; the recorded path
  // is used only when that search fails.
  if (auto found = record->Resolve(relativeTo)) return found;
  // Not found: the item of the recorded path, which need not exist.
  if (record->AbsolutePath().empty()) return {};
  return record->AbsolutePath();
}

}  // namespace FileManager
