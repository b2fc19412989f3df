#include "common/Helpers.h"
#include "common/RegExExtensions.h"

#include <gtest/gtest.h>

namespace {

TEST(HelpersSystem, OSVersionNamesTheSystemAndGNUstep) {
  std::string text = Helpers::OSVersion();
  EXPECT_TRUE(RegExExtensions::MatchWhole(text, R"(.+, Linux [^,]+, GNUstep \d+\.\d+(\.\d+)?)")) << text;
  EXPECT_EQ(text.find("Mac OS X"), std::string::npos);
}

}  // namespace
