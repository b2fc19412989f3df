// A helper process of a test: started with an argument vector, ended by pid; killed too when the test
// watchdog ends the test process.
#pragma once

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace testing_support {

class ChildProcess {
 public:
  // Starts `arguments` (the first is looked up on PATH); its standard output comes back through readLine.
  explicit ChildProcess(const std::vector<std::string>& arguments);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // One line of the child's standard output, without its line end; throws after `seconds` or at its end.
  std::string readLine(int seconds = 10);
  // Writes `line` and a line end to the child's standard input.
  void writeLine(const std::string& line);
  pid_t pid() const { return pid_; }
  // What the running child's threads are doing (a debugger's backtraces), for a test to tell why
  // the child did not do what it waited for; "" once the child has ended.
  std::string stacks() const;
  // The backtraces of every child still running, for the test watchdog.
  static std::string runningStacks();
  // Leaves the child out of those the test watchdog kills: one that ends with this process by itself
  // (started under `setpriv --pdeathsig`) and that the process needs until its end (its display).
  void keepToTheEnd();
  // The exit status once the child has ended by itself; nothing after `seconds` (it still runs).
  std::optional<int> waitForExit(double seconds);
  // SIGTERM, then SIGKILL if it has not gone after 30 seconds; answers the exit status.
  int stop();

 private:
  void reaped();

  std::string command_;
  pid_t pid_ = -1;
  int output_ = -1;
  int input_ = -1;
  std::string buffered_;
};

}  // namespace testing_support
