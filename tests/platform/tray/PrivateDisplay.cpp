#include "tests/platform/tray/PrivateDisplay.h"

#include "tests/support/ChildProcess.h"

#include <cstdlib>
#include <string>

namespace tray_test {

void usePrivateDisplay() {
  // Never stopped: GNUstep keeps its connection until the process exits, and loses it fatally.
  static auto* server = new testing_support::ChildProcess(
      {"Xvfb", "-displayfd", "1", "-terminate", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
  static const std::string display = ":" + server->readLine();
  setenv("DISPLAY", display.c_str(), 1);
}

}  // namespace tray_test
