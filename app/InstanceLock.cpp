#include "app/InstanceLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

InstanceLock::InstanceLock(const std::filesystem::path& file) {
  int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (descriptor < 0) return;
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    heldElsewhere_ = errno == EWOULDBLOCK;
    close(descriptor);
    return;
  }
  descriptor_ = descriptor;
  held() = file;
}

InstanceLock::~InstanceLock() {
  if (descriptor_ < 0) return;
  close(descriptor_);
  held().clear();
}

std::filesystem::path& InstanceLock::held() {
  static std::filesystem::path file;
  return file;
}

const std::filesystem::path& InstanceLock::HeldFile() { return held(); }
