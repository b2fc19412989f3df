#include "common/PictureExtensions.h"

#include <gtest/gtest.h>

namespace {

constexpr Color kRed{255, 0, 0, 0};

std::shared_ptr<Picture> redPicture(int width, int height) {
  auto picture = std::make_shared<Picture>(width, height);
  picture->Graphics().ForeColor = kRed;
  picture->Graphics().FillRect(0, 0, width, height);
  return picture;
}

// The width and height of the red area drawn from (left, top).
std::pair<int, int> drawnSize(const Picture& target, int left, int top) {
  int width = 0;
  int height = 0;
  while (target.Pixel(left + width, top) == kRed) ++width;
  while (target.Pixel(left, top + height) == kRed) ++height;
  return {width, height};
}

TEST(ScaleImage, ThePictureFitsTheBoxWithItsAspectKept) {
  const struct {
    int pictureWidth, pictureHeight, boxWidth, boxHeight;
    bool allowEnlarge;
    std::pair<int, int> drawn;
  } cases[] = {
      {200, 100, 50, 50, false, {50, 25}},
      {100, 200, 50, 50, true, {25, 50}},
      {20, 10, 100, 100, true, {100, 50}},
      {20, 10, 100, 100, false, {20, 10}},
      {30, 30, 31, 45, false, {30, 30}},
      {99, 10, 50, 50, false, {50, 5}},  // 5.05 truncated
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pictureWidth << "x" << c.pictureHeight << " in " << c.boxWidth << "x"
                                    << c.boxHeight);
    Picture target(120, 120);
    PictureExtensions::ScaleImage(target.Graphics(), redPicture(c.pictureWidth, c.pictureHeight), c.boxWidth,
                                  c.boxHeight, 7, 9, c.allowEnlarge);
    EXPECT_EQ(drawnSize(target, 7, 9), c.drawn);
    EXPECT_NE(target.Pixel(6, 9), kRed);
    EXPECT_NE(target.Pixel(7, 8), kRed);
  }
}

TEST(ScaleImage, AScaleBeyondTheLimitDrawsThePictureAtItsOwnSize) {
  Picture target(40, 40);
  PictureExtensions::ScaleImage(target.Graphics(), redPicture(2, 1), 100000, 100000, 0, 0, true);
  EXPECT_EQ(drawnSize(target, 0, 0), std::make_pair(2, 1));
}

TEST(ScaleImage, WithoutAPictureNothingIsDrawn) {
  Picture target(10, 10);
  PictureExtensions::ScaleImage(target.Graphics(), nullptr, 10, 10, 0, 0, true);
  EXPECT_EQ(target.Pixel(0, 0), (Color{0, 0, 0, 255}));
}

}  // namespace
