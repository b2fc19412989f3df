// The program's one event loop is GNUstep's run loop on the main thread.
#pragma once

#include <cstdint>

// One pass of the event loop: serves what is ready (timers, watched descriptors and, once the
// application object exists, its queued events), waiting at most `maximumWaitMilliseconds` for
// something to arrive.
void DoEvents(int maximumWaitMilliseconds = 0);

// Sixtieths of a second since the process started.
std::int64_t Ticks();
