// Tests whose GNUstep state cannot be put back inside a process (their suite's name ends in
// "InAFreshProcess") run their body in a child process of their own:
//
//   TEST(SomethingInAFreshProcess, Does) {
//     if (!testing_support::inAFreshProcess()) return;
//     ...the body...
//   }
#pragma once

#include <optional>
#include <string>

namespace testing_support {

// True in the test's own process. Elsewhere runs this executable again for the running test alone
// (its own sandbox; the display as here), fails the test unless it passes there, and answers false.
bool inAFreshProcess();
// The same, and the child fails the test if it has not ended within `seconds` (a hang fails instead
// of stalling the suite).
bool inAFreshProcessWithin(int seconds);

// True in the process a parent started for the running test alone.
bool inItsOwnProcess();

// What the running test did run again alone: its standard output, and its exit status unless it was
// still running after `seconds` (then it is stopped).
struct AloneRun {
  std::string output;
  std::optional<int> status;
};
// Runs this executable again for the running test alone (its own sandbox; the environment and the
// display as here, without the GoogleTest settings).
AloneRun runAlone(int seconds);

}  // namespace testing_support
