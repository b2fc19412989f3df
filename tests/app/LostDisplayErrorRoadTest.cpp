// The unhandled-exception handler's road taken on a display that has gone ends the process, with a
// line on its standard error and a failing status, instead of spinning in the dead connection.
#include "app/App.h"
#include "platform/framework/loop/RunLoopTimer.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/objc/CallbackGuard.h"
#include "tests/app/OwnXServer.h"
#include "tests/support/FreshProcess.h"
#include "tests/support/ScopedVariable.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The unhandled-exception handler's road (its feedback window, its box) taken with the display
// already gone, as an error raised by the session's end meets it.
TEST(LostDisplayOnTheErrorRoad, EndsTheProcess) {
  if (testing_support::inItsOwnProcess()) {
    dup2(STDOUT_FILENO, STDERR_FILENO);
    // What runs on the way out would run on the dead display: none of it runs.
    std::atexit([] { std::puts("the exit handlers ran"); });
    App app;
    app_testing::OwnXServer::kill(static_cast<pid_t>(std::stol(std::getenv("GULLRAKE_TEST_DISPLAY_SERVER"))));
    objc::reportUnhandled(std::make_exception_ptr(RuntimeException("the feed went away", 42)));
    return;
  }
  const app_testing::OwnXServer xserver;
  const testing_support::ScopedVariable own("GULLRAKE_OWN_DISPLAY", std::nullopt);
  const testing_support::ScopedVariable server("GULLRAKE_TEST_DISPLAY_SERVER", std::to_string(xserver.pid()));
  const testing_support::ScopedVariable limit("GULLRAKE_TEST_TIMEOUT", "60");
  const testing_support::AloneRun run = testing_support::runAlone(120);
  ASSERT_TRUE(run.status.has_value()) << "still running after 120 s:\n" << run.output;
  EXPECT_TRUE(WIFEXITED(*run.status) && WEXITSTATUS(*run.status) != 0 && WEXITSTATUS(*run.status) != 124)
      << "status " << *run.status << "\n" << run.output;
  EXPECT_NE(run.output.find("app_tests lost its display " + xserver.name()), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("the exit handlers ran"), std::string::npos) << run.output;
}

// SIGTERM while the handler's feedback window is up (the display alive): the road ends, the
// program quitting.
TEST(SigtermOnTheErrorRoad, EndsTheRoadAndQuits) {
  if (testing_support::inItsOwnProcess()) {
    App app;
    RunLoopTimer whileUp([&app] {
      if (objc::send<id, "modalWindow">(app.Handle()) != nullptr) std::raise(SIGTERM);
    });
    whileUp.schedule(0.1, true);
    objc::reportUnhandled(std::make_exception_ptr(RuntimeException("the feed went away", 42)));
    std::puts(app.Quitting() ? "quitting" : "not quitting");
    return;
  }
  const testing_support::ScopedVariable limit("GULLRAKE_TEST_TIMEOUT", "60");
  const testing_support::AloneRun run = testing_support::runAlone(120);
  ASSERT_TRUE(run.status.has_value()) << "still running after 120 s:\n" << run.output;
  EXPECT_TRUE(WIFEXITED(*run.status) && WEXITSTATUS(*run.status) == 0) << "status " << *run.status << "\n" << run.output;
  EXPECT_NE(run.output.find("\nquitting\n"), std::string::npos) << run.output;
}

}  // namespace
