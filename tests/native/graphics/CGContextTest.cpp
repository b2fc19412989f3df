#include "native/graphics/CGBitmapContext.h"
#include "native/graphics/CGColor.h"
#include "native/graphics/CGColorSpace.h"
#include "native/graphics/CGContextGraphicsPort.h"
#include "native/graphics/CGImage.h"
#include "native/graphics/CGPattern.h"
#include "native/graphics/CGDataProvider.h"
#include "platform/cg/CGBitmapContext.h"
#include "platform/cg/CGDataProvider.h"
#include "platform/framework/Exceptions.h"
#include "platform/framework/Graphics.h"
#include "platform/framework/Picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

using namespace CoreGraphics;

constexpr std::int64_t kARGB = kCGImageAlphaPremultipliedFirst | kCGBitmapByteOrder32Little;

// An RGB bitmap context whose pixels are read back with y counted from the bottom.
class Bitmap : public CGBitmapContext {
 public:
  Bitmap(int width, int height) : CGBitmapContext(width, height, CGColorSpace::DeviceRGB(), 0, 8, kARGB) {}
  std::uint32_t at(int x, int y) const {
    std::uint32_t pixel;
    std::memcpy(&pixel, Data() + (Height() - 1 - y) * BytesPerRow() + 4 * x, 4);
    return pixel;
  }
};

TEST(CGContext, AFrameworkColourFillsWithItsComponentsOver255) {
  Bitmap bitmap(4, 4);
  bitmap.SetFillColor(Color{255, 128, 0, 77}, 1.0);
  bitmap.FillRect(CGRectMake(0, 0, 4, 4));
  EXPECT_EQ(bitmap.at(2, 2), 0xFFFF8000u);
}

TEST(CGContext, StrokesDashesAndRejectsANonPositiveWidth) {
  Bitmap bitmap(20, 3);
  bitmap.SetStrokeColor(Color{0, 0, 255, 0}, 1.0);
  bitmap.StrokeRect(CGRectMake(0, 0, 20, 3), 0);
  bitmap.StrokeRect(CGRectMake(0, 0, 20, 3), -1);
  EXPECT_EQ(bitmap.at(0, 0), 0u);

  // A count beyond the lengths given uses those lengths only.
  bitmap.SetLineWidth(1);
  bitmap.SetLineDash(0, {4, 4}, 100);
  bitmap.StrokeLineSegments({CGPointMake(0, 1.5), CGPointMake(20, 1.5)});
  EXPECT_EQ(bitmap.at(1, 1), 0xFF0000FFu);
  EXPECT_EQ(bitmap.at(5, 1), 0u);
  EXPECT_EQ(bitmap.at(9, 1), 0xFF0000FFu);
}

TEST(CGContext, AnEmptyContextAnswersItsNilResults) {
  CGBitmapContext empty(4, 4, CGColorSpace::DeviceRGB(), 0, 5, 0);
  ASSERT_TRUE(empty.IsNULL());
  EXPECT_TRUE(std::isinf(empty.ClipBoundingBox().origin.x));
  EXPECT_TRUE(std::isinf(empty.PathBoundingBox().origin.x));
  const Cocoa::NSRect device = empty.ConvertToDeviceSpace({{1, 2}, {3, 4}});
  EXPECT_EQ(device.origin.x + device.origin.y + device.size.width + device.size.height, 0);
  EXPECT_EQ(empty.CTM().a, 1);
  EXPECT_EQ(empty.CTM().d, 1);
  EXPECT_EQ(empty.PathCurrentPoint().x, 0);
  EXPECT_FALSE(empty.IsPathEmpty());
  EXPECT_FALSE(empty.PathContainsPoint(CGPointMake(0, 0), kCGPathFill));
  EXPECT_EQ(empty.ColorSpace(), nullptr);
  EXPECT_EQ(empty.CopyImage(), nullptr);
  EXPECT_EQ(empty.Width() + empty.Height() + empty.BytesPerRow() + empty.BitsPerPixel() + empty.BitsPerComponent() +
                empty.AlphaInfo() + empty.BitmapInfo(),
            0);
  // The members without a guard hand the platform the null context, which ignores it.
  empty.SetLineWidth(2);
  empty.SetBlendMode(kCGBlendModeMultiply);
  empty.SetFillColor(Color{1, 2, 3, 0}, 1);
  empty.ShowText("text");
  empty.SetLineDash(0, {}, 3);
  EXPECT_EQ(empty.InterpolationQuality(), 0);
}

