// The process's notification centre as it was before a test, put back when the test ends, with the
// notifications the test delivered taken off the delivered list and the shim off the test's bus: made
// after a session bus of the test, it ends before the bus, which the shim would otherwise go on
// holding until the run loop next reads from it, and the next test's first notification be lost.
#pragma once

#include "common/NotificationCenter.h"
#include "platform/shims/NotificationBus.h"

#include <memory>

namespace common_test {

class CentreScope {
 public:
  CentreScope() : before_(NotificationCenter::m()) {}
  ~CentreScope() {
    if (const auto& centre = NotificationCenter::m()) centre->RemoveAllDeliveredNotifications();
    NotificationCenter::m() = before_;
    shims::NotificationBus::Shared().Disconnect();
  }
  CentreScope(const CentreScope&) = delete;
  CentreScope& operator=(const CentreScope&) = delete;

 private:
  std::shared_ptr<NotificationCenter::MyNotificationCenter> before_;
};

}  // namespace common_test
