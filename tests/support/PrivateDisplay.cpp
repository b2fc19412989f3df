#include "tests/support/PrivateDisplay.h"

#include "tests/support/ChildProcess.h"

#include <X11/Xlib.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace testing_support {

void usePrivateDisplay() {
  // Never stopped: GNUstep keeps its connection until the process exits, and loses it fatally. The
  // server ends with this process, also while a daemon GNUstep started (its pasteboard server) is
  // still connected: it would otherwise hold the test's output open after the test has ended.
  static auto* server = new ChildProcess({"setpriv", "--pdeathsig", "TERM", "Xvfb", "-displayfd", "1", "-terminate",
                                          "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
  // Killed with the test watchdog's other children, it would end the process first, with another status.
  static const bool kept = (server->keepToTheEnd(), true);
  (void)kept;
  static const std::string display = ":" + server->readLine();
  setenv("DISPLAY", display.c_str(), 1);
  static Display* held = XOpenDisplay(display.c_str());
  if (held == nullptr) throw std::runtime_error("the private X server " + display + " did not come up");
  // Every desktop has a window manager. It ends with this process, and the server after it; it runs
  // its start-up command once it has taken the screen, after messages of its own.
  [[maybe_unused]] static auto* manager = [] {
    auto* started = new ChildProcess({"setpriv", "--pdeathsig", "TERM", "openbox", "--sm-disable", "--startup",
                                      "echo managed"});
    while (started->readLine(60) != "managed") {
    }
    return started;
  }();
}

}  // namespace testing_support
