#include "tests/support/ChildProcess.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// A clock set back an hour while a check timer waits: it fires after its period all the same.
TEST(CheckTimer, SettingTheClockBackDoesNotHoldItBack) {
  const testing_support::ScratchFolder folder("clock");
  const auto shift = folder.path() / "clock-shift";
  std::ofstream(shift) << 0;
  const char* asan = std::getenv("ASAN_OPTIONS");
  testing_support::ScopedVariable shifted("GULLRAKE_CLOCK_SHIFT", shift.string());
  // The preloaded library comes before the sanitizer's runtime.
  testing_support::ScopedVariable order("ASAN_OPTIONS", std::string(asan ? asan : "") + ":verify_asan_link_order=0");
  testing_support::ScopedVariable preload("LD_PRELOAD", CLOCK_SHIFT_LIBRARY);
  testing_support::ChildProcess helper({CHECK_TIMER_HELPER});
  ASSERT_EQ(helper.readLine(30), "armed");
  std::ofstream(shift) << -3600;
  EXPECT_EQ(helper.readLine(30), "fired");
  EXPECT_EQ(helper.waitForExit(30), std::optional<int>(0));
}

}  // namespace
