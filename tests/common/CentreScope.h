// The process's notification centre as it was before a test, put back when the test ends, with the
// notifications the test delivered taken off the delivered list.
#pragma once

#include "common/NotificationCenter.h"

#include <memory>

namespace common_test {

class CentreScope {
 public:
  CentreScope() : before_(NotificationCenter::m()) {}
  ~CentreScope() {
    if (const auto& centre = NotificationCenter::m()) centre->RemoveAllDeliveredNotifications();
    NotificationCenter::m() = before_;
  }
  CentreScope(const CentreScope&) = delete;
  CentreScope& operator=(const CentreScope&) = delete;

 private:
  std::shared_ptr<NotificationCenter::MyNotificationCenter> before_;
};

}  // namespace common_test