TEST(CGBitmapContext, DescribesItsLayoutAndSnapshotsItsPixels) {
  CGBitmapContext grey(5, 3, CGColorSpace::GenericGray(), 32, 8, 0);
  ASSERT_FALSE(grey.IsNULL());
  EXPECT_EQ(grey.Width(), 5);
  EXPECT_EQ(grey.Height(), 3);
  EXPECT_EQ(grey.BitsPerComponent(), 8);
  EXPECT_EQ(grey.BitsPerPixel(), 8);
  EXPECT_GE(grey.BytesPerRow(), 5);
  EXPECT_EQ(grey.ColorSpace()->ComponentCount(), 1);

  // The default space is RGB: a row holds four bytes a pixel, whatever row size the caller hints.
  CGBitmapContext rgb(7, 2, nullptr, 7, 8, kARGB);
  ASSERT_FALSE(rgb.IsNULL());
  EXPECT_GE(rgb.BytesPerRow(), 28);
  rgb.SetFillColor(Color{255, 255, 255, 0}, 1);
  rgb.FillRect(CGRectMake(0, 0, 7, 2));

  auto before = rgb.CopyImage();
  ASSERT_NE(before, nullptr);
  EXPECT_EQ(before->Width(), 7u);
  rgb.Clear(CGRectMake(0, 0, 7, 2));
  auto after = rgb.CopyImage();
  const auto* beforePixels = cg::bytesOf(ReferenceOf<::CGDataProviderRef>(before->DataProvider()));
  const auto* afterPixels = cg::bytesOf(ReferenceOf<::CGDataProviderRef>(after->DataProvider()));
  ASSERT_NE(beforePixels, nullptr);
  ASSERT_NE(afterPixels, nullptr);
  EXPECT_NE(*beforePixels, *afterPixels);
}

TEST(CGBitmapContext, PixelsOutliveTheWrapperWhileTheContextIsRetained) {
  CGContextRef kept;
  {
    Bitmap bitmap(3, 3);
    kept = static_cast<CGContextRef>(const_cast<void*>(bitmap.Handle()));
    CGContextRetain(kept);
  }
  CGContextSetRGBFillColor(kept, 1, 0, 0, 1);
  CGContextFillRect(kept, CGRectMake(0, 0, 3, 3));
  const auto* pixels = static_cast<const std::uint32_t*>(CGBitmapContextGetData(kept));
  EXPECT_EQ(pixels[4], 0xFFFF0000u);
  CGContextRelease(kept);
}

void drawCell(void*, CGContextRef context) { CGContextFillRect(context, CGRectMake(0, 0, 2, 2)); }

TEST(CGContext, APatternWithTooFewComponentsPaintsWithoutReadingPastThem) {
  Bitmap bitmap(8, 8);
  auto pattern = std::make_shared<CGPattern>(nullptr, CGRectMake(0, 0, 4, 4), CoreGraphics::CGAffineTransformIdentity(), 4.0, 4.0,
                                             kCGPatternTilingConstantSpacing, false,
                                             CGPatternCallbacks{0, drawCell, nullptr});
  ASSERT_FALSE(pattern->IsNULL());
  bitmap.SetFillPattern(pattern, {1.0});
  bitmap.FillRect(CGRectMake(0, 0, 8, 8));
  bitmap.SetFillPattern(pattern, {});
  EXPECT_THROW(bitmap.SetFillPattern(nullptr, {1, 0, 0, 1}), NilObjectException);

  bitmap.SetFillPattern(pattern, {0, 0, 1, 1});
  bitmap.FillRect(CGRectMake(0, 0, 8, 8));
  EXPECT_EQ(bitmap.at(1, 1), 0xFF0000FFu);
  EXPECT_EQ(bitmap.at(5, 5), 0xFF0000FFu);
  EXPECT_EQ(bitmap.at(3, 3), 0u);
}

TEST(CGContextGraphicsPort, DrawsOnThePictureWithTheOriginBottomLeft) {
  Picture picture(10, 10);
  {
    CGContextGraphicsPort port(&picture.Graphics());
    ASSERT_FALSE(port.IsNULL());
    EXPECT_EQ(port.RefCount(), 1);
    port.SetFillColor(Color{255, 0, 0, 0}, 1);
    port.FillRect(CGRectMake(0, 0, 10, 5));
  }
  EXPECT_EQ(picture.Pixel(0, 9), (Color{255, 0, 0, 0}));
  EXPECT_EQ(picture.Pixel(0, 0).Alpha, 255);  // transparent
  // The picture's own graphics draws on after the port is gone.
  picture.Graphics().ForeColor = Color{0, 0, 255, 0};
  picture.Graphics().FillRect(0, 0, 1, 1);
  EXPECT_EQ(picture.Pixel(0, 0), (Color{0, 0, 255, 0}));
  EXPECT_THROW(CGContextGraphicsPort(nullptr), NilObjectException);
}

}  // namespace
