// Start-up of the native runtime: GNUstep learns the process's arguments and environment,
// a pool stays in place for the life of the process, and an Objective-C exception that
// escapes every guard is reported instead of opening GNUstep's modal panel.
#pragma once

namespace objc {

// Call once, first thing in main (after any change to the environment).
void initialiseProcess(int argc, char** argv);
// Makes the process's report the handler of such exceptions again: GNUstep's application installs
// its own (a modal panel) as it is made.
void keepUncaughtHandler();

}  // namespace objc
