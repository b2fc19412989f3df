// The private world of one test process: its own HOME, XDG folders, temporary folder and
// GNUstep configuration (user defaults and library inside the sandbox). Set up by the test
// main before GNUstep starts, removed at exit.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

class Sandbox {
 public:
  Sandbox();
  ~Sandbox();
  Sandbox(const Sandbox&) = delete;
  Sandbox& operator=(const Sandbox&) = delete;

  static Sandbox& current();

  const std::filesystem::path& root() const { return root_; }
  std::filesystem::path home() const { return root_ / "home"; }
  std::filesystem::path dataHome() const { return root_ / "home/.local/share"; }
  std::filesystem::path documents() const { return root_ / "home/Documents"; }
  std::filesystem::path temporary() const { return root_ / "tmp"; }
  std::filesystem::path defaults() const { return root_ / "gnustep/Defaults"; }
  std::filesystem::path localLibrary() const { return root_ / "gnustep/Local/Library"; }
  // The pids of the processes named `command` (a GNUstep daemon) started with this sandbox's
  // configuration: a daemon of another process or user does not count.
  std::vector<int> processes(const std::string& command) const;
  // A fresh empty folder inside the sandbox.
  std::filesystem::path makeFolder(const std::string& name) const;

 private:
  std::filesystem::path root_;
};

// The whole content of the file at `path` (empty when it cannot be read).
std::string readFile(const std::filesystem::path& path);

}  // namespace testing_support
