// A suite declared with its own display really runs each test process on an X server of its own.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// The value `name` had when the process started, before the test main changed anything.
std::string startingValue(const std::string& name) {
  std::ifstream file("/proc/self/environ", std::ios::binary);
  const std::string key = name + "=";
  for (std::string entry; std::getline(file, entry, '\0');)
    if (entry.compare(0, key.size(), key) == 0) return entry.substr(key.size());
  return {};
}

TEST(OwnDisplay, TheProcessTalksToAServerOtherThanTheSharedOne) {
  const char* display = std::getenv("DISPLAY");
  ASSERT_NE(display, nullptr);
  EXPECT_NE(display, startingValue("DISPLAY"));
  Display* connection = XOpenDisplay(nullptr);
  ASSERT_NE(connection, nullptr) << display;
  XCloseDisplay(connection);
}

}  // namespace
