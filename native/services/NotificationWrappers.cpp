/*
 * Installs the platform's notification classes and enters two wrapper classes in the factory under
 * their native names, once per process.
 */
#include "native/services/NotificationWrappers.h"

#include "native/core/WrapperFactory.h"
#include "native/services/NSNotification.h"
#include "native/services/NSNotificationCenter.h"
#include "platform/shims/Shims.h"

namespace Cocoa {

void RegisterNotificationWrappers() {
  static const bool registered = [] {
    // Comes before the wrappers are registered under native names.
    shims::install();
    RegisterWrapper<NSNotification>("NSNotification");
    RegisterWrapper<NSNotificationCenter>("NSNotificationCenter");
    return true;
  }();
  (void)registered;
}

}  // namespace Cocoa
