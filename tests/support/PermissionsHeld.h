// For its life, the calling thread is held to the permissions of files as an ordinary user is: a
// thread of the superuser gives up its power to read, write and search any file (it stays
// permitted, and is taken back at the end). Other threads and processes keep theirs.
#pragma once

namespace testing_support {

class PermissionsHeld {
 public:
  PermissionsHeld();
  ~PermissionsHeld();
  PermissionsHeld(const PermissionsHeld&) = delete;
  PermissionsHeld& operator=(const PermissionsHeld&) = delete;

  // False when the thread could not give the power up (a test then skips).
  bool held() const { return held_; }

 private:
  bool held_ = false;
  bool dropped_ = false;
};

}  // namespace testing_support
