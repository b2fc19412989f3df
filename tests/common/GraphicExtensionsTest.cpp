#include "common/GraphicExtensions.h"

#include "platform/framework/gui/Picture.h"

#include <gtest/gtest.h>

namespace {

constexpr Color kBlank{0, 0, 0, 255};  // a new picture is fully transparent

// The colour of line i of n from `from` to `to`.
Color lineColor(Color from, Color to, int i, int n) {
  const double a = static_cast<double>(i) / (n - 1);
  auto mix = [&](int f, int t) { return static_cast<std::uint8_t>(static_cast<int>(t * a + f * (1 - a))); };
  return {mix(from.Red, to.Red), mix(from.Green, to.Green), mix(from.Blue, to.Blue), mix(from.Alpha, to.Alpha)};
}

TEST(DrawGradient, EachLineOfTheRectangleHasItsShareOfBothColours) {
  const Color from{10, 200, 30, 0};
  const Color to{250, 0, 90, 0};
  for (bool vertical : {true, false}) {
    SCOPED_TRACE(vertical ? "vertical" : "horizontal");
    Picture picture(16, 16);
    // 4 wide and 10 high, or 10 wide and 4 high, at (2, 3).
    const int width = vertical ? 4 : 10;
    const int height = vertical ? 10 : 4;
    GraphicExtensions::DrawGradient(picture.Graphics(), from, to, width, height, 2, 3, vertical);
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) {
        const bool inside = x >= 2 && x < 2 + width && y >= 3 && y < 3 + height;
        const int line = vertical ? y - 3 : x - 2;
        const Color expected = inside ? lineColor(from, to, line, 10) : kBlank;
        ASSERT_EQ(picture.Pixel(x, y), expected) << x << "," << y;
      }
    }
    EXPECT_EQ(picture.Pixel(vertical ? 2 : 2, 3), from);
    EXPECT_EQ(picture.Pixel(vertical ? 2 : 11, vertical ? 12 : 3), to);
    EXPECT_EQ(picture.Graphics().ForeColor, to);
  }
}

TEST(DrawGradient, AnEmptyOrNegativeRectangleDrawsNothing) {
  const struct {
    int width, height;
  } cases[] = {{0, 5}, {5, 0}, {-3, 5}, {5, -3}};
  for (const auto& c : cases) {
    Picture picture(8, 8);
    GraphicExtensions::DrawGradient(picture.Graphics(), {255, 0, 0, 0}, {0, 0, 255, 0}, c.width, c.height, 1, 1, true);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) ASSERT_EQ(picture.Pixel(x, y), kBlank) << c.width << "x" << c.height;
  }
}

TEST(DrawGradient, ASingleLineHasTheStartColour) {
  Picture picture(8, 8);
  GraphicExtensions::DrawGradient(picture.Graphics(), {255, 0, 0, 0}, {0, 0, 255, 0}, 5, 1, 1, 1, true);
  EXPECT_EQ(picture.Pixel(1, 1), (Color{255, 0, 0, 0}));
  EXPECT_EQ(picture.Pixel(5, 1), (Color{255, 0, 0, 0}));
  EXPECT_EQ(picture.Pixel(1, 2), kBlank);
}

}  // namespace
