// Conversions between files and the platform's older file references. A file is a path for now;
// an empty path stands for no file.
#pragma once

#include "native/core/FSRef.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace FileManager {

#pragma pack(push, 2)
struct Str63 {
  std::uint8_t length;
  char text[63];
};
struct FSSpec {
  std::int16_t vRefNum;
  std::int32_t parID;
  Str63 name;
};
// A name of up to 255 UTF-16 code units.
struct HFSUniStr255 {
  std::uint16_t length;
  char16_t unicode[255];
};
// What an alias records beside its path: dates, type and creator, ids and flags.
struct FSAliasInfo {
  std::int64_t volumeCreateDate;
  std::int64_t targetCreateDate;
  std::uint32_t fileType;
  std::uint32_t fileCreator;
  std::uint32_t parentDirID;
  std::uint32_t nodeID;
  std::uint16_t filesystemID;
  std::uint16_t signature;
  bool volumeIsBootVolume;
  bool volumeIsAutomounted;
  bool volumeIsEjectable;
  bool volumeHasPersistentFileIDs;
  bool isDirectory;
};
#pragma pack(pop)
static_assert(sizeof(Str63) == 64 && sizeof(FSSpec) == 70 && offsetof(FSSpec, name) == 6);
static_assert(sizeof(HFSUniStr255) == 512 && sizeof(FSAliasInfo) >= 41);

// The reference number of the start-up volume, the one volume this platform has ("/").
constexpr std::int16_t kStartupVolumeRefNum = -100;

// The item's native path; an empty path (no item) raises NilObjectException.
std::string POSIXPath(const std::filesystem::path& item);
// The item of a native path, whether or not it exists; nothing for an empty path.
std::optional<std::filesystem::path> GetFolderItemFromPOSIXPath(const std::string& path);

// The file a reference stands for; nothing for one that names no file. nullptr raises NilObjectException.
std::optional<std::filesystem::path> GetFolderItemFromFSRef(const std::shared_ptr<FSRef>& ref);
// The reference of 80 zero bytes, naming no file: one object for the whole process.
std::shared_ptr<FSRef> nullFSRef();
// The reference of a file; an empty path gives a reference whose IsValid is false.
std::shared_ptr<FSRef> GetFSRefFromFolderItem(const std::filesystem::path& item);
// An FSSpec with parent id 1 names a volume: the start-up volume's root for its reference
// number, nothing for another number. Below a volume it needs FSMakeFSSpec, which this platform
// lacks: FunctionNotFoundException for FSMakeFSSpec in Carbon.framework.
std::optional<std::filesystem::path> GetFolderItemFromFSSpec(const FSSpec& record);
// What alias bytes record: the target's name, its volume's name and its path; whichInfo is 0, as
// none of the info fields are recorded. Answers 0, or -50 (paramErr) for bytes of no alias, and
// then leaves the outputs alone. Absent bytes raise NilObjectException.
int FSCopyAliasInfo(const std::optional<std::vector<std::uint8_t>>& aliasData, HFSUniStr255& targetName,
                    HFSUniStr255& volumeName, std::string& pathString, std::uint32_t& whichInfo, FSAliasInfo& info);
// The file that alias bytes stand for; when it cannot be found, the item of the path the alias
// recorded, which need not exist. Nothing for no bytes and bytes of no alias.
std::optional<std::filesystem::path> GetFolderItemFromAliasData(const std::optional<std::vector<std::uint8_t>>& aliasData,
                                                                const std::filesystem::path& relativeTo, int mountFlags);

}  // namespace FileManager
