/*
 * Fills the signature from a single stat call, so all its fields come from one reading of the
 * file, and answers none both when that call fails and when the item found is not a regular file.
 */
#include "platform/framework/files/FileSignature.h"

#include <sys/stat.h>

std::optional<FileSignature> FileSignature::Of(const std::filesystem::path& file) {
  struct stat status {};
  if (stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return FileSignature{static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
                       static_cast<std::int64_t>(status.st_size),  static_cast<std::int64_t>(status.st_mtim.tv_sec),
                       static_cast<std::int64_t>(status.st_mtim.tv_nsec), static_cast<std::int64_t>(status.st_ctim.tv_sec),
                       static_cast<std::int64_t>(status.st_ctim.tv_nsec)};
}
