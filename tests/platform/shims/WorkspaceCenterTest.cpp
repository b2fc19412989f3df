#include "platform/shims/Shims.h"

#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/ClassBuilder.h"
#include "platform/objc/Message.h"
#include "platform/objc/Strings.h"
#include "tests/support/Daemons.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

std::vector<std::string> received;

void noteNotification(id, SEL, id notification) { received.push_back(objc::text(objc::send<id, "name">(notification))); }

// The workspace's notification center with an observer of every notification, as the application
// makes it: the menus' validation makes the workspace, finishing the launch posts to it.
id observedWorkspaceCenter() {
  shims::install();
  static Class observerClass = objc::ClassBuilder("GullrakeWorkspaceObserver", "NSObject")
                                   .method("noted:", objc::implementation(noteNotification), "v@:@")
                                   .registerClass();
  static id observer = objc::send<id, "new">(observerClass);
  id workspace = objc::send<id, "sharedWorkspace">(objc::cls<"NSWorkspace">());
  id center = objc::send<id, "notificationCenter">(workspace);
  objc::send<void, "addObserver:selector:name:object:">(center, observer, objc::selector("noted:"),
                                                        static_cast<id>(nullptr), static_cast<id>(nullptr));
  received.clear();
  return center;
}

void post(id center, const char* name) {
  objc::send<void, "postNotificationName:object:">(center, objc::string(name), static_cast<id>(nullptr));
}

bool runUntilReceived(const std::string& name) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::find(received.begin(), received.end(), name) == received.end()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    objc::AutoreleasePool pool;
    id loop = objc::send<id, "currentRunLoop">(objc::cls<"NSRunLoop">());
    id soon = objc::send<id, "dateWithTimeIntervalSinceNow:">(objc::cls<"NSDate">(), 0.05);
    objc::send<BOOL, "runMode:beforeDate:">(loop, objc::string("NSDefaultRunLoopMode"), soon);
  }
  return true;
}

TEST(WorkspaceCenter, WithoutADaemonNotificationsReachOnlyTheApplicationAndStartNone) {
  objc::AutoreleasePool pool;
  id center = observedWorkspaceCenter();
  post(center, "GullrakeLocalNotification");
  EXPECT_EQ(received, std::vector<std::string>{"GullrakeLocalNotification"});
  EXPECT_TRUE(testing_support::Sandbox::current().processes("gdnc").empty()) << "gdnc was started";
}

TEST(WorkspaceCenter, WithADaemonNotificationsGoThroughItBothWays) {
  testing_support::Daemons daemons{testing_support::Daemon::NotificationCenter};
  objc::AutoreleasePool pool;
  id center = observedWorkspaceCenter();
  // What another application's workspace center sends.
  id distributed = objc::send<id, "defaultCenter">(objc::cls<"NSDistributedNotificationCenter">());
  objc::send<void, "postNotificationName:object:">(distributed, objc::string("GullrakeOtherApplication"),
                                                   objc::string("GSWorkspaceNotification"));
  EXPECT_TRUE(runUntilReceived("GullrakeOtherApplication"));
  post(center, "GullrakeDistributedNotification");
  EXPECT_TRUE(runUntilReceived("GullrakeDistributedNotification"));
  EXPECT_EQ(testing_support::Sandbox::current().processes("gdnc").size(), 1U);
}

}  // namespace
