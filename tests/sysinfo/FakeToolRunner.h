// A tool runner for tests: canned output per command line, and a record of every run. A command
// line is the tool's file name followed by its arguments, joined by blanks.
#pragma once

#include "sysinfo/ToolRunner.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace testing_support {

class FakeToolRunner : public sysinfo::ToolRunner {
 public:
  bool installed = true;
  std::map<std::string, std::string> answers;
  std::vector<std::string> runs;
  // Called with each command line before it is answered.
  std::function<void(const std::string&)> onRun;

  bool IsInstalled(const std::string&) override { return installed; }

  std::string Run(const std::vector<std::string>& arguments) override {
    std::string line = std::filesystem::path(arguments.at(0)).filename().string();
    for (std::size_t i = 1; i < arguments.size(); ++i) line += " " + arguments[i];
    runs.push_back(line);
    if (onRun) onRun(line);
    auto answer = answers.find(line);
    return answer == answers.end() ? std::string() : answer->second;
  }

  // How many runs had exactly this command line.
  int count(const std::string& line) const {
    int n = 0;
    for (const auto& run : runs) n += run == line;
    return n;
  }
};

}  // namespace testing_support
