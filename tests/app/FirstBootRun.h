// The real program as it starts for the first time, with an empty feed list: its preferences window
// opens. It talks to a session bus and a notification server of the test's own; the feed list it
// stores is read back as a new process reads it.
#pragma once

#include "tests/app/ProgramRuns.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Daemons.h"
#include "tests/support/HttpServer.h"
#include "tests/support/NotificationServer.h"

#include <memory>
#include <string>
#include <vector>

namespace app_testing {

// The addresses in the program's stored feed list, sorted, as a new process reads them; one
// placeholder in angle brackets when there is no list.
std::vector<std::string> storedFeeds();

class FirstBootRun {
 public:
  FirstBootRun() = default;
  FirstBootRun(const FirstBootRun&) = delete;
  FirstBootRun& operator=(const FirstBootRun&) = delete;

  // Starts the program; whether it said it started.
  bool start();
  // Starts the program again: the running one brings its preferences window forward.
  void startAgain();
  // Expects the program to quit in order now that it was asked to (`how`), with the address
  // `stored` in its feed list.
  void expectQuitStoring(const std::string& how, const std::string& stored);

 private:
  const ProgramRuns runs_;
  testing_support::HttpServer server_{R"({"/online": {"body": "<html>online</html>"}})"};
  testing_support::Daemons bus_{testing_support::Daemon::SessionBus};
  testing_support::NotificationServer notifications_;
  std::unique_ptr<testing_support::ChildProcess> program_;
};

}  // namespace app_testing
