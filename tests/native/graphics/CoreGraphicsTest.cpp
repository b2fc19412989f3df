#include "native/graphics/CoreGraphics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

using namespace CoreGraphics;

std::vector<double> doublesOf(const MemoryBlock& block) {
  std::vector<double> values(block.Size() / 8);
  std::memcpy(values.data(), block.Data(), block.Size());
  return values;
}

TEST(CoreGraphics, CArrayPacksElementsInOrder) {
  EXPECT_EQ(CArray(std::vector<CGPoint>{})->Size(), 0u);
  auto points = CArray(std::vector<CGPoint>{CGPointMake(1, 2), CGPointMake(3, 4)});
  EXPECT_EQ(doublesOf(*points), (std::vector<double>{1, 2, 3, 4}));
  auto rects = CArray(std::vector<CGRect>{CGRectMake(1, 2, 3, 4), CGRectMake(0, 0, -5, 10)});
  EXPECT_EQ(doublesOf(*rects), (std::vector<double>{1, 2, 3, 4, 0, 0, -5, 10}));
  EXPECT_EQ(CFloatArray({}), nullptr);
  EXPECT_EQ(doublesOf(*CFloatArray({4, 2})), (std::vector<double>{4, 2}));
}

TEST(CoreGraphics, StringValueGivesNativeOrSwappedBytesAndReadsThemBack) {
  const CGPoint point = CGPointMake(1, 2);
  const std::string native = StringValue(point, true);
  ASSERT_EQ(native.size(), 16u);
  EXPECT_EQ(std::memcmp(native.data(), &point, 16), 0);
  const std::string swapped = StringValue(point, false);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(swapped[i], native[7 - i]);

  CGPoint back{};
  StringValue(back, false, swapped);
  EXPECT_EQ(back.x, 1);
  EXPECT_EQ(back.y, 2);

  CGAffineTransform transform = CoreGraphics::CGAffineTransformIdentity();
  EndianSwap(transform);
  EndianSwap(transform);
  EXPECT_EQ(transform.a, 1);
  EXPECT_EQ(transform.tx, 0);
  EXPECT_EQ(StringValue(CGRectMake(1, 2, 3, 4), true).size(), 32u);
}

TEST(CoreGraphics, TheExportedConstantsAreTheNullRectangleAndTheIdentity) {
  const CGRect null = CoreGraphics::CGRectNull();
  EXPECT_TRUE(std::isinf(null.origin.x) && std::isinf(null.origin.y));
  EXPECT_EQ(null.size.width, 0);
  const CGAffineTransform identity = CoreGraphics::CGAffineTransformIdentity();
  EXPECT_EQ(StringValue(identity, true), StringValue(CGAffineTransformMake(1, 0, 0, 1, 0, 0), true));
}

}  // namespace
