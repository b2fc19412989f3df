// What a window test leaves behind in its process, undone at the test's end, so that the tests of
// one process pass in any order: the test's timers that have not fired, the windows it left open,
// the settings it stored, the files it made in the application's folders and in its own folder, the
// environment variables it set and the bundle it pointed the program at.
#pragma once

#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace ui_testing {

// The base of the window tests' fixtures: its end comes after the test's and its fixture's own
// clean-up.
class DesktopTest : public testing::Test {
 protected:
  DesktopTest();
  ~DesktopTest() override;

 private:
  testing_support::ScratchFolder folder_{"test"};
  std::map<std::string, std::string> environment_;
};

// A fresh empty folder of the running window test inside the process's sandbox, removed at the
// test's end.
const std::filesystem::path& testFolder();

}  // namespace ui_testing
