#include "platform/framework/bus/SessionBus.h"

#include "platform/framework/bus/BusWriter.h"
#include "platform/framework/loop/RunLoop.h"
#include "platform/framework/loop/RunLoopTimer.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Daemons.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/ServeUntil.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using testing_support::serveUntil;
using Kind = SessionBus::Problem::Kind;

constexpr int kTimeout = 2000;
constexpr const char* kInterface = "test.SessionBus";
constexpr const char* kPath = "/test/Echo";

// Only the address the environment names is followed, never one that would start a bus.
TEST(SessionBus, OpensNoBusButTheNamedOneAndSaysWhy) {
  testing_support::ScratchFolder folder;
  const std::string nobody = "unix:path=" + (folder / "nobody").string();
  struct Case {
    std::optional<std::string> address;
    Kind kind;
  };
  for (const Case& c : std::vector<Case>{{std::nullopt, Kind::NoBus},
                                         {"", Kind::NoBus},
                                         {"autolaunch:", Kind::WouldLaunch},
                                         {"unix:path=/nowhere;autolaunch:", Kind::WouldLaunch},
                                         {nobody, Kind::NoAnswer}}) {
    SCOPED_TRACE(c.address.value_or("(unset)"));
    testing_support::ScopedVariable address("DBUS_SESSION_BUS_ADDRESS", c.address);
    SessionBus::Problem problem;
    problem.kind = Kind::NoAnswer;
    EXPECT_EQ(SessionBus::open(kTimeout, &problem), nullptr);
    EXPECT_EQ(problem.kind, c.kind);
    EXPECT_EQ(problem.error.empty(), c.kind != Kind::NoAnswer) << problem.error;
  }
}

class SessionBusPair : public ::testing::Test {
 protected:
  void SetUp() override {
    server = SessionBus::open(kTimeout);
    client = SessionBus::open(kTimeout);
    ASSERT_NE(server, nullptr);
    ASSERT_NE(client, nullptr);
    // Echo answers its string argument; any other method is unknown.
    server->exportObject(kPath, [](DBusMessage* call) -> DBusMessage* {
      const char* text = nullptr;
      if (!dbus_message_is_method_call(call, kInterface, "Echo") ||
          !dbus_message_get_args(call, nullptr, DBUS_TYPE_STRING, &text, DBUS_TYPE_INVALID))
        return nullptr;
      DBusMessage* reply = dbus_message_new_method_return(call);
      BusWriter(reply).string(text);
      return reply;
    });
  }

  DBusMessage* echoCall(const char* method, const std::string& text) const {
    DBusMessage* call = dbus_message_new_method_call(server->uniqueName().c_str(), kPath, kInterface, method);
    BusWriter(call).string(text);
    return call;
  }

  // The first string of the reply to `method` with `text`, or the error's name, read from the run loop.
  std::string answerTo(const char* method, const std::string& text) {
    std::optional<std::string> answer;
    EXPECT_TRUE(client->callLater(echoCall(method, text), [&](DBusMessage* reply) {
      const char* value = nullptr;
      if (reply == nullptr) answer = "no reply";
      else if (dbus_message_get_type(reply) == DBUS_MESSAGE_TYPE_ERROR) answer = dbus_message_get_error_name(reply);
      else if (dbus_message_get_args(reply, nullptr, DBUS_TYPE_STRING, &value, DBUS_TYPE_INVALID)) answer = value;
      else answer = "no text";
    }));
    EXPECT_TRUE(serveUntil([&] { return answer.has_value(); }));
    return answer.value_or("");
  }

  void signal(const char* member) const { client->send(dbus_message_new_signal(kPath, kInterface, member)); }

  testing_support::Daemons bus{testing_support::Daemon::SessionBus};
  std::unique_ptr<SessionBus> server;
  std::unique_ptr<SessionBus> client;
};

// A call answered later reaches its handler from the run loop, with the exported object's reply or
// the error for a method it does not know; a name taken is seen owned by another connection.
TEST_F(SessionBusPair, ExportedObjectsAnswerCallsMadeForLater) {
  EXPECT_EQ(answerTo("Echo", "twice"), "twice");
  EXPECT_EQ(answerTo("Echo", "not UTF-8 \xff"), "");
  EXPECT_EQ(answerTo("Shout", "twice"), DBUS_ERROR_UNKNOWN_METHOD);
  EXPECT_FALSE(client->hasOwner("test.SessionBus.Server"));
  EXPECT_TRUE(server->requestName("test.SessionBus.Server"));
  EXPECT_TRUE(client->hasOwner("test.SessionBus.Server"));
}

// Signals matched reach every handler, and the hook of a pass that handled one runs once they are
// handled; a connection closed from that hook reads nothing more.
TEST_F(SessionBusPair, SignalsReachTheHandlersBeforeTheHookThatMayCloseTheConnection) {
  std::vector<std::string> seen;
  const std::string rule = std::string("type='signal',interface='").append(kInterface).append("'");
  ASSERT_TRUE(server->watchSignals(rule, [&](DBusMessage* message) {
    if (dbus_message_has_interface(message, kInterface)) seen.push_back(dbus_message_get_member(message));
  }));
  server->whenServed([&] {
    if (seen.empty()) return;
    seen.push_back("served");
    if (seen.front() == "Last") server->close();
  });
  signal("First");
  ASSERT_TRUE(serveUntil([&] { return !seen.empty() && seen.back() == "served"; }));
  EXPECT_EQ(seen, (std::vector<std::string>{"First", "served"}));
  // A pass that finds nothing new (a timer's after the watcher's in one wait) runs no hook.
  server->serve();
  EXPECT_EQ(seen, (std::vector<std::string>{"First", "served"}));

  seen.clear();
  const std::string name = server->uniqueName();
  signal("Last");
  ASSERT_TRUE(serveUntil([&] { return !seen.empty() && seen.back() == "served"; }));
  EXPECT_EQ(seen, (std::vector<std::string>{"Last", "served"}));
  EXPECT_TRUE(serveUntil([&] { return !client->hasOwner(name); })) << "the closed connection's name stays";
}

// A bus that goes (the session ends): the connection says so, and the run loop waits again instead
// of finding the connection's closed descriptor ready on every pass.
TEST(SessionBus, ABusThatGoesLeavesTheRunLoopWaiting) {
  testing_support::ChildProcess daemon({"dbus-daemon", "--session", "--nofork", "--print-address=1"});
  const testing_support::ScopedVariable address("DBUS_SESSION_BUS_ADDRESS", daemon.readLine(30));
  const std::unique_ptr<SessionBus> bus = SessionBus::open(kTimeout);
  ASSERT_NE(bus, nullptr);
  daemon.stop();
  ASSERT_TRUE(serveUntil([&] { return !bus->connected(); })) << "the connection did not see the bus go";
  // Until the timer fires, the loop has nothing to do: a pass or two of half a second (a timer does
  // not end a pass), not one per look at the descriptor.
  bool fired = false;
  RunLoopTimer timer([&] { fired = true; });
  timer.schedule(0.3, false);
  int passes = 0;
  for (; !fired && passes < 1000; ++passes) {
    id until = objc::send<id, "dateWithTimeIntervalSinceNow:">(objc::cls<"NSDate">(), 0.5);
    objc::send<BOOL, "runMode:beforeDate:">(runloop::current(), runloop::defaultMode(), until);
  }
  EXPECT_LT(passes, 20);
}

}  // namespace
