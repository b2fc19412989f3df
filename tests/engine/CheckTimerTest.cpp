#include "tests/support/ChildProcess.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// Sets an environment variable for the helpers started while it lives.
class Variable {
 public:
  Variable(const char* name, const std::string& value) : name_(name) {
    if (const char* before = std::getenv(name)) before_ = before;
    setenv(name, value.c_str(), 1);
  }
  ~Variable() {
    if (before_.empty()) unsetenv(name_);
    else setenv(name_, before_.c_str(), 1);
  }
  Variable(const Variable&) = delete;
  Variable& operator=(const Variable&) = delete;

 private:
  const char* name_;
  std::string before_;
};

// A clock set back an hour while a check timer waits: it fires after its period all the same.
TEST(CheckTimer, SettingTheClockBackDoesNotHoldItBack) {
  const auto shift = testing_support::Sandbox::current().root() / "clock-shift";
  std::ofstream(shift) << 0;
  const char* asan = std::getenv("ASAN_OPTIONS");
  Variable shifted("GULLRAKE_CLOCK_SHIFT", shift.string());
  // The preloaded library comes before the sanitizer's runtime.
  Variable order("ASAN_OPTIONS", std::string(asan ? asan : "") + ":verify_asan_link_order=0");
  Variable preload("LD_PRELOAD", CLOCK_SHIFT_LIBRARY);
  testing_support::ChildProcess helper({CHECK_TIMER_HELPER});
  ASSERT_EQ(helper.readLine(30), "armed");
  std::ofstream(shift) << -3600;
  EXPECT_EQ(helper.readLine(30), "fired");
  EXPECT_EQ(helper.waitForExit(30), std::optional<int>(0));
}

}  // namespace
