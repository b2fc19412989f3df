#include "tests/support/FreshProcess.h"

#include "tests/support/ChildProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace testing_support {

namespace {

constexpr const char* kMarker = "GULLRAKE_FRESH_PROCESS_TEST";

// Long enough for any one test on a loaded machine; a child silent for longer hangs.
constexpr int kSilentSeconds = 300;

// The GoogleTest settings of the environment (sharding, repeats, output files) are this process's;
// they are taken away while the child starts, which runs the one test once.
class WithoutTestSettings {
 public:
  WithoutTestSettings() {
    for (char** entry = environ; *entry != nullptr; ++entry)
      if (std::string_view(*entry).starts_with("GTEST_")) saved_.emplace_back(*entry);
    for (const auto& entry : saved_) unsetenv(entry.substr(0, entry.find('=')).c_str());
  }
  ~WithoutTestSettings() {
    for (const auto& entry : saved_) {
      const auto equals = entry.find('=');
      setenv(entry.substr(0, equals).c_str(), entry.substr(equals + 1).c_str(), 1);
    }
  }
  WithoutTestSettings(const WithoutTestSettings&) = delete;
  WithoutTestSettings& operator=(const WithoutTestSettings&) = delete;

 private:
  std::vector<std::string> saved_;
};

std::unique_ptr<ChildProcess> startAlone(const std::string& name) {
  WithoutTestSettings alone;
  setenv(kMarker, name.c_str(), 1);
  auto child = std::make_unique<ChildProcess>(
      std::vector<std::string>{std::filesystem::read_symlink("/proc/self/exe").string(), "--gtest_filter=" + name});
  unsetenv(kMarker);
  return child;
}

}  // namespace

bool inAFreshProcess() { return inAFreshProcessWithin(kSilentSeconds); }

bool inAFreshProcessWithin(int seconds) {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  const std::string name = std::string(test->test_suite_name()) + "." + test->name();
  if (const char* marker = std::getenv(kMarker); marker != nullptr && name == marker) return true;

  auto child = startAlone(name);
  std::string output;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  try {
    for (;;) {
      const auto left = std::chrono::duration_cast<std::chrono::seconds>(deadline - std::chrono::steady_clock::now());
      output += child->readLine(static_cast<int>(std::max<std::chrono::seconds::rep>(left.count(), 1))) + "\n";
    }
  } catch (const std::runtime_error&) {
    // its output has ended (or it said nothing for too long: it is stopped below)
  }
  // A child still running at the deadline hangs.
  const std::chrono::duration<double> left = deadline - std::chrono::steady_clock::now();
  std::optional<int> status = child->waitForExit(std::max(left.count(), 0.0));
  if (!status) {
    status = child->stop();
    ADD_FAILURE() << "in its own process: still running after " << seconds << " s";
  }
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "in its own process:\n" << output;
  EXPECT_NE(output.find("[  PASSED  ] 1 test."), std::string::npos) << "in its own process:\n" << output;
  return false;
}

}  // namespace testing_support
