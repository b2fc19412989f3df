// The log lines written since the object was made, so that a test reads its own lines and not those
// an earlier test of the process left among the kept ones. It logs a marker line of its own; once
// the marker has left the kept lines, every kept line is newer.
#pragma once

#include "common/Helpers.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace common_test {

class LoggedSince {
 public:
  LoggedSince() : marker_("test log mark " + std::to_string(++made())) { Helpers::Log(marker_, Helpers::kDebug); }

  std::vector<std::string> lines() const {
    const auto& kept = Helpers::LogMessages();
    auto mark = std::find_if(kept.rbegin(), kept.rend(), [&](const std::string& line) { return line.ends_with(marker_); });
    return {mark.base(), kept.end()};
  }
  // Whether one of those lines holds `part`.
  bool holds(const std::string& part) const { return count(part) > 0; }
  // How many of those lines hold `part`.
  long count(const std::string& part) const {
    return std::ranges::count_if(lines(), [&](const std::string& line) { return line.find(part) != std::string::npos; });
  }

 private:
  static int& made() {
    static int made = 0;
    return made;
  }

  std::string marker_;
};

}  // namespace common_test
