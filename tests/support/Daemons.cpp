#include "tests/support/Daemons.h"

#include "tests/support/Sandbox.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>

namespace testing_support {

namespace {

std::unique_ptr<ChildProcess> startSessionBus() {
  auto socket = Sandbox::current().root() / "run/bus";
  auto bus = std::make_unique<ChildProcess>(std::vector<std::string>{
      "dbus-daemon", "--session", "--nofork", "--nopidfile", "--address=unix:path=" + socket.string(),
      "--print-address=1"});
  setenv("DBUS_SESSION_BUS_ADDRESS", bus->readLine().c_str(), 1);
  return bus;
}

// GNUstep's daemons say nothing when ready: give them the moment they take to register.
std::unique_ptr<ChildProcess> startGNUstepDaemon(const char* name) {
  auto daemon = std::make_unique<ChildProcess>(std::vector<std::string>{name, "--no-fork"});
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  return daemon;
}

}  // namespace

Daemons::Daemons(std::initializer_list<Daemon> wanted) {
  for (Daemon d : wanted) {
    switch (d) {
      case Daemon::SessionBus: running_.push_back(startSessionBus()); break;
      case Daemon::NotificationCenter: running_.push_back(startGNUstepDaemon("gdnc")); break;
      case Daemon::Pasteboard: running_.push_back(startGNUstepDaemon("gpbs")); break;
    }
  }
}

}  // namespace testing_support
