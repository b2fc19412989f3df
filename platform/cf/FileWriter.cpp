/*
 * Writes a file either in place, when appending, or through a temporary sibling that takes the
 * file's place on close. Calls run open, write, close; a failed write is remembered, which blocks
 * further writes and makes close drop the temporary file.
 */
#include "platform/cf/FileWriter.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace cf {

FileWriter::~FileWriter() { discard(); }

bool FileWriter::open() {
  if (isOpen()) return false;
  failed_ = false;
  closed_ = false;
  if (appending_) {
    descriptor_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    return isOpen();
  }
  // Placed beside the target because rename cannot cross file systems.
  std::string pattern = path_ + ".XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  descriptor_ = mkostemp(name.data(), O_CLOEXEC);
  if (!isOpen()) return false;
  temporary_ = name.data();
  struct stat existing {};
  // mkostemp creates a file only its owner can use, so the mode of the file being replaced is
  // copied, or 0644 for a new one.
  fchmod(descriptor_, ::stat(path_.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : 0644);
  return true;
}

bool FileWriter::write(const void* bytes, std::size_t count) {
  if (!isOpen() || failed_) return false;
  const char* next = static_cast<const char*>(bytes);
  while (count > 0) {
    ssize_t written = ::write(descriptor_, next, count);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      failed_ = true;
      return false;
    }
    next += written;
    count -= static_cast<std::size_t>(written);
  }
  return true;
}

bool FileWriter::close() {
  if (!isOpen()) return false;
  bool done = !failed_ && ::fsync(descriptor_) == 0;
  // close stands first in the expression so that the descriptor is released even after a failure.
  done = ::close(descriptor_) == 0 && done;
  descriptor_ = -1;
  if (!temporary_.empty()) {
    done = done && std::rename(temporary_.c_str(), path_.c_str()) == 0;
    if (!done) ::unlink(temporary_.c_str());
    temporary_.clear();
  }
  failed_ = !done;
  closed_ = true;
  return done;
}

void FileWriter::discard() {
  if (isOpen()) ::close(descriptor_);
  descriptor_ = -1;
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
}

}  // namespace cf
