// A fresh empty folder of one test inside the process's sandbox, removed with the object: a test
// run again in the same process (or after another test of the same name) finds nothing left.
#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

class TemporaryFolder {
 public:
  // Named "<stem>-XXXXXX" in the sandbox's root.
  explicit TemporaryFolder(const std::string& stem = "test");
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace testing_support
