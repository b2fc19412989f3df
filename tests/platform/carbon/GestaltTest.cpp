/*
 * Checks that Gestalt reports the compatibility version 10.9.5 in three parts, while
 * SystemDescription names the kernel and libraries that are really running.
 */
#include "platform/carbon/Gestalt.h"
#include "platform/carbon/SystemDescription.h"

#include <gtest/gtest.h>

namespace {

TEST(Gestalt, AnswersTheCompatibilityVersionAndRefusesOtherSelectors) {
  struct Case {
    std::uint32_t selector;
    std::int16_t result;
    std::int32_t response;
  };
  const Case cases[] = {
      {Carbon::gestaltSystemVersionMajor, Carbon::noErr, 10},
      {Carbon::gestaltSystemVersionMinor, Carbon::noErr, 9},
      {Carbon::gestaltSystemVersionBugFix, Carbon::noErr, 5},
      {0x73797376 /* 'sysv' */, Carbon::gestaltUndefSelectorErr, -7},
      {0, Carbon::gestaltUndefSelectorErr, -7},
  };
  for (const Case& c : cases) {
    // Starts at -7 so that a write by a refused selector would show: the last two cases expect -7
    // to be still there.
    std::int32_t response = -7;
    EXPECT_EQ(Carbon::Gestalt(c.selector, &response), c.result) << c.selector;
    EXPECT_EQ(response, c.response) << c.selector;
  }
  // The response pointer may be null; the selector is still recognised.
  EXPECT_EQ(Carbon::Gestalt(Carbon::gestaltSystemVersionMajor, nullptr), Carbon::noErr);
}

TEST(SystemDescription, NamesTheRealKernelAndGNUstepNotTheCompatibilityVersion) {
  const std::string text = Carbon::SystemDescription();
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(text.rfind("Linux ", 0), 0u) << text;
  EXPECT_NE(text.find("GNUstep base 1."), std::string::npos) << text;
  EXPECT_NE(text.find(", gui 0."), std::string::npos) << text;
  EXPECT_EQ(text.find("10.9"), std::string::npos) << text;
}

}  // namespace
