#include "tests/platform/framework/MovedKeys.h"

#include "tests/platform/framework/ServerClick.h"
#include "tests/support/ChildProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <vector>

namespace gui_testing {

namespace {

// Runs xkbcomp with `arguments`; whether it succeeded.
bool xkbcomp(const std::vector<std::string>& arguments) {
  std::vector<std::string> command{"xkbcomp", "-w", "0"};
  command.insert(command.end(), arguments.begin(), arguments.end());
  testing_support::ChildProcess tool(command);
  return tool.waitForExit(30) == std::optional<int>(0);
}

// The keymap's text with the keycodes of the pairs exchanged in its keycodes section.
std::string swapped(const std::string& keymap) {
  const std::map<std::string, std::string> pairs = {{"LCTL", "CAPS"}, {"CAPS", "LCTL"}, {"LFSH", "LSGT"},
                                                    {"LSGT", "LFSH"}, {"AD01", "AD02"}, {"AD02", "AD01"},
                                                    {"AC04", "AC05"}, {"AC05", "AC04"}};
  const std::regex line(R"((<(\w+)>\s*=\s*)(\d+);)");
  std::map<std::string, std::string> codes;
  for (std::sregex_iterator it(keymap.begin(), keymap.end(), line), end; it != end; ++it)
    codes.emplace((*it)[2], (*it)[3]);
  std::string result;
  auto tail = keymap.cbegin();
  for (std::sregex_iterator it(keymap.begin(), keymap.end(), line), end; it != end; ++it) {
    result.append(tail, (*it)[0].first);
    const auto other = pairs.find((*it)[2]);
    result += (*it)[1].str() + (other != pairs.end() ? codes.at(other->second) : (*it)[3].str()) + ";";
    tail = (*it)[0].second;
  }
  result.append(tail, keymap.cend());
  return result;
}

}  // namespace

MovedKeys::MovedKeys() {
  const std::string display = std::getenv("DISPLAY");
  if (!xkbcomp({"-xkb", display, original_.string()})) {
    ADD_FAILURE() << "xkbcomp could not read the server's keymap";
    return;
  }
  std::ifstream in(original_);
  std::stringstream text;
  text << in.rdbuf();
  std::ofstream(moved_) << swapped(text.str());
  loaded_ = xkbcomp({moved_.string(), display});
  EXPECT_TRUE(loaded_) << "xkbcomp could not load the keymap";
  serverKeymapChanged();
}

MovedKeys::~MovedKeys() {
  if (!loaded_) return;
  EXPECT_TRUE(xkbcomp({original_.string(), std::getenv("DISPLAY")})) << "the first keymap did not come back";
  serverKeymapChanged();
}

}  // namespace gui_testing
