/*
 * Starts Xvfb, reads the display number it prints, exports ":N" as DISPLAY and only then starts
 * openbox, which needs that variable; the member order keeps this sequence.
 */
#include "tests/app/OwnXServer.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <string>
#include <thread>

namespace app_testing {

OwnXServer::OwnXServer()
    : server_({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"}),
      name_(":" + server_.readLine(30)),
      variable_("DISPLAY", name_),
      manager_({"openbox", "--sm-disable", "--startup", "echo managed"}) {
  while (manager_.readLine(60) != "managed") {
  }
}

OwnXServer::~OwnXServer() { end(); }

void OwnXServer::end() {
  // A process halted by SIGSTOP handles no SIGTERM until continued, and a pid of 0 or below would
  // address a process group.
  if (server_.pid() > 0) ::kill(server_.pid(), SIGCONT);
  server_.stop();
}

void OwnXServer::kill(pid_t pid) {
  ::kill(pid, SIGKILL);
  // Gone, its descriptors closed, once it is a zombie waiting for its parent (or reaped).
  const auto state = [pid] {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string field;
    // The third field is the state letter.
    for (int i = 0; i < 3 && stat >> field; ++i) {
    }
    return stat ? field : std::string("Z");
  };
  while (state() != "Z") std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

}  // namespace app_testing
