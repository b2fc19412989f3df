#include "tests/support/Daemons.h"

#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/Strings.h"
#include "tests/support/Sandbox.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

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

// GNUstep's daemons say nothing when ready: a daemon is once the name it serves under resolves
// through the port name server its clients ask.
std::unique_ptr<ChildProcess> startGNUstepDaemon(const std::string& program, const std::string& registeredName) {
  auto daemon = std::make_unique<ChildProcess>(std::vector<std::string>{program, "--no-fork"});
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (;;) {
    {
      objc::AutoreleasePool pool;
      id names = objc::send<id, "systemDefaultPortNameServer">(objc::cls<"NSPortNameServer">());
      if (objc::send<id, "portForName:">(names, objc::string(registeredName)) != nullptr) return daemon;
    }
    if (auto status = daemon->waitForExit(0.05))
      throw std::runtime_error(program + " ended (status " + std::to_string(*status) + ") before it registered " +
                               registeredName);
    if (std::chrono::steady_clock::now() > deadline)
      throw std::runtime_error(program + " did not register " + registeredName + " within 10 s");
  }
}

}  // namespace

Daemons::Daemons(std::initializer_list<Daemon> wanted) {
  for (Daemon d : wanted) {
    switch (d) {
      case Daemon::SessionBus: running_.push_back(startSessionBus()); break;
      case Daemon::NotificationCenter: running_.push_back(startGNUstepDaemon("gdnc", "GDNCServer")); break;
      case Daemon::Pasteboard:
        running_.push_back(startGNUstepDaemon("gpbs", "GNUstepGSPasteboardServer"));
        break;
    }
  }
}

}  // namespace testing_support
