// The pasteboard server of this test process: started by the first test that needs it and ended at
// exit, since GNUstep keeps its connection to the first server it reached.
#pragma once

#include "tests/support/Daemons.h"

inline void usePasteboardServer() {
  static testing_support::Daemons server({testing_support::Daemon::Pasteboard});
}
