#include "platform/framework/files/PartialFile.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>

namespace Net::PartialFile {

namespace {

constexpr std::string_view kMarker = ".gullrake-partial-";
constexpr std::size_t kRandomLength = 6;

// The target's name cut, at a character boundary, so that the partial file's name fits.
std::string fittedName(const std::string& name) {
  std::size_t keep = std::min(name.size(), NAME_MAX - 1 - kMarker.size() - kRandomLength);
  while (keep > 0 && keep < name.size() && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
  return name.substr(0, keep);
}

// Whether the entry `name` of the open folder is a regular file no one holds locked, and still the
// file it was when it was looked at; then it is removed.
bool removeIfAbandoned(int folder, const std::string& name) {
  const int file = openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (file < 0) return false;
  struct stat opened {}, listed {};
  const bool abandoned = fstat(file, &opened) == 0 && S_ISREG(opened.st_mode) && flock(file, LOCK_EX | LOCK_NB) == 0 &&
                         fstatat(folder, name.c_str(), &listed, AT_SYMLINK_NOFOLLOW) == 0 &&
                         listed.st_dev == opened.st_dev && listed.st_ino == opened.st_ino;
  const bool removed = abandoned && unlinkat(folder, name.c_str(), 0) == 0;
  close(file);
  return removed;
}

// The mode open(2) gives a new file made with 0666.
mode_t newFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

int Make(const std::filesystem::path& target, std::filesystem::path& made) {
  const auto folder = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  std::string name = (folder / ("." + fittedName(target.filename().string()) + std::string(kMarker) + "XXXXXX")).string();
  const int descriptor = mkostemp(name.data(), O_CLOEXEC);
  if (descriptor < 0) return -1;
  // mkostemp makes the file 0600; the file renamed into place is one of the user's files.
  if (fchmod(descriptor, newFileMode()) != 0) {
    const int error = errno;
    unlink(name.c_str());
    close(descriptor);
    errno = error;
    return -1;
  }
  // Where the file system takes no lock, RemoveAbandoned cannot take one either and leaves the file.
  flock(descriptor, LOCK_EX | LOCK_NB);
  made = name;
  return descriptor;
}

bool IsPartialName(const std::string& name) {
  const std::size_t tail = kMarker.size() + kRandomLength;
  if (name.size() <= tail || name.front() != '.') return false;
  const std::string_view end = std::string_view(name).substr(name.size() - tail);
  return end.starts_with(kMarker) && std::ranges::all_of(end.substr(kMarker.size()), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
         });
}

int RemoveAbandoned(const std::filesystem::path& folder) {
  const int directory = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directory < 0) return 0;
  int removed = 0;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (IsPartialName(name) && removeIfAbandoned(directory, name)) ++removed;
  }
  close(directory);
  return removed;
}

}  // namespace Net::PartialFile
