// A fresh empty folder of one test inside the process's sandbox, removed with everything in it
// when the object goes: tests in one process never see each other's files.
#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

class ScratchFolder {
 public:
  // A new folder whose name begins with `prefix`.
  explicit ScratchFolder(const std::string& prefix = "scratch");
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace testing_support
