/*
 * Reads a file through a descriptor for the shared stream code. The offset is kept in a member
 * until the file opens; from then on the descriptor's own position is the one that counts.
 */
#include "platform/cf/FileInput.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace cf {

FileInput::~FileInput() { doClose(); }

bool FileInput::doOpen() {
  descriptor_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  return descriptor_ >= 0 && ::lseek(descriptor_, offset_, SEEK_SET) >= 0;
}

bool FileInput::doClose() {
  // Makes closing repeatable, so the destructor can call this after a normal close.
  if (descriptor_ < 0) return true;
  const bool closed = ::close(descriptor_) == 0;
  descriptor_ = -1;
  return closed;
}

CFIndex FileInput::doRead(uint8_t* buffer, CFIndex length) {
  for (;;) {
    const ssize_t got = ::read(descriptor_, buffer, static_cast<std::size_t>(length));
    // Only an interrupted read is retried; 0 at the end of the file and -1 for other failures go
    // to the caller.
    if (got >= 0 || errno != EINTR) return got;
  }
}

id FileInput::copyProperty(id key) {
  if (!isKey(key, kCFStreamPropertyFileCurrentOffset)) return nullptr;
  return numberValue(descriptor_ >= 0 ? ::lseek(descriptor_, 0, SEEK_CUR) : offset_);
}

bool FileInput::setProperty(id key, id value) {
  if (!isKey(key, kCFStreamPropertyFileCurrentOffset) || value == nullptr) return false;
  const long long offset = objc::send<long long, "longLongValue">(value);
  if (offset < 0) return false;
  if (descriptor_ < 0) {
    offset_ = offset;
    return status() == kCFStreamStatusNotOpen;
  }
  return ::lseek(descriptor_, offset, SEEK_SET) >= 0;
}

}  // namespace cf
