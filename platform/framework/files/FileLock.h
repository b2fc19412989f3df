// An exclusive lock on a file, taken without waiting, that other processes (and other locks on the
// same file in this one) see until it is released or the process ends: the system lets go of it
// however the process ends.
#pragma once

#include <filesystem>

class FileLock {
 public:
  // Takes the lock on `file`, made (mode 0600) when missing; a link is not followed. Close-on-exec,
  // so no child process holds it.
  explicit FileLock(const std::filesystem::path& file);
  // Releases the lock unless it is kept.
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // Whether this object holds the lock.
  bool Held() const { return descriptor_ >= 0; }
  // Whether another holder has it. A file that cannot be opened is held by none.
  bool HeldElsewhere() const { return heldElsewhere_; }
  // The lock outlives this object: it is held until the process ends.
  void KeepUntilExit() { descriptor_ = -1; }

 private:
  int descriptor_ = -1;
  bool heldElsewhere_ = false;
};
