/*
 * Builds shadings from a colour space, end points and a function, and draws one into a bitmap to
 * read its colours back. The function pairs a callback with an info block that the callback reads,
 * so the pixels show that both reached the platform. Missing parts must leave a shading empty,
 * while a function without a domain or range must throw.
 */
#include "native/graphics/CGBitmapContext.h"
#include "native/graphics/CGColorSpace.h"
#include "native/graphics/CGFunction.h"
#include "native/graphics/CGShading.h"
#include "platform/cg/CGImage.h"
#include "platform/framework/runtime/Exceptions.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace CoreGraphics;

// Red to blue; the info block's first byte scales the blue end, so the callback reads the block.
void redToBlue(void* info, const CGFloat* in, CGFloat* out) {
  const double blue = static_cast<const std::uint8_t*>(info)[0] / 255.0;
  out[0] = 1 - in[0];
  out[1] = 0;
  out[2] = in[0] * blue;
  out[3] = 1;
}

std::shared_ptr<CGFunction> gradient() {
  auto info = std::make_shared<MemoryBlock>(1);
  info->Byte(0, 255);
  // The domain has one pair of limits for the single input, the range four pairs for red, green,
  // blue and alpha.
  return std::make_shared<CGFunction>(info, std::vector<double>{0, 1}, std::vector<double>{0, 1, 0, 1, 0, 1, 0, 1},
                                      CGFunctionCallbacks{0, redToBlue, nullptr});
}

std::uint32_t pixelAt(const CGBitmapContext& bitmap, int x) {
  std::uint32_t pixel;
  // Reads from the first row, four bytes a pixel. With alpha first in little-endian order the
  // value is 0xAARRGGBB on a little-endian machine, hence the shifts by 16 and 0 for red and blue.
  std::memcpy(&pixel, bitmap.Data() + 4 * x, 4);
  return pixel;
}

TEST(CGShading, AnAxialShadingKeepsItsFunctionAndEndsInItsColours) {
  // The test keeps no pointer to the function, so drawing later depends on it being kept alive for
  // the shading.
  auto shading = std::make_shared<CGShading>(CGColorSpace::DeviceRGB(), CGPointMake(0, 0), CGPointMake(20, 0),
                                             gradient(), true, true);
  ASSERT_FALSE(shading->IsNULL());
  CGBitmapContext bitmap(20, 1, CGColorSpace::DeviceRGB(), 0, 8,
                         kCGImageAlphaPremultipliedFirst | kCGBitmapByteOrder32Little);
  bitmap.DrawShading(shading);
  const std::uint32_t start = pixelAt(bitmap, 0), end = pixelAt(bitmap, 19);
  // The axis is as long as the bitmap is wide, so the centre of pixel 0 lies at 0.5 / 20 = 0.025
  // and its red is near 0.975 * 255 = 249. The limits leave room for that and for rounding.
  EXPECT_GT(start >> 16 & 0xFF, 0xE0u);
  EXPECT_LT(start & 0xFF, 0x20u);
  EXPECT_LT(end >> 16 & 0xFF, 0x20u);
  EXPECT_GT(end & 0xFF, 0xE0u);
}

TEST(CGShading, NilOrEmptyPartsLeaveItEmpty) {
  auto function = gradient();
  auto space = CGColorSpace::DeviceRGB();
  EXPECT_TRUE(CGShading(nullptr, CGPointMake(0, 0), CGPointMake(1, 0), function, false, false).IsNULL());
  EXPECT_TRUE(CGShading(space, CGPointMake(0, 0), CGPointMake(1, 0), nullptr, false, false).IsNULL());
  EXPECT_TRUE(CGShading(space, CGPointMake(0, 0), 0, CGPointMake(1, 0), 1, std::make_shared<CGFunction>(nullptr, false),
                        false, false)
                  .IsNULL());
  // Equal centres are valid when the radii differ, here 0 and 5.
  EXPECT_FALSE(CGShading(space, CGPointMake(0, 0), 0, CGPointMake(0, 0), 5, function, false, true).IsNULL());
}

TEST(CGFunction, AnEmptyDomainOrRangeIsRefused) {
  const CGFunctionCallbacks callbacks{0, redToBlue, nullptr};
  EXPECT_THROW(CGFunction(nullptr, {}, {0, 1}, callbacks), NilObjectException);
  EXPECT_THROW(CGFunction(nullptr, {0, 1}, {}, callbacks), NilObjectException);
  // Neither the unpaired third domain value nor the null info block prevents the function from
  // being made.
  EXPECT_FALSE(CGFunction(nullptr, {0, 1, 5}, {0, 1}, callbacks).IsNULL());
}

}  // namespace
