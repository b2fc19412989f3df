// For a test whose state the program or GNUstep keeps for the life of a process, with no way to
// reset it: the test runs again, alone, in a new process of this test program. Its suite's name
// ends in "InAFreshProcess", and its body begins with
//   if (!testing_support::inAFreshProcess()) return;
// In the new process this answers true and the body runs; in the calling one it waits for that
// process, fails the test (with the new process's output) unless it passed, and answers false.
#pragma once

namespace testing_support {

bool inAFreshProcess();

}  // namespace testing_support
