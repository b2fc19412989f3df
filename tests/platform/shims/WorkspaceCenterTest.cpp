#include "platform/shims/Shims.h"

#include "platform/framework/runtime/DebugLog.h"
#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/ClassBuilder.h"
#include "platform/objc/Message.h"
#include "platform/objc/Strings.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Daemons.h"
#include "tests/support/FreshProcess.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::vector<std::string> received;

void noteNotification(id, SEL, id notification) { received.push_back(objc::text(objc::send<id, "name">(notification))); }

id observer() {
  static Class observerClass = objc::ClassBuilder("GullrakeWorkspaceObserver", "NSObject")
                                   .method("noted:", objc::implementation(noteNotification), "v@:@")
                                   .registerClass();
  static id made = objc::send<id, "new">(observerClass);
  return made;
}

// The workspace's notification center with an observer of every notification for the life of the
// object, as the application makes it: the menus' validation makes the workspace, finishing the
// launch posts to it.
struct ObservedWorkspaceCenter {
  id center;
  ObservedWorkspaceCenter() {
    shims::install();
    id workspace = objc::send<id, "sharedWorkspace">(objc::cls<"NSWorkspace">());
    center = objc::send<id, "notificationCenter">(workspace);
    objc::send<void, "addObserver:selector:name:object:">(center, observer(), objc::selector("noted:"),
                                                          static_cast<id>(nullptr), static_cast<id>(nullptr));
    received.clear();
  }
  ~ObservedWorkspaceCenter() { objc::send<void, "removeObserver:">(center, observer()); }
  ObservedWorkspaceCenter(const ObservedWorkspaceCenter&) = delete;
  ObservedWorkspaceCenter& operator=(const ObservedWorkspaceCenter&) = delete;
};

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

// A gdnc that holds its name but cannot be reached, for the life of the object: "drop" is one that
// is ending (gdnc ends by itself once its last client has gone), which takes a connection and closes
// it; "silent" one that is stopped, which answers nothing.
class UnreachableDaemon {
 public:
  explicit UnreachableDaemon(const std::string& behaviour) : process_({"/usr/bin/python3", script(), "GDNCServer", behaviour}) {
    if (process_.readLine(30) != "ready") throw std::runtime_error("the unreachable daemon did not start");
  }

 private:
  static std::string script() {
    const char* source = std::getenv("GULLRAKE_SOURCE_DIR");
    return std::string(source != nullptr ? source : ".") + "/tests/support/unreachable_daemon.py";
  }
  testing_support::ChildProcess process_;
};

// What the system log is told while the object lives.
struct LoggedLines {
  std::vector<std::string> lines;
  System::LogSink previous = System::SetLogSink([this](const std::string& line) { lines.push_back(line); });
  LoggedLines() = default;
  ~LoggedLines() { System::SetLogSink(previous); }
  LoggedLines(const LoggedLines&) = delete;
  LoggedLines& operator=(const LoggedLines&) = delete;
};

TEST(WorkspaceCenter, WithoutADaemonNotificationsReachOnlyTheApplicationAndStartNone) {
  objc::AutoreleasePool pool;
  const ObservedWorkspaceCenter observed;
  id center = observed.center;
  post(center, "GullrakeLocalNotification");
  EXPECT_EQ(received, std::vector<std::string>{"GullrakeLocalNotification"});
  EXPECT_TRUE(testing_support::Sandbox::current().processes("gdnc").empty()) << "gdnc was started";
}

class WorkspaceCenterWithAnUnreachableDaemon : public testing::TestWithParam<const char*> {};

TEST_P(WorkspaceCenterWithAnUnreachableDaemon, KeepsObserversAndPostsInTheApplicationAndLogsWhy) {
  const UnreachableDaemon daemon(GetParam());
  const LoggedLines log;
  objc::AutoreleasePool pool;
  const ObservedWorkspaceCenter observed;
  post(observed.center, "GullrakeLocalNotification");
  EXPECT_EQ(received, std::vector<std::string>{"GullrakeLocalNotification"});
  EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr(
                             "Workspace notifications stay in this application: the notification daemon (gdnc) is "
                             "registered but does not answer")));
  EXPECT_TRUE(testing_support::Sandbox::current().processes("gdnc").empty()) << "gdnc was started";
}

INSTANTIATE_TEST_SUITE_P(EndingOrStopped, WorkspaceCenterWithAnUnreachableDaemon, testing::Values("drop", "silent"));

// Once the workspace's center has reached a daemon it keeps the distributed center, which starts a
// new daemon when the old one has gone and does not tell it of the observers: no later test of the
// process could post without a daemon again.
TEST(WorkspaceCenterInAFreshProcess, WithADaemonNotificationsGoThroughItBothWays) {
  if (!testing_support::inAFreshProcess()) return;
  testing_support::Daemons daemons{testing_support::Daemon::NotificationCenter};
  objc::AutoreleasePool pool;
  const ObservedWorkspaceCenter observed;
  id center = observed.center;
  // What another application's workspace center sends.
  id distributed = objc::send<id, "defaultCenter">(objc::cls<"NSDistributedNotificationCenter">());
  objc::send<void, "postNotificationName:object:">(distributed, objc::string("GullrakeOtherApplication"),
                                                   objc::string("GSWorkspaceNotification"));
  EXPECT_TRUE(runUntilReceived("GullrakeOtherApplication"));
  post(center, "GullrakeDistributedNotification");
  EXPECT_TRUE(runUntilReceived("GullrakeDistributedNotification"));
  EXPECT_EQ(testing_support::Sandbox::current().processes("gdnc").size(), 1U);
}

// The daemon goes while the center is connected, and one that cannot be reached takes its name.
TEST(WorkspaceCenterInAFreshProcess, PostsStayInTheApplicationOnceTheDaemonCannotBeReached) {
  if (!testing_support::inAFreshProcess()) return;
  std::optional<testing_support::Daemons> daemons(std::in_place, {testing_support::Daemon::NotificationCenter});
  objc::AutoreleasePool pool;
  const ObservedWorkspaceCenter observed;
  post(observed.center, "GullrakeDistributedNotification");
  ASSERT_TRUE(runUntilReceived("GullrakeDistributedNotification"));
  daemons.reset();
  const UnreachableDaemon daemon("drop");
  const LoggedLines log;
  received.clear();
  post(observed.center, "GullrakeLocalNotification");
  EXPECT_EQ(received, std::vector<std::string>{"GullrakeLocalNotification"});
  EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr(
                             "Workspace notifications stay in this application: the notification daemon (gdnc) cannot "
                             "be reached")));
}

}  // namespace
