/*
 * Checks the system version that the program is told, the release gates derived from it, the
 * reading of version texts and the assertion that raises outside a version range. Versions are
 * compared as single integers, major * 10000 + minor * 100 + patch, so 10.9.5 is 100905. The gates
 * alone do not decide whether a newer method may be sent: the receiver has to answer its selector
 * as well.
 */
#include "native/core/SystemVersion.h"

#include "native/core/BadSystemException.h"
#include "platform/carbon/SystemDescription.h"
#include "platform/objc/Message.h"

#include <gtest/gtest.h>

namespace {

TEST(SystemVersion, IsTheCompatibilityVersionWhileTheTextDescribesLinux) {
  EXPECT_EQ(Carbon::SystemVersionAsInt(), 100905);
  // Asked a second time because a repeated call has to give the same number.
  EXPECT_EQ(Carbon::SystemVersionAsInt(), 100905);
  EXPECT_EQ(Carbon::SystemVersionAsString(), Carbon::SystemDescription());
}

TEST(SystemVersion, ReleaseGatesOpenUpToTheCompatibilityVersion) {
  struct Case {
    const char* release;
    bool (*test)();
    bool open;
  };
  // The version 100905 lies between Mavericks (10.9) and Yosemite (10.10), so the gates close from
  // Yosemite on.
  const Case cases[] = {
      {"Panther", Carbon::IsPanther, true},          {"Tiger", Carbon::IsTiger, true},
      {"Leopard", Carbon::IsLeopard, true},          {"SnowLeopard", Carbon::IsSnowLeopard, true},
      {"Lion", Carbon::IsLion, true},                {"MountainLion", Carbon::IsMountainLion, true},
      {"Mavericks", Carbon::IsMavericks, true},      {"Yosemite", Carbon::IsYosemite, false},
      {"ElCapitan", Carbon::IsElCapitan, false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.test(), c.open) << c.release;
}

TEST(SystemVersion, AnOpenGateStillNeedsASelectorThePlatformAnswers) {
  struct Case {
    const char* receiverClass;
    const char* selector;
    bool gate;
    bool send;
  };
  ::id processInfo = objc::send<::id, "processInfo">(objc::cls<"NSProcessInfo">());
  const Case cases[] = {
      {"NSProcessInfo", "operatingSystemVersionString", Carbon::IsSnowLeopard(), true},
      {"NSProcessInfo", "operatingSystemVersion", Carbon::IsMavericks(), false},  // 10.10 API missing here
      {"NSProcessInfo", "isOperatingSystemAtLeastVersion:", Carbon::IsLion(), false},
      {"NSProcessInfo", "processName", Carbon::IsYosemite(), false},               // gate closed
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.gate && objc::responds(processInfo, objc::selector(c.selector)), c.send) << c.selector;
}

TEST(SystemVersion, VersionTextsBecomeIntegers) {
  struct Case {
    const char* text;
    std::int64_t version;
  };
  // Missing parts count as 0 and a fourth part is ignored. A part gives its leading digits, so
  // "2b" is 2 and 11.2b.1 becomes 110000 + 200 + 1 = 110201; one without leading digits, such as
  // "x" or "nan", is 0. Neither an exponent nor a hexadecimal prefix yields a large number:
  // "1e300.1" and "0x10.1" both give 100.
  const Case cases[] = {
      {"10.6.8", 100608}, {"10.9.5", 100905}, {"10.11", 101100}, {"10", 100000}, {"", 0},
      {"10.6.8.1", 100608}, {"10.x.3", 100003}, {"11.2b.1", 110201}, {"abc", 0},
      {"nan.inf.1", 1}, {"1e300.1", 100}, {"0x10.1", 100}, {" 10.2", 100200},
  };
  for (const Case& c : cases) EXPECT_EQ(Carbon::VersionAsInteger(c.text), c.version) << c.text;
}

TEST(AssertOSVersion, RaisesOutsideTheBoundsOnly) {
  const std::string defaultText =
      "The application has called a 'durirezu' method which is not compatible with your OS version.";
  struct Case {
    std::int64_t minimum, maximum;
    const char* message;
    const char* raised;  // nullptr: passes
  };
  // Both bounds are inclusive, and a bound of 0 or less is not checked. An empty message selects
  // the default text.
  const Case cases[] = {
      {100600, 0, "", nullptr},         {100905, 100905, "", nullptr},     {0, 0, "", nullptr},
      {-1, -5, "", nullptr},            {101000, 0, "", defaultText.c_str()}, {0, 100900, "", defaultText.c_str()},
      {101000, 0, "too old", "too old"},
  };
  for (const Case& c : cases) {
    try {
      AssertionModule::AssertOSVersion(c.minimum, c.maximum, c.message);
      EXPECT_EQ(c.raised, nullptr) << c.minimum << ".." << c.maximum;
    } catch (const BadSystemException& e) {
      // Stops a row that should have passed before its null text is compared with the message.
      ASSERT_NE(c.raised, nullptr) << c.minimum << ".." << c.maximum;
      EXPECT_EQ(e.Message(), c.raised);
      EXPECT_EQ(e.ErrorNumber(), 0);
    }
  }
}

}  // namespace
