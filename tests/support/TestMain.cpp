// The main of every test executable: each test process runs in its own sandbox (and, where
// GULLRAKE_OWN_DISPLAY is set, on an X server of its own) with GNUstep started in the program's
// look; an exception that reaches the unhandled-exception handler fails the test, and so does a
// message sent with types other than those the answering method declares.
#include "platform/framework/Theme.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/Process.h"
#include "platform/objc/SendTypes.h"
#include "tests/support/PrivateDisplay.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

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

}  // namespace

int main(int argc, char** argv) {
  testing_support::Sandbox sandbox;
  if (std::getenv("GULLRAKE_OWN_DISPLAY") != nullptr) testing_support::usePrivateDisplay();
  objc::initialiseProcess(argc, argv);
  objc::setUnhandledHandler(failTest);
  objc::checkSentTypes(failSend);
  appkit::useTheme(GULLRAKE_BUNDLE_DIR "/Resources/Gullrake.theme");
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
