// Runs the external tools that the system profile reads. The program's runner starts them with
// argument vectors and a time-out; tests install a fake that answers canned output.
#pragma once

#include <string>
#include <vector>

namespace sysinfo {

class ToolRunner {
 public:
  virtual ~ToolRunner() = default;
  // Whether the program at the absolute path `tool` is there to be run.
  virtual bool IsInstalled(const std::string& tool) = 0;
  // What the program arguments[0] wrote; "" when it could not be started or outlived its time-out.
  virtual std::string Run(const std::vector<std::string>& arguments) = 0;
};

}  // namespace sysinfo
