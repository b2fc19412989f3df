// A test process has no person to answer the program's error box: a test whose error reaches the
// application's unhandled-exception handler ends at its limit, saying which box was up and so
// naming the error, instead of waiting for ever.
#include "app/App.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/objc/CallbackGuard.h"
#include "tests/support/FreshProcess.h"
#include "tests/support/ScopedVariable.h"
#include "ui/feedback/wndFeedback.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>

namespace {

TEST(UnattendedErrorBox, EndsTheTestAtItsLimitSayingWhatBoxWasUp) {
  if (testing_support::inItsOwnProcess()) {
    App app;
    objc::reportUnhandled(std::make_exception_ptr(RuntimeException("the feed went away", 42)));
    return;  // the box was answered: the parent finds the test passed
  }
  const testing_support::ScopedVariable limit("GULLRAKE_TEST_TIMEOUT", "5");
  const testing_support::AloneRun run = testing_support::runAlone(120);
  ASSERT_TRUE(run.status.has_value()) << "still running after 120 s:\n" << run.output;
  EXPECT_TRUE(WIFEXITED(*run.status) && WEXITSTATUS(*run.status) == 124) << run.output;
  EXPECT_THAT(run.output, testing::HasSubstr("[  TIMEOUT ] UnattendedErrorBox.EndsTheTestAtItsLimitSayingWhatBoxWasUp "
                                             "did not end within 5 s\nmodal window up: \"Gullrake "));
  EXPECT_THAT(run.output, testing::HasSubstr(" " + wndFeedback::kWindowTitle() + "\" showing"));
  EXPECT_THAT(run.output, testing::HasSubstr("Message: the feed went away"));
}

}  // namespace
