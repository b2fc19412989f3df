// A desktop notification server for one test on the test's private session bus (see
// notification_server.py), with the calls it received and the signals it can send.
#pragma once

#include "tests/support/ChildProcess.h"

#include <memory>
#include <string>
#include <vector>

class JSONItem;

namespace testing_support {

class NotificationServer {
 public:
  // Capabilities as the server lists them, "body-markup" among them for a server that reads markup.
  explicit NotificationServer(const std::vector<std::string>& capabilities = {"body", "actions"});

  // The next call the server received ({"call": "Notify", "summary": ..., ...}); throws after a few seconds.
  std::shared_ptr<JSONItem> nextCall();
  // The action keys and captions of a Notify call, in order.
  static std::vector<std::string> actionsOf(const JSONItem& call);
  // Emits ActionInvoked, NotificationClosed, or ActionInvoked from another bus client.
  void invoke(unsigned id, const std::string& action);
  void close(unsigned id, unsigned reason);
  void invokeAsStranger(unsigned id, const std::string& action);

 private:
  void command(const std::string& line);

  ChildProcess process_;
};

}  // namespace testing_support
