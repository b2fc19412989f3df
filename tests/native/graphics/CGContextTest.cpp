/*
 * Draws into small bitmaps through the context wrappers and checks single pixels, so that a wrong
 * path, clip, transform or colour shows up as a wrong word. The Bitmap helper turns bottom-up
 * drawing coordinates into memory positions, and a table of drawing functions runs each on a fresh
 * bitmap. Other tests cover contexts that could not be created, image snapshots, patterns and the
 * lifetime of the pixel memory. The last one draws onto a Picture, whose rows count from the top,
 * so its expected coordinates are flipped.
 */
#include "native/graphics/CGBitmapContext.h"
#include "native/graphics/CGColor.h"
#include "native/graphics/CGColorSpace.h"
#include "native/graphics/CGContextGraphicsPort.h"
#include "native/graphics/CGImage.h"
#include "native/graphics/CGPattern.h"
#include "native/graphics/CGDataProvider.h"
#include "platform/cg/CGBitmapContext.h"
#include "platform/cg/CGDataProvider.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/gui/Graphics.h"
#include "platform/framework/gui/Picture.h"
#include "tests/native/graphics/RectanglePath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

namespace {

using namespace CoreGraphics;

// Alpha is the top byte of a 32-bit little-endian word, so on a little-endian host a pixel reads
// as 0xAARRGGBB and opaque red is 0xFFFF0000.
constexpr std::int64_t kARGB = kCGImageAlphaPremultipliedFirst | kCGBitmapByteOrder32Little;

// An RGB bitmap context whose pixels are read back with y counted from the bottom.
class Bitmap : public CGBitmapContext {
 public:
  Bitmap(int width, int height) : CGBitmapContext(width, height, CGColorSpace::DeviceRGB(), 0, 8, kARGB) {}
  // Rows lie in memory with the top one first, so on a bitmap 4 high y = 0 reads row 3 and y = 3
  // reads row 0. The offset goes by BytesPerRow(), which may include padding. Coordinates are not
  // checked and must lie inside the bitmap.
  std::uint32_t at(int x, int y) const {
    std::uint32_t pixel;
    // Copies the four bytes instead of casting the pointer, which avoids any question of alignment
    // or aliasing.
    std::memcpy(&pixel, Data() + (Height() - 1 - y) * BytesPerRow() + 4 * x, 4);
    return pixel;
  }
};

TEST(CGContext, AFrameworkColourFillsWithItsComponentsOver255) {
  Bitmap bitmap(4, 4);
  // The fourth member, 77, leaves no trace in the result: the opacity comes from the second
  // argument, 1.0. Green 128 / 255 returns as 0x80, and red 255 / 255 as 0xFF.
  bitmap.SetFillColor(Color{255, 128, 0, 77}, 1.0);
  bitmap.FillRect(CGRectMake(0, 0, 4, 4));
  EXPECT_EQ(bitmap.at(2, 2), 0xFFFF8000u);
}

using graphics_test::rectangle;

constexpr std::uint32_t kRed = 0xFFFF0000u;

// Each way of building a path, clipping, transforming or keeping state, drawn in red on a clear
// 8x8 bitmap: the pixel that must be painted and the one that must stay clear.
TEST(CGContext, EachPathClipTransformAndStateMemberPaintsWhereItSays) {
  const double pi = std::acos(-1.0);
  // The function draws, then one pixel must be red and the other must be clear. Coordinates count
  // from the bottom left, as in Bitmap::at.
  struct Case {
    const char* name;
    std::function<void(Bitmap&)> draw;
    int paintedX, paintedY, clearX, clearY;
  };
  const Case cases[] = {
      {"AddRect", [](Bitmap& b) { b.AddRect(CGRectMake(0, 0, 4, 4)); b.FillPath(); }, 1, 1, 6, 6},
      {"AddRects", [](Bitmap& b) { b.AddRects({CGRectMake(0, 0, 2, 2), CGRectMake(6, 6, 2, 2)}); b.FillPath(); }, 7, 7, 4, 4},
      {"FillRects", [](Bitmap& b) { b.FillRects({CGRectMake(6, 0, 2, 2)}); }, 7, 0, 0, 7},
      {"AddEllipseInRect", [](Bitmap& b) { b.AddEllipseInRect(CGRectMake(0, 0, 8, 8)); b.FillPath(); }, 4, 4, 0, 0},
      {"FillEllipseInRect", [](Bitmap& b) { b.FillEllipseInRect(CGRectMake(0, 0, 8, 8)); }, 4, 4, 7, 7},
      {"StrokeEllipseInRect", [](Bitmap& b) { b.SetLineWidth(2); b.StrokeEllipseInRect(CGRectMake(1, 1, 6, 6)); }, 1, 4, 4, 4},
      {"AddArc", [pi](Bitmap& b) { b.AddArc(4, 4, 3, 0, 2 * pi, 0); b.FillPath(); }, 4, 4, 0, 0},
      {"AddArcToPoint", [](Bitmap& b) {
         // The arc is tangent to the bottom and right edges with radius 4, so it rounds the corner
         // at (8, 0) around the centre (4, 4). The middle of pixel (7, 0) is about 4.9 away from
         // that centre and stays clear.
         b.MoveToPoint(0, 0); b.AddArcToPoint(8, 0, 8, 8, 4); b.AddLineToPoint(8, 8); b.AddLineToPoint(0, 8);
         b.ClosePath(); b.FillPath(); }, 2, 6, 7, 0},
      {"AddLines", [](Bitmap& b) {
         // The closed triangle has its long side on x + y = 8, which leaves pixel (7, 7) outside.
         b.AddLines({CGPointMake(0, 0), CGPointMake(8, 0), CGPointMake(0, 8)}); b.ClosePath(); b.FillPath(); }, 1, 1, 7, 7},
      {"AddCurveToPoint", [](Bitmap& b) {
         // Halfway along, the curve reaches y = 0.375 * 8 + 0.375 * 8 = 6 at x = 4, so (4, 3) lies
         // under it and (0, 7) above it.
         b.MoveToPoint(0, 0); b.AddCurveToPoint(0, 8, 8, 8, 8, 0); b.ClosePath(); b.FillPath(); }, 4, 3, 0, 7},
      {"AddQuadCurveToPoint", [](Bitmap& b) {
         // The control point at y = 12 pulls the curve up to half that height, 6, at x = 4.
         b.MoveToPoint(0, 0); b.AddQuadCurveToPoint(4, 12, 8, 0); b.ClosePath(); b.FillPath(); }, 4, 2, 0, 7},
      {"AddPath", [](Bitmap& b) { b.BeginPath(); b.AddPath(rectangle(CGRectMake(0, 0, 2, 2))); b.FillPath(); }, 0, 0, 5, 5},
      {"EOFillPath", [](Bitmap& b) {
         // A point in the inner square lies inside both rectangles, and the even count makes it a
         // hole under the even-odd rule.
         b.AddRect(CGRectMake(0, 0, 8, 8)); b.AddRect(CGRectMake(2, 2, 4, 4)); b.EOFillPath(); }, 0, 0, 4, 4},
      {"DrawPath", [](Bitmap& b) { b.AddRect(CGRectMake(4, 4, 4, 4)); b.DrawPath(kCGPathFill); }, 6, 6, 1, 1},
      {"StrokePath", [](Bitmap& b) { b.SetLineWidth(2); b.AddRect(CGRectMake(1, 1, 6, 6)); b.StrokePath(); }, 1, 4, 4, 4},
      {"ReplacePathWithStrokedPath", [](Bitmap& b) {
         // A stroke of width 2 reaches 1 to either side of the rectangle's edge, so the new path
         // is a frame from 0 to 2 on the left. Filling it paints (1, 4) and leaves the middle
         // clear.
         b.SetLineWidth(2); b.AddRect(CGRectMake(1, 1, 6, 6)); b.ReplacePathWithStrokedPath(); b.FillPath(); }, 1, 4, 4, 4},
      {"ClipToRect", [](Bitmap& b) { b.ClipToRect(CGRectMake(0, 0, 4, 8)); b.FillRect(CGRectMake(0, 0, 8, 8)); }, 1, 1, 6, 1},
      {"ClipToRects", [](Bitmap& b) { b.ClipToRects({CGRectMake(4, 0, 4, 8)}); b.FillRect(CGRectMake(0, 0, 8, 8)); }, 6, 1, 1, 1},
      {"Clip", [](Bitmap& b) { b.AddRect(CGRectMake(0, 4, 8, 4)); b.Clip(); b.FillRect(CGRectMake(0, 0, 8, 8)); }, 1, 6, 1, 1},
      {"EOClip", [](Bitmap& b) {
         // The same even-odd hole, now in the clip: the fill covers the whole bitmap but cannot
         // reach (4, 4).
         b.AddRect(CGRectMake(0, 0, 8, 8)); b.AddRect(CGRectMake(2, 2, 4, 4)); b.EOClip(); b.FillRect(CGRectMake(0, 0, 8, 8)); },
       0, 0, 4, 4},
      {"TranslateCTM", [](Bitmap& b) { b.TranslateCTM(4, 0); b.FillRect(CGRectMake(0, 0, 2, 2)); }, 5, 1, 1, 1},
      {"ScaleCTM", [](Bitmap& b) { b.ScaleCTM(4, 4); b.FillRect(CGRectMake(1, 1, 1, 1)); }, 6, 6, 1, 1},
      {"RotateCTM", [pi](Bitmap& b) { b.TranslateCTM(8, 8); b.RotateCTM(pi); b.FillRect(CGRectMake(0, 0, 2, 2)); }, 7, 7, 1, 1},
      {"ConcatCTM", [](Bitmap& b) { b.ConcatCTM(CGAffineTransformMake(1, 0, 0, 1, 0, 6)); b.FillRect(CGRectMake(0, 0, 2, 2)); },
       1, 7, 1, 1},
      {"SaveGState and RestoreGState", [](Bitmap& b) {
         // If the restore did not undo the translation, the square would land on 6 to 8 and paint
         // (7, 7) instead of (1, 1).
         b.SaveGState(); b.TranslateCTM(6, 6); b.RestoreGState(); b.FillRect(CGRectMake(0, 0, 2, 2)); }, 1, 1, 7, 7},
      {"SetAlpha", [](Bitmap& b) {
         // The left half is filled at alpha 0 and stays clear; the right half shows that a later
         // alpha of 1 takes effect again.
         b.SetAlpha(0); b.FillRect(CGRectMake(0, 0, 4, 8)); b.SetAlpha(1); b.FillRect(CGRectMake(4, 0, 4, 8)); }, 6, 1, 1, 1},
      {"BeginTransparencyLayer", [](Bitmap& b) {
         // What is drawn in a layer reaches the bitmap when the layer ends, so the end call has to
         // come before the pixels are read.
         b.BeginTransparencyLayer(); b.FillRect(CGRectMake(0, 0, 4, 4)); b.EndTransparencyLayer(); }, 1, 1, 6, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new bitmap for each case keeps clips, transforms and open paths from leaking into the next
    // one.
    Bitmap bitmap(8, 8);
    bitmap.SetFillColor(Color{255, 0, 0, 0}, 1.0);
    bitmap.SetStrokeColor(Color{255, 0, 0, 0}, 1.0);
    c.draw(bitmap);
    // Compares the exact word, so the chosen pixels must be fully covered; one on an antialiased
    // edge would hold a partial value.
    EXPECT_EQ(bitmap.at(c.paintedX, c.paintedY), kRed);
    EXPECT_EQ(bitmap.at(c.clearX, c.clearY), 0u);
  }
}

TEST(CGContext, DrawingSettingsAnswerAndADrawnImageLandsItsPixels) {
  Bitmap red(4, 4);
  red.SetFillColor(Color{255, 0, 0, 0}, 1.0);
  red.FillRect(CGRectMake(0, 0, 4, 4));
  Bitmap bitmap(8, 8);
  bitmap.SetFlatness(0.5);
  bitmap.SetLineCap(kCGLineCapRound);
  bitmap.SetLineJoin(kCGLineJoinRound);
  bitmap.SetMiterLimit(4);
  bitmap.SetPatternPhase(CGSizeMake(1, 1));
  bitmap.SetRenderingIntent(kCGRenderingIntentDefault);
  bitmap.SetSAllowsAntialiasing(false);
  bitmap.SetShouldAntialias(false);
  bitmap.SetShouldSmoothFonts(false);
  bitmap.SetShadow(CGSizeMake(0, 0), 0);
  bitmap.SetFontSize(12);
  bitmap.SetTextMatrix(CoreGraphics::CGAffineTransformIdentity());
  bitmap.TranslateCTM(2, 3);
  // Converting to device space and back must return the starting rectangle, even with the
  // translation in force.
  const Cocoa::NSRect user = bitmap.ConvertToUserSpace(bitmap.ConvertToDeviceSpace(Cocoa::NSRect{{1, 1}, {2, 2}}));
  EXPECT_NEAR(user.origin.x, 1, 1e-9);
  EXPECT_NEAR(user.origin.y, 1, 1e-9);
  // The translation by (2, 3) moves the rectangle to x 4 to 8 and y 4 to 8, so (6, 5) is covered
  // and (1, 1) is not.
  bitmap.DrawImage(red.CopyImage(), CGRectMake(2, 1, 4, 4));
  EXPECT_EQ(bitmap.at(6, 5), kRed);
  EXPECT_EQ(bitmap.at(1, 1), 0u);
  // Comes last because the clip would limit later drawing; no pixel is checked after it.
  bitmap.ClipToMask(CGRectMake(0, 0, 8, 8), red.CopyImage());
}

TEST(CGContext, StrokesDashesAndRejectsANonPositiveWidth) {
  Bitmap bitmap(20, 3);
  bitmap.SetStrokeColor(Color{0, 0, 255, 0}, 1.0);
  // Neither a width of 0 nor one of -1 may leave a mark, not even a hairline.
  bitmap.StrokeRect(CGRectMake(0, 0, 20, 3), 0);
  bitmap.StrokeRect(CGRectMake(0, 0, 20, 3), -1);
  EXPECT_EQ(bitmap.at(0, 0), 0u);

  // A count beyond the lengths given uses those lengths only.
  bitmap.SetLineWidth(1);
  bitmap.SetLineDash(0, {4, 4}, 100);
  // With width 1, a line at y = 1.5 covers exactly the row from 1 to 2. The dashes paint x 0 to 4,
  // skip 4 to 8 and paint 8 to 12, which pixels 1, 5 and 9 sample.
  bitmap.StrokeLineSegments({CGPointMake(0, 1.5), CGPointMake(20, 1.5)});
  EXPECT_EQ(bitmap.at(1, 1), 0xFF0000FFu);
  EXPECT_EQ(bitmap.at(5, 1), 0u);
  EXPECT_EQ(bitmap.at(9, 1), 0xFF0000FFu);
}

TEST(CGContext, AnEmptyContextAnswersItsNilResults) {
  // Five bits per component with this RGB space is no supported layout, so the wrapper ends up
  // holding a null context.
  CGBitmapContext empty(4, 4, CGColorSpace::DeviceRGB(), 0, 5, 0);
  ASSERT_TRUE(empty.IsNULL());
  // The null rectangle has an infinite origin, unlike the zero rectangle that the conversion below
  // gives.
  EXPECT_TRUE(std::isinf(empty.ClipBoundingBox().origin.x));
  EXPECT_TRUE(std::isinf(empty.PathBoundingBox().origin.x));
  const Cocoa::NSRect device = empty.ConvertToDeviceSpace({{1, 2}, {3, 4}});
  EXPECT_EQ(device.origin.x + device.origin.y + device.size.width + device.size.height, 0);
  EXPECT_EQ(empty.CTM().a, 1);
  EXPECT_EQ(empty.CTM().d, 1);
  EXPECT_EQ(empty.PathCurrentPoint().x, 0);
  // False here does not mean that a path exists; callers have to check IsNULL() first.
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
  // Changes the context between the two snapshots. If an image shared the live pixels, both would
  // now read as cleared and the final comparison would fail.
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
    // Must happen inside the block: the wrapper goes away at the closing brace, and this reference
    // keeps the context and its pixels alive.
    CGContextRetain(kept);
  }
  CGContextSetRGBFillColor(kept, 1, 0, 0, 1);
  CGContextFillRect(kept, CGRectMake(0, 0, 3, 3));
  const auto* pixels = static_cast<const std::uint32_t*>(CGBitmapContextGetData(kept));
  // Index 4 falls in the second row whether or not the rows are padded to 16 bytes, and the fill
  // covers that row.
  EXPECT_EQ(pixels[4], 0xFFFF0000u);
  // Balances the retain above; the pixel pointer must not be used afterwards.
  CGContextRelease(kept);
}

// Paints a 2x2 corner of the 4x4 cell and sets no colour, since the pattern is created as
// uncoloured and takes its colour from SetFillPattern.
void drawCell(void*, CGContextRef context) { CGContextFillRect(context, CGRectMake(0, 0, 2, 2)); }

TEST(CGContext, APatternWithTooFewComponentsPaintsWithoutReadingPastThem) {
  Bitmap bitmap(8, 8);
  auto pattern = std::make_shared<CGPattern>(nullptr, CGRectMake(0, 0, 4, 4), CoreGraphics::CGAffineTransformIdentity(), 4.0, 4.0,
                                             kCGPatternTilingConstantSpacing, false,
                                             CGPatternCallbacks{0, drawCell, nullptr});
  ASSERT_FALSE(pattern->IsNULL());
  // One value where an RGB colour needs three and an alpha: the call has to cope with the short
  // list, as it does with the empty list below.
  bitmap.SetFillPattern(pattern, {1.0});
  bitmap.FillRect(CGRectMake(0, 0, 8, 8));
  bitmap.SetFillPattern(pattern, {});
  EXPECT_THROW(bitmap.SetFillPattern(nullptr, {1, 0, 0, 1}), NilObjectException);

  // Full blue now. Cells repeat every 4 units, so (5, 5) matches (1, 1), while (3, 3) falls in the
  // unpainted part of a cell.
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
    // The lower half in bottom-left coordinates is rows 5 to 9 of the picture, so row 9 is red and
    // row 0 stays transparent.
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
