// The main of every test executable: each test process runs in its own sandbox (and, where
// GULLRAKE_OWN_DISPLAY is set, on an X server of its own) with GNUstep started in the program's
// look; an exception that reaches the unhandled-exception handler fails the test, and so does a
// message sent with types other than those the answering method declares. A test that runs past its
// limit ends the process, which says what modal windows were up and what its child processes were doing.
#include "platform/framework/gui/Theme.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/Process.h"
#include "platform/objc/SendTypes.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ModalWindows.h"
#include "tests/support/PrivateDisplay.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TestWatchdog.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

void failTest(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    ADD_FAILURE() << "unhandled exception: " << e.what();
  } catch (...) {
    ADD_FAILURE() << "unhandled exception of unknown type";
  }
}

void failSend(const std::string& fault) { ADD_FAILURE() << "message sent wrongly: " << fault; }

// Each test's ceiling in seconds: GULLRAKE_TEST_TIMEOUT, as the build sets it per executable.
std::chrono::seconds testCeiling() {
  const char* given = std::getenv("GULLRAKE_TEST_TIMEOUT");
  return std::chrono::seconds(given != nullptr ? std::stoi(given) : 120);
}

}  // namespace

int main(int argc, char** argv) {
  // A binary started by hand finds the fixtures of the tree it was built from.
  setenv("GULLRAKE_SOURCE_DIR", GULLRAKE_SOURCE_DIR, 0);
  testing_support::Sandbox sandbox;
  if (std::getenv("GULLRAKE_OWN_DISPLAY") != nullptr) testing_support::usePrivateDisplay();
  objc::initialiseProcess(argc, argv);
  objc::setUnhandledHandler(failTest);
  objc::checkSentTypes(failSend);
  testing_support::watchModalWindows();
  appkit::useTheme(GULLRAKE_BUNDLE_DIR "/Resources/Gullrake.theme");
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new testing_support::TestWatchdog(testCeiling(), [] {
    return testing_support::modalWindowsUp() + testing_support::ChildProcess::runningStacks();
  }));
  return RUN_ALL_TESTS();
}
