/*
 * Runs two tables of inputs through the colour conversion, one through the whole path from hue,
 * saturation, lightness and opacity to four integer components, the other through the helper that
 * turns one hue position into a channel value between two bounds. The helper has its own test
 * because its segment bounds and single wrap are hard to tell from whole colours.
 */
#include "common/ColorLib.h"

#include <gtest/gtest.h>

namespace {

// Alpha runs against opacity: 100 gives 0, 0 gives 255, and 50 gives 127.5, which is cut to 127
// rather than rounded to 128.
TEST(ColorLib, HSLGivesTheComponentsTruncated) {
  const struct {
    double hue, saturation, lightness, opacity;
    Color expected;
  } cases[] = {
      {0, 0, 92, 100, {234, 234, 234, 0}},   // 234.6
      {0, 0, 80, 100, {204, 204, 204, 0}},
      {211, 97, 58, 100, {44, 144, 251, 0}},
      {0, 50, 50, 100, {191, 63, 63, 0}},    // 191.25
      {360, 50, 50, 100, {191, 63, 63, 0}},  // hue 360 is hue 0
      {120, 100, 25, 100, {0, 127, 0, 0}},
      {240, 100, 75, 100, {127, 127, 255, 0}},  // lightness above one half
      {0, 0, 100, 0, {255, 255, 255, 255}},     // fully transparent
      {0, 0, 0, 50, {0, 0, 0, 127}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hue << " " << c.saturation << " " << c.lightness << " " << c.opacity);
    const Color got = ColorLib::HSL(c.hue, c.saturation, c.lightness, c.opacity);
    EXPECT_EQ(got.Red, c.expected.Red);
    EXPECT_EQ(got.Green, c.expected.Green);
    EXPECT_EQ(got.Blue, c.expected.Blue);
    EXPECT_EQ(got.Alpha, c.expected.Alpha);
  }
}

TEST(ColorLib, Hue2RGBFollowsTheFourSegmentsWithOneWrapEachWay) {
  const struct {
    double t;
    double expected;
  } cases[] = {
      {0.1, 0.2 + 0.6 * 6 * 0.1},            // rising
      {1.0 / 6, 0.8},                        // the bound belongs to the plateau
      {0.4, 0.8},                            // plateau
      {0.5, 0.2 + 0.6 * (2.0 / 3 - 0.5) * 6},  // falling
      {0.9, 0.2},                            // low
      {-0.9, 0.2 + 0.6 * 6 * 0.1},           // -0.9 + 1
      {1.1, 0.2 + 0.6 * 6 * 0.1},            // 1.1 - 1
      {-1.5, 0.2 + 0.6 * 6 * -0.5},          // one correction only: -0.5 stays below the bounds
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.t);
    // 1.1 - 1 is not exactly 0.1 in binary, so the results are compared to within a few units in
    // the last place.
    EXPECT_DOUBLE_EQ(ColorLib::Hue2RGB(0.2, 0.8, c.t), c.expected);
  }
}

}  // namespace
