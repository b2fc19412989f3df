// The application following the key and main windows in a test that does not launch it.
#pragma once

#include "platform/objc/Strings.h"
#include "tests/platform/framework/GuiTesting.h"

#include <gtest/gtest.h>

#include <utility>

namespace gui_testing {

// GNUstep's application follows the key and main windows (which its responder chain starts from)
// once launched. Launching also registers the process with GNUstep's daemons, which a test process
// cannot undo in time at its exit; so the tests hand the application the window notifications
// themselves, to the methods that launching would.
class FollowingWindows {
 public:
  FollowingWindows() {
    for (const auto& [method, name] : notifications) {
      EXPECT_TRUE(objc::responds(app(), objc::selector(method))) << method;
      objc::send<void, "addObserver:selector:name:object:">(center(), app(), objc::selector(method),
                                                            objc::string(name), static_cast<id>(nullptr));
    }
  }
  // The application lets go of the key and main windows it followed: a key window that closes
  // resigns only once the X server has moved the focus, which may come after this, and the
  // application would send a later test's keys to it.
  ~FollowingWindows() {
    resign(objc::send<id, "keyWindow">(app()), "_windowDidResignKey:", "NSWindowDidResignKeyNotification");
    resign(objc::send<id, "mainWindow">(app()), "_windowDidResignMain:", "NSWindowDidResignMainNotification");
    for (const auto& [method, name] : notifications)
      objc::send<void, "removeObserver:name:object:">(center(), app(), objc::string(name),
                                                      static_cast<id>(nullptr));
  }

 private:
  static constexpr std::pair<const char*, const char*> notifications[] = {
      {"_windowDidBecomeKey:", "NSWindowDidBecomeKeyNotification"},
      {"_windowDidBecomeMain:", "NSWindowDidBecomeMainNotification"},
      {"_windowDidResignKey:", "NSWindowDidResignKeyNotification"},
      {"_windowDidResignMain:", "NSWindowDidResignMainNotification"},
      {"_windowWillClose:", "NSWindowWillCloseNotification"},
  };
  static void resign(id window, const char* method, const char* name) {
    if (window == nullptr) return;
    objc::send<void>(app(), objc::selector(method),
                     objc::send<id, "notificationWithName:object:">(objc::cls<"NSNotification">(), objc::string(name), window));
  }
  static id center() { return objc::send<id, "defaultCenter">(objc::cls<"NSNotificationCenter">()); }
};

}  // namespace gui_testing
