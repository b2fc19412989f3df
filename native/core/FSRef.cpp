/*
 * Keeps an optional fixed-size token and leaves its translation to a path to Carbon's reference
 * table, so an object with no token answers without consulting the table.
 */
#include "native/core/FSRef.h"

#include "platform/framework/runtime/Exceptions.h"

#include <algorithm>
#include <string>

namespace FileManager {

FSRef::FSRef() : mData(Carbon::FSRefBytes{}) {}

FSRef::FSRef(std::span<const std::uint8_t> data) {
  if (data.size() != Carbon::fsRefSize)
    throw InvalidArgumentException("A file reference has " + std::to_string(Carbon::fsRefSize) + " bytes, not " +
                                   std::to_string(data.size()));
  // mData starts empty, so the array must be created before the copy can write into it.
  mData.emplace();
  std::copy(data.begin(), data.end(), mData->begin());
}

FSRef::FSRef(std::nullopt_t) {}

std::optional<std::filesystem::path> FSRef::FolderItem() const {
  if (!mData) return {};
  return Carbon::FileReferenceTable::Path(mData->data(), mData->size());
}

}  // namespace FileManager
