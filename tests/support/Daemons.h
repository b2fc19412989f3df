// The GNUstep daemons and the private D-Bus session bus a test needs, started for the life
// of the object and ended by pid. The constructor returns once each one answers and throws when
// one does not within 10 s. Once they have ended, the process's connections to the GNUstep ones
// are closed and the session bus is the one before, so a later test talks to no daemon that has gone.
#pragma once

#include "platform/objc/Message.h"
#include "tests/support/ChildProcess.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

enum class Daemon { NotificationCenter, Pasteboard, SessionBus };

// Whether a GNUstep daemon serves `registeredName` (GDNCServer, GNUstepGSPasteboardServer) to this
// process's sandbox now, whoever started it.
bool daemonRegistered(const std::string& registeredName);

class Daemons {
 public:
  explicit Daemons(std::initializer_list<Daemon> wanted);
  ~Daemons();
  Daemons(const Daemons&) = delete;
  Daemons& operator=(const Daemons&) = delete;

 private:
  std::vector<std::unique_ptr<ChildProcess>> running_;
  std::vector<id> ports_;  // retained: where the GNUstep daemons answer
  bool startedBus_ = false;
  std::optional<std::string> busAddress_;  // the session bus before this one
};

}  // namespace testing_support
