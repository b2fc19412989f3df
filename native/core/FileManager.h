// Conversions between files and the platform's older file references. A file is a path for now;
// an empty path stands for no file.
#pragma once

#include "native/core/FSRef.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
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
#pragma pack(pop)
static_assert(sizeof(Str63) == 64 && sizeof(FSSpec) == 70 && offsetof(FSSpec, name) == 6);

// The file a reference stands for; nothing for one that names no file. nullptr raises NilObjectException.
std::optional<std::filesystem::path> GetFolderItemFromFSRef(const std::shared_ptr<FSRef>& ref);
// The reference of a file; an empty path gives a reference whose IsValid is false.
std::shared_ptr<FSRef> GetFSRefFromFolderItem(const std::filesystem::path& item);
// This platform has no FSSpec: raises FunctionNotFoundException for FSMakeFSSpec in Carbon.framework.
std::optional<std::filesystem::path> GetFolderItemFromFSSpec(const FSSpec& record);
// The existing file that alias bytes stand for; nothing for no bytes, bytes of no alias, and an
// alias whose file cannot be found.
std::optional<std::filesystem::path> GetFolderItemFromAliasData(const std::optional<std::vector<std::uint8_t>>& aliasData,
                                                                const std::filesystem::path& relativeTo, int mountFlags);

}  // namespace FileManager
