/*
 * Keeps one descriptor open for appending, with -1 as the closed state that the other methods
 * check before they touch the file. Append only hands bytes to the system; Sync has to follow
 * before they can be relied on to survive a power loss.
 */
#include "platform/framework/files/AppendingFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

AppendingFile::~AppendingFile() { Close(); }

bool AppendingFile::Open(const std::filesystem::path& file) {
  Close();
  descriptor_ = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (descriptor_ < 0) return false;
  // Syncing the file does not by itself make its name in the folder last. A failure here does not
  // fail Open.
  const int directory = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directory >= 0) {
    fsync(directory);
    close(directory);
  }
  return true;
}

bool AppendingFile::Append(const std::string& bytes) {
  if (descriptor_ < 0) return false;
  for (std::size_t written = 0; written < bytes.size();) {
    const ssize_t n = write(descriptor_, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    // Bytes written before the failure stay in the file.
    if (n <= 0) return false;
    written += static_cast<std::size_t>(n);
  }
  return true;
}

bool AppendingFile::Sync() { return descriptor_ >= 0 && fdatasync(descriptor_) == 0; }

bool AppendingFile::Empty() { return descriptor_ >= 0 && ftruncate(descriptor_, 0) == 0; }

bool AppendingFile::Removed() const {
  struct stat status {};
  return descriptor_ >= 0 && (fstat(descriptor_, &status) != 0 || status.st_nlink == 0);
}

void AppendingFile::Close() {
  if (descriptor_ < 0) return;
  close(descriptor_);
  descriptor_ = -1;
}
