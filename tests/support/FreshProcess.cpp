#include "tests/support/FreshProcess.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace testing_support {

namespace {

// Runs the body in the fresh process: GoogleTest reports nothing there, but shows what the process
// wrote to its standard error, where the body's failures go.
[[noreturn]] void runAndExit(const std::function<void()>& body) {
  testing::TestPartResultArray results;
  {
    testing::ScopedFakeTestPartResultReporter reporter(testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS,
                                                       &results);
    body();
  }
  bool failed = false;
  for (int i = 0; i < results.size(); ++i) {
    const testing::TestPartResult& result = results.GetTestPartResult(i);
    if (!result.failed()) continue;
    failed = true;
    std::fprintf(stderr, "%s:%d: Failure\n%s\n", result.file_name() ? result.file_name() : "unknown file",
                 result.line_number(), result.message());
  }
  std::exit(failed ? 1 : 0);
}

}  // namespace

void inAFreshProcess(const std::function<void()>& body) {
  // "threadsafe" starts the executable again instead of forking this process with its state.
  const std::string style = GTEST_FLAG_GET(death_test_style);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(runAndExit(body), testing::ExitedWithCode(0), "")
      << "the fresh process's failures are in its message above";
  GTEST_FLAG_SET(death_test_style, style);
}

}  // namespace testing_support
