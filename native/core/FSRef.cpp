#include "native/core/FSRef.h"

#include "platform/framework/Exceptions.h"

#include <algorithm>
#include <string>

namespace FileManager {

FSRef::FSRef() : data_(Carbon::FSRefBytes{}) {}

FSRef::FSRef(std::span<const std::uint8_t> data) {
  if (data.size() != Carbon::fsRefSize)
    throw InvalidArgumentException("A file reference has " + std::to_string(Carbon::fsRefSize) + " bytes, not " +
                                   std::to_string(data.size()));
  data_.emplace();
  std::copy(data.begin(), data.end(), data_->begin());
}

FSRef::FSRef(std::nullopt_t) {}

std::optional<std::filesystem::path> FSRef::FolderItem() const {
  if (!data_) return {};
  return Carbon::FileReferenceTable::Path(data_->data(), data_->size());
}

}  // namespace FileManager
