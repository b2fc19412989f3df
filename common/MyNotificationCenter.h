// The program's user-notification centre: notifications show also while the program is in front,
// and a click on one, or on its action button, brings the program to the front.
#pragma once

#include "native/services/NSUserNotificationCenter.h"

namespace NotificationCenter {

class MyNotificationCenter : public Cocoa::NSUserNotificationCenter {
 public:
  MyNotificationCenter();
};

}  // namespace NotificationCenter
