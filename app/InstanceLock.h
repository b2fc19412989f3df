// The lock that tells one running instance of the program from a second one on the same account:
// an exclusive lock on a file in the program's data folder, held until the process ends (the
// system lets go of it however the process ends). The holder answers a later start through a socket
// beside the lock: where no tray shows its status item, it brings its preferences window forward.
#pragma once

#include "platform/framework/files/FileLock.h"

#include <filesystem>
#include <memory>

class RequestSocket;

class InstanceLock {
 public:
  // Takes the lock on `file` (made when missing), unless another process holds it.
  explicit InstanceLock(const std::filesystem::path& file);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // Whether another process holds the lock. A file that cannot be opened is held by none.
  bool HeldElsewhere() const { return lock_.HeldElsewhere(); }
  // Asks the holder to reopen; whether it brings a window forward (it does not where a tray shows
  // its status item, nor when it does not answer within a few seconds).
  bool HolderShowsAWindow() const;
  // The file whose lock this process holds; empty when it holds none.
  static const std::filesystem::path& HeldFile();

 private:
  static std::filesystem::path& held();

  std::filesystem::path socket_;
  FileLock lock_;
  std::unique_ptr<RequestSocket> answering_;
};
