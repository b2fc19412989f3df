// A fresh empty folder of one test inside the process's sandbox, removed with all it holds when the
// object ends: what a test writes there is never seen by another.
#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

class ScratchFolder {
 public:
  // A folder named `stem` and a unique ending, directly inside the sandbox.
  explicit ScratchFolder(const std::string& stem = "scratch");
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace testing_support
