#include "tests/support/Daemons.h"

#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/Strings.h"
#include "tests/support/Sandbox.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

namespace testing_support {

namespace {

std::unique_ptr<ChildProcess> startSessionBus() {
  auto socket = Sandbox::current().root() / "run/bus";
  // The bus ends with the test process, also one that is killed, and the services it started
  // (a desktop portal, its document store) with the bus.
  auto bus = std::make_unique<ChildProcess>(std::vector<std::string>{
      "setpriv", "--pdeathsig", "TERM", "dbus-daemon", "--session", "--nofork", "--nopidfile", "--address=unix:path=" + socket.string(),
      "--print-address=1"});
  setenv("DBUS_SESSION_BUS_ADDRESS", bus->readLine().c_str(), 1);
  return bus;
}

// The port the daemon serving `registeredName` answers at, through the port name server its
// clients ask; nil while there is none.
id portOf(const std::string& registeredName) {
  id names = objc::send<id, "systemDefaultPortNameServer">(objc::cls<"NSPortNameServer">());
  return objc::send<id, "portForName:">(names, objc::string(registeredName));
}

// GNUstep's daemons say nothing when ready: a daemon is once the name it serves under resolves.
// Answers the daemon and its port (retained).
std::pair<std::unique_ptr<ChildProcess>, id> startGNUstepDaemon(const std::string& program,
                                                                const std::string& registeredName) {
  auto daemon = std::make_unique<ChildProcess>(std::vector<std::string>{program, "--no-fork"});
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (;;) {
    {
      objc::AutoreleasePool pool;
      if (id port = portOf(registeredName)) return {std::move(daemon), objc::send<id, "retain">(port)};
    }
    if (auto status = daemon->waitForExit(0.05))
      throw std::runtime_error(program + " ended (status " + std::to_string(*status) + ") before it registered " +
                               registeredName);
    if (std::chrono::steady_clock::now() > deadline)
      throw std::runtime_error(program + " did not register " + registeredName + " within 10 s");
  }
}

}  // namespace

bool daemonRegistered(const std::string& registeredName) {
  objc::AutoreleasePool pool;
  return portOf(registeredName) != nullptr;
}

Daemons::Daemons(std::initializer_list<Daemon> wanted) {
  auto startGNUstep = [this](const std::string& program, const std::string& registeredName) {
    auto [daemon, port] = startGNUstepDaemon(program, registeredName);
    running_.push_back(std::move(daemon));
    ports_.push_back(port);
  };
  for (Daemon d : wanted) {
    switch (d) {
      case Daemon::SessionBus:
        startedBus_ = true;
        if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS")) busAddress_ = address;
        running_.push_back(startSessionBus());
        break;
      case Daemon::NotificationCenter: startGNUstep("gdnc", "GDNCServer"); break;
      case Daemon::Pasteboard: startGNUstep("gpbs", "GNUstepGSPasteboardServer"); break;
    }
  }
}

Daemons::~Daemons() {
  running_.clear();
  if (busAddress_.has_value()) setenv("DBUS_SESSION_BUS_ADDRESS", busAddress_->c_str(), 1);
  else if (startedBus_) unsetenv("DBUS_SESSION_BUS_ADDRESS");
  // GNUstep keeps a connection to a daemon after it has gone and sends the next message into the
  // dead socket, which raises; closing it makes its users (the pasteboard, the distributed
  // notification centre) forget the daemon, so the next one is found afresh.
  objc::AutoreleasePool pool;
  id connections = objc::send<id, "allConnections">(objc::cls<"NSConnection">());
  for (unsigned long i = 0, n = objc::send<unsigned long, "count">(connections); i < n; ++i) {
    id connection = objc::send<id, "objectAtIndex:">(connections, i);
    id port = objc::send<id, "sendPort">(connection);
    for (id gone : ports_)
      if (objc::send<BOOL, "isEqual:">(port, gone)) objc::send<void, "invalidate">(connection);
  }
  for (id port : ports_) objc::send<void, "release">(port);
}

}  // namespace testing_support
