/*
 * Ties the lock to an open descriptor: closing it is what releases the lock, so there is no
 * separate unlock.
 */
#include "platform/framework/files/FileLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

FileLock::FileLock(const std::filesystem::path& file) {
  const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (descriptor < 0) return;
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    // Any other failure leaves Held and HeldElsewhere both false.
    heldElsewhere_ = errno == EWOULDBLOCK;
    close(descriptor);
    return;
  }
  descriptor_ = descriptor;
}

FileLock::~FileLock() {
  if (descriptor_ >= 0) close(descriptor_);
}
