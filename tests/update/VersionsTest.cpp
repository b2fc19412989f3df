/*
 * Checks the number VersionToDouble makes of a version text, the text VersionStringFor makes of
 * version parts, and what a TideException keeps of its message and source. One test joins the two
 * conversions: the versions it writes are read back and must ascend as their parts do. The bundle
 * test changes the bundle folder and sets it back before it ends.
 */
#include "platform/framework/files/ApplicationBundle.h"
#include "tests/update/TestFolder.h"
#include "tests/update/UpdateFeed.h"
#include "update/TideException.h"
#include "update/Versions.h"

#include <gtest/gtest.h>

namespace {

using Tide::VersionStringFor;
using Tide::VersionToDouble;

// The number is major * 1000000 + minor * 1000 + bug, plus a stage fraction (.0 for d, .1 for a,
// .2 for b, .4 for final) and the last number in ten-thousandths: 1.2b4 gives 1002000 + 0.2 +
// 0.0004.
TEST(VersionToDouble, ReadsEveryFormOfVersionText) {
  struct Case {
    const char* text;
    double expected;
  };
  const Case cases[] = {
      {"", 0},
      {"1", 1000000.4},
      {"1.2.3", 1002003.4},
      {"1.2b4", 1002000.2 + 0.0004},
      {"1.2a4", 1002000.1 + 0.0004},
      {"1.2d4", 1002000 + 0.0004},
      {"1.2.3 (5)", 1002003.4 + 0.0005},
      {"Release\n1.0", 1000000.4},  // the first line that has the form
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(VersionToDouble(c.text), c.expected) << c.text;
}

TEST(VersionToDouble, EqualVersionsGiveEqualNumbers) {
  // A fourth part does not count. An alpha number of 1000 runs into the beta range: 0.1 + 1000 *
  // 0.0001 = 0.2.
  const std::pair<const char*, const char*> pairs[] = {
      {"1.2", "1.2.0"}, {"1.2.3.4", "1.2.3"}, {"1.2B4", "1.2b4"}, {"1.0a1000", "1.0b0"}};
  for (const auto& [a, b] : pairs) EXPECT_EQ(VersionToDouble(a), VersionToDouble(b)) << a << " / " << b;
}

TEST(VersionToDouble, RefusesTextsThatAreNoVersion) {
  for (const char* text : {"v1.0", "1.0 beta", "1.2b", "abc"}) {
    try {
      VersionToDouble(text);
      ADD_FAILURE() << text << " was read";
    } catch (const Tide::TideException& error) {
      EXPECT_EQ(error.Message(), std::string("Version is not properly formatted: ") + text);
      EXPECT_EQ(error.Stack().back(), "Tide.VersionToDouble");
    }
  }
}

TEST(VersionStringFor, WritesFinalAndStagedReleases) {
  struct Case {
    int major, minor, bug, stage, nonRelease;
    const char* expected;
  };
  // Stages 0 to 3 are d, a, b and final. A bug number of 0 is left out; a last number of 0 is left
  // out for a final release only.
  const Case cases[] = {{1, 2, 0, 3, 0, "1.2"},   {1, 2, 3, 3, 45, "1.2.3 (45)"}, {1, 2, 0, 2, 4, "1.2b4"},
                        {1, 2, 0, 0, 0, "1.2d0"}, {1, 2, 0, 2, 0, "1.2b0"},       {2, 0, 7, 1, 3, "2.0.7a3"}};
  for (const auto& c : cases)
    EXPECT_EQ(VersionStringFor(c.major, c.minor, c.bug, c.stage, c.nonRelease), c.expected) << c.expected;
}

TEST(VersionStringFor, ReadsBackInTheOrderOfItsParts) {
  // Ascending: development, alpha, beta, final, final with a build number, next bug release.
  const std::string ordered[] = {VersionStringFor(1, 4, 2, 0, 9), VersionStringFor(1, 4, 2, 1, 0),
                                 VersionStringFor(1, 4, 2, 2, 999), VersionStringFor(1, 4, 2, 3, 0),
                                 VersionStringFor(1, 4, 2, 3, 12), VersionStringFor(1, 4, 3, 0, 0),
                                 VersionStringFor(1, 999, 0, 3, 0), VersionStringFor(2, 0, 0, 0, 0)};
  // The narrowest step between stages is 1.4.2b999 to 1.4.2: 1004002.2999 against 1004002.4.
  for (std::size_t i = 1; i < std::size(ordered); ++i)
    EXPECT_LT(VersionToDouble(ordered[i - 1]), VersionToDouble(ordered[i])) << ordered[i - 1] << " < " << ordered[i];
}

TEST(AppVersionString, IsTheRunningBundlesVersion) {
  const update_testing::TestFolder test;
  update_testing::UseBundleOfVersion("2.1.3b7");
  EXPECT_EQ(Tide::AppVersionString(), "2.1.3b7");
  // Reached even after a mismatch, since EXPECT_EQ does not leave the test.
  System::SetBundleFolder({});
}

TEST(TideException, KeepsItsSourceAsTheOutermostStackEntry) {
  for (const char* source : {"Tide.UpdateChecker.Precheck", ""}) {
    const Tide::TideException error("message", source);
    EXPECT_EQ(error.Message(), "message");
    EXPECT_EQ(error.ErrorNumber(), 0);
    ASSERT_FALSE(error.CallStack().empty());
    EXPECT_EQ(error.CallStack().back(), source);
  }
}

TEST(TideException, TextsAnswerTheirEnglishDefaults) {
  EXPECT_EQ(Tide::TideException::kErrorMissingUpdateURL("xx"), "The update URL is missing.");
  EXPECT_EQ(Tide::TideException::kErrorImproperFunction(), "This function cannot be used on this platform.");
  EXPECT_EQ(Tide::TideException::kErrorCantFindLibsFolder(), "Can\xE2\x80\x99t locate this applications Libs folder.");
}

}  // namespace
