// The files of a folder opened while it is watched, told by the kernel (inotify): what a process
// read, without tracing it.
#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace testing_support {

class OpenedFiles {
 public:
  explicit OpenedFiles(const std::filesystem::path& folder);
  ~OpenedFiles();
  OpenedFiles(const OpenedFiles&) = delete;
  OpenedFiles& operator=(const OpenedFiles&) = delete;

  // Whether the folder is watched.
  bool watching() const { return watch_ >= 0; }
  // The names of the files opened since the watch began (or since the last call), the folder itself left out.
  std::set<std::string> names();

 private:
  int watch_;
};

}  // namespace testing_support
