// The application following the key and main windows in a test that does not launch it.
#pragma once

#include "platform/objc/CallbackGuard.h"
#include "platform/objc/ClassBuilder.h"
#include "platform/objc/Strings.h"
#include "tests/platform/framework/GuiTesting.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>

namespace gui_testing {

// GNUstep's application follows the key and main windows (which its responder chain starts from)
// once launched. Launching also registers the process with GNUstep's daemons, which a test process
// cannot undo in time at its exit; so the tests hand the application the window notifications
// themselves, to the methods that launching would. An observer of their own hands them over: the
// application itself observing them too (once another test has launched it), removing it as an
// observer would end its own observations, and no later window would become key.
class FollowingWindows {
 public:
  FollowingWindows() {
    for (const auto& [method, name] : notifications) {
      EXPECT_TRUE(objc::responds(app(), objc::selector(method))) << method;
      objc::send<void, "addObserver:selector:name:object:">(center(), follower(), objc::selector(method),
                                                            objc::string(name), static_cast<id>(nullptr));
    }
  }
  // The application lets go of the key and main windows it followed: a key window that closes
  // resigns only once the X server has moved the focus, which may come after this, and the
  // application would send a later test's keys to it.
  ~FollowingWindows() {
    resign(objc::send<id, "keyWindow">(app()), "_windowDidResignKey:", "NSWindowDidResignKeyNotification");
    resign(objc::send<id, "mainWindow">(app()), "_windowDidResignMain:", "NSWindowDidResignMainNotification");
    objc::send<void, "removeObserver:">(center(), follower());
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

  // Hands a notification to the application's method of the same name, unless the application has
  // followed it already (observing it itself).
  static void hand(id, SEL method, id notification) {
    objc::guard([method, notification] {
      const char* name = sel_getName(method);
      id window = objc::send<id, "object">(notification);
      const bool key = std::strstr(name, "Key") != nullptr;
      const bool followed = objc::send<id>(app(), objc::selector(key ? "keyWindow" : "mainWindow")) == window;
      const bool becomes = std::strstr(name, "Become") != nullptr;
      if (std::strstr(name, "Close") == nullptr && followed == becomes) return;
      objc::send<void>(app(), objc::selector(name), notification);
    });
  }
  static id follower() {
    static id made = [] {
      objc::ClassBuilder builder("GRFollowingWindows", "NSObject");
      for (const auto& notification : notifications) builder.method(notification.first, objc::implementation(hand), "v@:@");
      return objc::send<id, "new">(builder.registerClass());
    }();
    return made;
  }
};

}  // namespace gui_testing
