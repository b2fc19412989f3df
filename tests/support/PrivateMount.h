// A file system mounted over a folder for the calling thread alone (its own mount namespace, whose
// mounts reach no other process, and the processes it starts): the folder made read-only, a small
// empty disk in its place, or another file in place of a file.
// The engine's tests run the engine on the thread that mounts; root cannot write through either.
#pragma once

#include <cstddef>
#include <filesystem>

namespace testing_support {

class PrivateMount {
 public:
  // The folder itself, read-only.
  explicit PrivateMount(const std::filesystem::path& folder);
  // An empty file system of `bytes` over the folder.
  PrivateMount(const std::filesystem::path& folder, std::size_t bytes);
  struct Bind {
    std::filesystem::path source;
  };
  // `bind.source` seen at `target` (a file over a file, a folder over a folder).
  PrivateMount(const std::filesystem::path& target, const Bind& bind);
  // Unmounts, when mounted.
  ~PrivateMount();
  PrivateMount(const PrivateMount&) = delete;
  PrivateMount& operator=(const PrivateMount&) = delete;

  // False when this process may not mount (a test then skips).
  bool mounted() const { return mounted_; }
  void unmount();

 private:
  std::filesystem::path folder_;
  bool mounted_ = false;
};

}  // namespace testing_support
