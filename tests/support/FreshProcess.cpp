#include "tests/support/FreshProcess.h"

#include "tests/support/ChildProcess.h"
#include "tests/support/ScopedVariable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace testing_support {

namespace {

// Names the test the new process is started for.
constexpr const char* kMarker = "GULLRAKE_FRESH_PROCESS_TEST";

}  // namespace

bool inAFreshProcess() {
  const auto* test = testing::UnitTest::GetInstance()->current_test_info();
  const std::string name = std::string(test->test_suite_name()) + "." + test->name();
  if (const char* marker = std::getenv(kMarker); marker != nullptr && name == marker) return true;
  const ScopedVariable mark(kMarker, name);
  ChildProcess child({std::filesystem::read_symlink("/proc/self/exe").string(), "--gtest_filter=" + name});
  std::string output;
  try {
    for (;;) output += child.readLine(300) + "\n";
  } catch (const std::runtime_error&) {
    // The output has ended.
  }
  EXPECT_EQ(child.waitForExit(30), std::optional<int>(0)) << output;
  return false;
}

}  // namespace testing_support
