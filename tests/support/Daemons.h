// The GNUstep daemons and the private D-Bus session bus a test needs, started for the life
// of the object and ended by pid. The constructor returns once each one answers and throws when
// one does not within 10 s.
#pragma once

#include "tests/support/ChildProcess.h"

#include <initializer_list>
#include <memory>
#include <vector>

namespace testing_support {

enum class Daemon { NotificationCenter, Pasteboard, SessionBus };

class Daemons {
 public:
  explicit Daemons(std::initializer_list<Daemon> wanted);

 private:
  std::vector<std::unique_ptr<ChildProcess>> running_;
};

}  // namespace testing_support
