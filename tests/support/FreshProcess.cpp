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

std::string runningTest() {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  return std::string(test->test_suite_name()) + "." + test->name();
}

}  // namespace

bool inItsOwnProcess() {
  const char* marker = std::getenv(kMarker);
  return marker != nullptr && runningTest() == marker;
}

AloneRun runAlone(int seconds) {
  auto child = startAlone(runningTest());
  AloneRun run;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  try {
    for (;;) {
      const auto left = std::chrono::duration_cast<std::chrono::seconds>(deadline - std::chrono::steady_clock::now());
      run.output += child->readLine(static_cast<int>(std::max<std::chrono::seconds::rep>(left.count(), 1))) + "\n";
    }
  } catch (const std::runtime_error&) {
    // its output has ended (or it said nothing for too long: it is stopped below)
  }
  const std::chrono::duration<double> left = deadline - std::chrono::steady_clock::now();
  run.status = child->waitForExit(std::max(left.count(), 0.0));
  if (!run.status) child->stop();
  return run;
}

bool inAFreshProcess() { return inAFreshProcessWithin(kSilentSeconds); }

bool inAFreshProcessWithin(int seconds) {
  if (inItsOwnProcess()) return true;
  const AloneRun run = runAlone(seconds);
  // A child still running at the deadline hangs.
  if (!run.status) {
    ADD_FAILURE() << "in its own process: still running after " << seconds << " s:\n" << run.output;
    return false;
  }
  EXPECT_TRUE(WIFEXITED(*run.status) && WEXITSTATUS(*run.status) == 0) << "in its own process:\n" << run.output;
  EXPECT_NE(run.output.find("[  PASSED  ] 1 test."), std::string::npos) << "in its own process:\n" << run.output;
  return false;
}

}  // namespace testing_support
