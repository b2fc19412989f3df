// A test whose body needs what no test can undo inside a process (an Objective-C class name still
// unused, a library not yet loaded, no application object yet) runs that body in a process of its
// own, started from within the test:
//
//   TEST(ThingInAFreshProcess, Does) {
//     if (testing_support::ranInAFreshProcess()) return;
//     ...the body...
//   }
#pragma once

namespace testing_support {

// In the test executable's own run: starts the executable again for the running test alone (a
// sandbox, and with GULLRAKE_OWN_DISPLAY an X server, of its own), waits for it, fails the running
// test with the child's output unless the test passed (or skipped: so does this one) there, and
// answers true. In that child it answers false: the body runs there.
bool ranInAFreshProcess();

}  // namespace testing_support
