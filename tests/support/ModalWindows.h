// What modal windows the process has up, for a report from any thread (the test watchdog's): a test
// that ends at its limit with a box waiting for a person says which box it was.
#pragma once

#include <string>

namespace testing_support {

// Notes each modal session as it begins and ends, with its window's title and texts as they were
// when it began. On the main thread, once GNUstep is initialised.
void watchModalWindows();
// The modal windows up, innermost last, one a line; empty while there is none. Any thread.
std::string modalWindowsUp();

}  // namespace testing_support
