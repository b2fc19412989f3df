#include "tests/support/ChildProcess.h"
#include "tests/support/FreshProcess.h"
#include "tests/support/ScopedVariable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Whether `pid` has ended: gone, or a zombie its new parent has not reaped yet.
bool ended(const std::string& pid) {
  std::ifstream stat("/proc/" + pid + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return true;
  const auto state = line.find(") ");
  return state != std::string::npos && line.compare(state + 2, 1, "Z") == 0;
}

bool endsWithin(const std::string& pid, std::chrono::seconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!ended(pid)) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

// A test past its limit ends its process with its name, and the helper processes it started with it:
// one left running would hold the test's output open, and the runner would wait for it.
TEST(TestWatchdog, EndsATestPastItsLimitAndTheHelpersItStarted) {
  if (testing_support::inItsOwnProcess()) {
    const testing_support::ChildProcess helper({"sleep", "600"});
    std::printf("helper %d\n", static_cast<int>(helper.pid()));
    std::fflush(stdout);
    for (;;) pause();
  }
  const testing_support::ScopedVariable limit("GULLRAKE_TEST_TIMEOUT", "2");
  const testing_support::AloneRun run = testing_support::runAlone(60);
  ASSERT_TRUE(run.status.has_value()) << "still running after 60 s:\n" << run.output;
  EXPECT_TRUE(WIFEXITED(*run.status) && WEXITSTATUS(*run.status) == 124) << run.output;
  EXPECT_THAT(run.output, testing::HasSubstr(
                              "[  TIMEOUT ] TestWatchdog.EndsATestPastItsLimitAndTheHelpersItStarted did not end within 2 s"));
  const auto at = run.output.find("helper ");
  ASSERT_NE(at, std::string::npos) << run.output;
  const std::string pid = run.output.substr(at + 7, run.output.find('\n', at) - at - 7);
  EXPECT_TRUE(endsWithin(pid, std::chrono::seconds(10))) << "the helper " << pid << " still runs";
}

}  // namespace
