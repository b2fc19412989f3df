// The program's tool runner: each run is a synchronous Shell with an argument vector that is killed
// after its time-out. It waits without running the event loop, so nothing re-enters meanwhile.
#pragma once

#include "sysinfo/ToolRunner.h"

namespace sysinfo {

class ShellToolRunner : public ToolRunner {
 public:
  static constexpr int kTimeOutMilliseconds = 15000;

  explicit ShellToolRunner(int timeOutMilliseconds = kTimeOutMilliseconds) : timeOut_(timeOutMilliseconds) {}

  bool IsInstalled(const std::string& tool) override;
  std::string Run(const std::vector<std::string>& arguments) override;

 private:
  int timeOut_;
};

}  // namespace sysinfo
