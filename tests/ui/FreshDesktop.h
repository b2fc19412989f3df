// What a window test leaves behind in its process, undone at the test's end, so that the tests of
// one process pass in any order: the test's timers that have not fired, the windows it left open,
// the settings it stored, the files it made in the application's folders and in its own folder, the
// environment variables it set and the bundle it pointed the program at.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace ui_testing {

// A member of a window test's fixture: its end comes after the test's own clean-up.
class FreshDesktop {
 public:
  FreshDesktop();
  ~FreshDesktop();
  FreshDesktop(const FreshDesktop&) = delete;
  FreshDesktop& operator=(const FreshDesktop&) = delete;

  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
  std::map<std::string, std::string> environment_;
};

// The base of the window tests' fixtures.
class DesktopTest : public testing::Test {
 private:
  FreshDesktop fresh_;
};

// A fresh empty folder of the running window test inside the process's sandbox, removed at the
// test's end.
const std::filesystem::path& testFolder();

}  // namespace ui_testing
