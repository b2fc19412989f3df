// A file system mounted over a folder for the calling thread alone (its own mount namespace, whose
// mounts reach no other process): the folder made read-only, or a small empty disk in its place.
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
