// The folder of one update test: fresh in the sandbox and removed with all it holds at its end.
// The program's temporary folder lives as long as the process: it is emptied as the test starts
// and as it ends. What one test writes never meets the next.
#pragma once

#include <filesystem>
#include <string>

namespace update_testing {

class TestFolder {
 public:
  TestFolder();
  ~TestFolder();
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  // The one of the running test.
  static TestFolder& Current();

  const std::filesystem::path& Root() const { return root_; }
  // The folder `name` inside it, made if missing.
  std::filesystem::path Make(const std::string& name) const;
  // The program's temporary folder.
  static std::filesystem::path Temporary();

 private:
  std::filesystem::path root_;
};

}  // namespace update_testing
