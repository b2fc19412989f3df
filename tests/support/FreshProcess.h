// A test body run in a process of its own: for state that a process makes once and never lets go of.
#pragma once

#include <functional>

namespace testing_support {

// Runs `body` in a new run of this test executable, started by GoogleTest for the calling test
// alone (its own sandbox, display and GNUstep), and fails the test when the body fails there, with
// the body's failures in the message. The new run goes through the test from its start up to this
// call: call it first.
void inAFreshProcess(const std::function<void()>& body);

}  // namespace testing_support
