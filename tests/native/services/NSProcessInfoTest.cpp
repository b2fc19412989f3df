/*
 * Facts about the running process are read through the shared wrapper and compared with what the
 * system reports: process id, clocks, counts and names. Other tests cover a wrapper of nil, which
 * answers with zeros, empty strings and null pointers, and the byte layout of the version struct.
 * The shared object is process-wide state, so a name set in one test can be seen by later ones.
 */
#include "native/services/NSProcessInfo.h"

#include "native/core/WrapperFactory.h"
#include "native/foundation/NSArray.h"
#include "native/foundation/NSDictionary.h"
#include "native/services/URLProcessWrappers.h"
#include "platform/objc/AutoreleasePool.h"

#include <gtest/gtest.h>

#include <time.h>
#include <unistd.h>

namespace {

using Cocoa::NSProcessInfo;

TEST(NSProcessInfo, TheSharedObjectDescribesThisProcess) {
  objc::AutoreleasePool pool;
  auto info = NSProcessInfo::ProcessInfo();
  ASSERT_NE(info, nullptr);
  // Comparing shared pointers compares addresses, so repeated calls must return the same wrapper,
  // not just equal ones.
  EXPECT_EQ(NSProcessInfo::ProcessInfo(), info);
  EXPECT_EQ(info->ProcessIdentifier(), getpid());
  EXPECT_GE(info->ProcessorCount(), 1u);
  EXPECT_GE(info->ActiveProcessorCount(), 1u);
  EXPECT_GT(info->PhysicalMemory(), 0u);
  EXPECT_FALSE(info->HostName().empty());
  EXPECT_FALSE(info->OperatingSystemName().empty());
  EXPECT_FALSE(info->OperatingSystemVersionString().empty());
  // Two calls in a row must differ, so the string cannot be cached on the shared wrapper.
  EXPECT_NE(info->GloballyUniqueString(), info->GloballyUniqueString());
  ASSERT_NE(info->Arguments(), nullptr);
  EXPECT_GE(info->Arguments()->Count(), 1u);
  ASSERT_NE(info->Environment(), nullptr);
}

// Joins whole seconds and nanoseconds into one number: 5 s and 250000000 ns give 5.25.
double secondsOn(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Whether or not the time asleep counts, the uptime lies between the two clocks since boot.
TEST(NSProcessInfo, TheUptimeIsInSecondsSinceBoot) {
  objc::AutoreleasePool pool;
  // The order of the three readings matters: the lower bound is taken before the uptime and the
  // upper bound after it, so time passing between the calls cannot break either check. On Linux
  // the monotonic clock leaves out time asleep and the boot-time clock includes it. The one-second
  // margins absorb rounding.
  const double awake = secondsOn(CLOCK_MONOTONIC);
  const double uptime = NSProcessInfo::ProcessInfo()->SystemUptime();
  const double sinceBoot = secondsOn(CLOCK_BOOTTIME);
  EXPECT_GE(uptime, awake - 1.0);
  EXPECT_LE(uptime, sinceBoot + 1.0);
}

TEST(NSProcessInfo, AutomaticTerminationIsAbsentAndAnswersNeutrally) {
  objc::AutoreleasePool pool;
  auto info = NSProcessInfo::ProcessInfo();
  EXPECT_NO_THROW(info->DisableAutomaticTermination("busy"));
  EXPECT_NO_THROW(info->EnableAutomaticTermination("idle"));
  EXPECT_NO_THROW(info->AutomaticTerminationSupportEnabled(true));
  // The getter still answers false after the setter was given true just above, so the setting is
  // accepted but has no effect on the answer.
  EXPECT_FALSE(info->AutomaticTerminationSupportEnabled());
  EXPECT_NO_THROW(info->DisableSuddenTermination());
  EXPECT_NO_THROW(info->EnableSuddenTermination());
}

TEST(NSProcessInfo, TheProcessNameCanBeChanged) {
  objc::AutoreleasePool pool;
  auto info = NSProcessInfo::ProcessInfo();
  info->ProcessName("Renamed");
  EXPECT_EQ(info->ProcessName(), "Renamed");
}

TEST(NSProcessInfo, AWrapperOfNilAnswersNothing) {
  objc::AutoreleasePool pool;
  NSProcessInfo none(nullptr, false);
  NSProcessInfo::OSVersion version = none.OperatingSystemVersion();
  EXPECT_EQ(version.MajorVersion, 0);
  EXPECT_EQ(version.MinorVersion, 0);
  EXPECT_EQ(version.PatchVersion, 0);
  EXPECT_EQ(none.Arguments(), nullptr);
  EXPECT_EQ(none.Environment(), nullptr);
  EXPECT_EQ(none.ProcessName(), "");
  EXPECT_EQ(none.ProcessIdentifier(), 0);
}

TEST(NSProcessInfo, VersionBytesInBothOrders) {
  NSProcessInfo::OSVersion version{10, 13, 6};
  // The explicit length of 24 is needed because the text holds zero bytes, and a plain C string
  // would end at the first. Three eight-byte integers follow one another: 10 is 0a, 13 is 0d and 6
  // is 06, first byte lowest here and last byte lowest in the other string.
  const std::string little("\x0a\0\0\0\0\0\0\0\x0d\0\0\0\0\0\0\0\x06\0\0\0\0\0\0\0", 24);
  const std::string big("\0\0\0\0\0\0\0\x0a\0\0\0\0\0\0\0\x0d\0\0\0\0\0\0\0\x06", 24);
  EXPECT_EQ(version.StringValue(true), little);
  EXPECT_EQ(version.StringValue(false), big);
  // Producing the big-endian bytes must not leave the struct's own fields swapped.
  EXPECT_EQ(version.MajorVersion, 10);

  NSProcessInfo::OSVersion one{1, 0, 0};
  one.EndianSwap();
  // Reversing eight bytes moves the lowest to the top, so 1 becomes 1 shifted left by 56. Swapping
  // again restores it.
  EXPECT_EQ(one.MajorVersion, std::int64_t{1} << 56);
  one.EndianSwap();
  EXPECT_EQ(one.MajorVersion, 1);
}

TEST(NSProcessInfo, TheFactoryWrapsTheNativeObject) {
  objc::AutoreleasePool pool;
  Cocoa::RegisterURLProcessWrappers();
  auto wrapper = std::dynamic_pointer_cast<NSProcessInfo>(
      Cocoa::NSObjectFromNSPtr(NSProcessInfo::ProcessInfo()->Id(), false, true));
  ASSERT_NE(wrapper, nullptr);
  EXPECT_EQ(wrapper->ProcessIdentifier(), getpid());
}

}  // namespace
