/*
 * Drives a Python notification server in a child process by lines of text: commands go to its
 * input, and its output carries both the calls it received, as JSON, and its answers to commands.
 * The constructor waits for the word ready, so a test can begin once it returns.
 */
#include "tests/support/NotificationServer.h"

#include "platform/framework/xml/JSONItem.h"

#include <cstdlib>
#include <stdexcept>

namespace testing_support {

namespace {

std::string scriptPath() {
  const char* source = std::getenv("GULLRAKE_SOURCE_DIR");
  return std::string(source ? source : ".") + "/tests/support/notification_server.py";
}

// The words body and actions become body,actions; no words give an empty argument.
std::string joined(const std::vector<std::string>& words) {
  std::string text;
  for (const auto& word : words) text += (text.empty() ? "" : ",") + word;
  return text;
}

}  // namespace

// Debian's interpreter itself, which has the D-Bus and GLib modules.
NotificationServer::NotificationServer(const std::vector<std::string>& capabilities)
    : process_({"/usr/bin/python3", scriptPath(), joined(capabilities)}) {
  if (process_.readLine(30) != "ready") throw std::runtime_error("the notification server did not start");
}

std::shared_ptr<JSONItem> NotificationServer::nextCall() { return std::make_shared<JSONItem>(process_.readLine(5)); }

std::vector<std::string> NotificationServer::actionsOf(const JSONItem& call) {
  std::vector<std::string> actions;
  auto list = call.Child("actions");
  for (int i = 0; i < list->Count(); ++i) actions.push_back(list->ValueAt(i).StringValue());
  return actions;
}

void NotificationServer::invoke(unsigned id, const std::string& action) {
  command("invoke " + std::to_string(id) + " " + action);
}

void NotificationServer::close(unsigned id, unsigned reason) {
  command("close " + std::to_string(id) + " " + std::to_string(reason));
}

void NotificationServer::invokeAsStranger(unsigned id, const std::string& action) {
  command("stranger " + std::to_string(id) + " " + action);
}

// The next line must be the answer, so calls already reported have to be taken with nextCall()
// first: one still waiting would be read in place of done and throw.
void NotificationServer::command(const std::string& line) {
  process_.writeLine(line);
  if (process_.readLine(5) != "done") throw std::runtime_error("the notification server did not obey " + line);
}

}  // namespace testing_support
