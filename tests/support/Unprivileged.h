// A part of a test that must run without the superuser's privileges (which read and write any
// file): a fresh folder owned by an unprivileged user, and a body run in a forked child that has
// dropped to that user. Run as an ordinary user, the child keeps that user.
#pragma once

#include <filesystem>
#include <functional>
#include <sys/types.h>

namespace testing_support {

class Unprivileged {
 public:
  // Picks the user (`nobody`, else a user id without an entry) and makes its folder outside the
  // sandbox, which only its owner may enter.
  Unprivileged();
  // Removes the folder and all it holds, whatever the child left locked.
  ~Unprivileged();
  Unprivileged(const Unprivileged&) = delete;
  Unprivileged& operator=(const Unprivileged&) = delete;

  const std::filesystem::path& folder() const { return folder_; }
  uid_t user() const { return user_; }
  // Runs `body` in a child process as the user. The failures of its assertions, an exception
  // that escapes it and a child that ends early fail the running test, where they were raised.
  // The child shares this process's X connection: its body must not draw or take events.
  void run(const std::function<void()>& body) const;

 private:
  uid_t user_;
  gid_t group_;
  std::filesystem::path folder_;
};

}  // namespace testing_support
