/*
 * Draws with the CGContext painting calls into a small bitmap and reads single pixels back. The
 * fixture gives every test a fresh, transparent 20 by 20 context, and tests needing a clean
 * surface or another size make a second bitmap. Fills, strokes, clips, blending, layers, shadings,
 * patterns, shadows, masks and transformations are probed at points just inside and just outside
 * the expected shape. Pixels with exact edges are compared for equality, while blended colours get
 * a tolerance.
 */
#include "platform/cg/CGBitmapContext.h"
#include "platform/cg/CGFunction.h"
#include "platform/cg/CGPattern.h"
#include "platform/cg/CGShading.h"
#include "platform/objc/AutoreleasePool.h"
#include "tests/platform/cg/BitmapTesting.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using cg_testing::near;
using cg_testing::RGBBitmap;

constexpr std::uint32_t red = 0xFFFF0000u, blue = 0xFF0000FFu, black = 0xFF000000u;

class CGContextPaint : public ::testing::Test {
 protected:
  objc::AutoreleasePool pool;
  RGBBitmap bitmap{20, 20};
  // Borrowed from the bitmap, which releases it, so tests must not. It has to be declared after
  // the bitmap because members are initialised in order of declaration.
  CGContextRef c = bitmap.context();
};

TEST_F(CGContextPaint, FillsAndStrokesExactPixelsWithTheOriginBottomLeft) {
  // Covers pixels 2 to 5 on both axes, so 6 is the first one outside. If y ran downward the square
  // would be in rows 14 to 17, which the probe at (2, 17) would catch.
  bitmap.fill(1, 0, 0, 1, CGRectMake(2, 2, 4, 4));
  EXPECT_EQ(bitmap.at(2, 2), red);
  EXPECT_EQ(bitmap.at(5, 5), red);
  EXPECT_EQ(bitmap.at(6, 5), 0u);
  EXPECT_EQ(bitmap.at(5, 6), 0u);
  EXPECT_EQ(bitmap.at(2, 17), 0u) << "the rectangle is at the bottom";

  CGContextSetRGBStrokeColor(c, 0, 0, 1, 1);
  CGContextSetLineWidth(c, 2);
  // The stroke is centred on the edge: at x = 10 a width of 2 covers 9 to 11, that is pixels 9 and
  // 10. The path used for it must not stay behind as the current path.
  CGContextStrokeRect(c, CGRectMake(10, 10, 8, 8));
  EXPECT_EQ(bitmap.at(9, 13), blue);
  EXPECT_EQ(bitmap.at(10, 13), blue);
  EXPECT_EQ(bitmap.at(14, 14), 0u);
  EXPECT_TRUE(CGContextIsPathEmpty(c));
}

TEST_F(CGContextPaint, DashesLeaveGapsAlongTheLine) {
  const CGFloat lengths[] = {4, 4};
  CGContextSetLineDash(c, 0, lengths, 2);
  CGContextSetRGBStrokeColor(c, 0, 0, 0, 1);
  CGContextSetLineWidth(c, 2);
  const CGPoint segment[] = {{0, 10}, {20, 10}};
  // Four on and four off paint x from 0 to 4 and 8 to 12, so pixels 1 and 9 are black while 5 and
  // 13 are gaps. The width of 2 covers rows 9 and 10.
  CGContextStrokeLineSegments(c, segment, 2);
  EXPECT_EQ(bitmap.at(1, 10), black);
  EXPECT_EQ(bitmap.at(5, 10), 0u);
  EXPECT_EQ(bitmap.at(9, 9), black);
  EXPECT_EQ(bitmap.at(13, 10), 0u);

  const CGFloat negative[] = {4, -1};
  CGContextSetLineDash(c, 0, negative, 2);  // refused: the dash stays
  CGContextStrokeLineSegments(c, std::vector<CGPoint>{{0, 3}, {20, 3}}.data(), 2);
  EXPECT_EQ(bitmap.at(5, 3), 0u);
  // A count of 0 turns dashing off, so pixel 5, a gap before, is now painted.
  CGContextSetLineDash(c, 0, nullptr, 0);
  CGContextStrokeLineSegments(c, std::vector<CGPoint>{{0, 16}, {20, 16}}.data(), 2);
  EXPECT_EQ(bitmap.at(5, 16), black);
}

TEST_F(CGContextPaint, ClipsAndRestoresTheClipWithTheState) {
  CGContextSaveGState(c);
  CGContextClipToRect(c, CGRectMake(0, 0, 10, 20));
  // Asks for 20 columns, but the clip lets only the first 10 through.
  bitmap.fill(1, 0, 0, 1, CGRectMake(0, 0, 20, 10));
  EXPECT_EQ(bitmap.at(5, 5), red);
  EXPECT_EQ(bitmap.at(15, 5), 0u);
  EXPECT_EQ(CGContextGetClipBoundingBox(c).size.width, 10);
  CGContextRestoreGState(c);
  bitmap.fill(0, 0, 1, 1, CGRectMake(0, 10, 20, 10));
  EXPECT_EQ(bitmap.at(15, 15), blue);

  // Even-odd against winding on two nested squares wound the same way.
  CGContextAddRect(c, CGRectMake(0, 0, 20, 10));
  CGContextAddRect(c, CGRectMake(5, 2, 10, 6));
  // Two outlines of the same direction surround the point, giving a winding number of 2: inside by
  // the non-zero rule, outside by even-odd. These queries leave the path in place for the fill
  // below.
  EXPECT_TRUE(CGContextPathContainsPoint(c, CGPointMake(10, 5), kCGPathFill));
  EXPECT_FALSE(CGContextPathContainsPoint(c, CGPointMake(10, 5), kCGPathEOFill));
  CGContextSetRGBFillColor(c, 0, 0, 0, 1);
  CGContextEOFillPath(c);
  EXPECT_EQ(bitmap.at(1, 1), black);
  EXPECT_EQ(bitmap.at(7, 5), red) << "the inner square is a hole";
}

TEST_F(CGContextPaint, BlendModesCompositeAsNamed) {
  struct Case {
    CGBlendMode mode;
    std::uint32_t expected;
  } cases[] = {
      {kCGBlendModeNormal, 0xFFFF0000u},
      {kCGBlendModeMultiply, 0xFF800000u},
      {kCGBlendModeScreen, 0xFFFF8080u},
      {kCGBlendModeDarken, 0xFF800000u},
      {kCGBlendModeCopy, 0xFFFF0000u},
      {kCGBlendModeClear, 0u},
  };
  // With red over half grey, multiply gives 1 * 0.5 = 0.5 for red and 0 for the rest. Screen gives
  // 1 for red and 1 - 1 * 0.5 = 0.5 for green and blue, hence 0xFFFF8080.
  for (const Case& each : cases) {
    // The mode of the previous pass is still set. Without this reset the grey backdrop would be
    // blended with it, and after multiply it would come out too dark.
    CGContextSetBlendMode(c, kCGBlendModeNormal);
    bitmap.fill(0.5, 0.5, 0.5, 1, CGRectMake(0, 0, 20, 20));
    CGContextSetBlendMode(c, each.mode);
    bitmap.fill(1, 0, 0, 1, CGRectMake(0, 0, 10, 10));
    EXPECT_TRUE(near(bitmap.at(5, 5), each.expected, 1)) << each.mode << ": " << std::hex << bitmap.at(5, 5);
    // Copy and clear also have to stay within the filled square and leave the rest of the backdrop
    // alone.
    EXPECT_TRUE(near(bitmap.at(15, 15), 0xFF808080u, 1)) << each.mode << " outside the shape";
  }
}

TEST_F(CGContextPaint, AlphaAppliesOnceToATransparencyLayer) {
  bitmap.fill(0, 0, 1, 1, CGRectMake(0, 0, 20, 20));
  // Set before the layer begins, so it applies to the finished layer as a whole. Half white over
  // blue gives 0.5, 0.5, 1, or 0xFF8080FF, also where the two fills overlap in columns 8 to 11.
  CGContextSetAlpha(c, 0.5);
  CGContextBeginTransparencyLayer(c, nullptr);
  bitmap.fill(1, 1, 1, 1, CGRectMake(0, 0, 12, 20));
  bitmap.fill(1, 1, 1, 1, CGRectMake(8, 0, 12, 20));
  CGContextEndTransparencyLayer(c);
  EXPECT_TRUE(near(bitmap.at(10, 10), 0xFF8080FFu, 1)) << std::hex << bitmap.at(10, 10);
  EXPECT_EQ(bitmap.at(10, 10), bitmap.at(2, 10)) << "overlaps inside the layer do not add up";

  // The alpha of 0.5 still holds after the layer. Pixel (3, 3) is covered once and (1, 1) twice,
  // so the second ends up closer to white.
  bitmap.fill(1, 1, 1, 1, CGRectMake(0, 0, 4, 4));
  bitmap.fill(1, 1, 1, 1, CGRectMake(0, 0, 2, 2));
  EXPECT_NE(bitmap.at(1, 1), bitmap.at(3, 3)) << "outside a layer each fill has the alpha";
}

// Callback with one input and four outputs: red, green, blue and alpha. The first argument, the
// info pointer, is unused and passed as null.
void twoColours(void*, const CGFloat* in, CGFloat* out) {
  // Red at 0 to blue at 1, opaque.
  out[0] = 1 - in[0];
  out[1] = 0;
  out[2] = in[0];
  out[3] = 1;
}

// The domain holds one pair of bounds for the input and the range four pairs, one for each output.
// The caller releases the function returned.
CGFunctionRef redToBlue() {
  const CGFloat domain[] = {0, 1};
  const CGFloat range[] = {0, 1, 0, 1, 0, 1, 0, 1};
  const CGFunctionCallbacks callbacks = {0, twoColours, nullptr};
  return CGFunctionCreate(nullptr, 1, domain, 4, range, &callbacks);
}

TEST_F(CGContextPaint, ShadingsEndInTheFunctionsEndColours) {
  CGColorSpaceRef space = CGColorSpaceCreateDeviceRGB();
  CGFunctionRef function = redToBlue();
  // The colours run from x = 5 to x = 15. Pixel 5 has its centre at 5.5, a twentieth of the way,
  // so it is off pure red by about 13 of 255, within the tolerance of 16.
  CGShadingRef axial = CGShadingCreateAxial(space, CGPointMake(5, 0), CGPointMake(15, 0), function, false, true);
  CGContextDrawShading(c, axial);
  EXPECT_EQ(bitmap.at(2, 10), 0u) << "not extended before the start";
  EXPECT_TRUE(near(bitmap.at(5, 10), red, 16));
  EXPECT_TRUE(near(bitmap.at(14, 10), blue, 16));
  EXPECT_EQ(bitmap.at(18, 10), blue) << "extended after the end";

  RGBBitmap round(20, 20);
  CGShadingRef radial = CGShadingCreateRadial(space, CGPointMake(10, 10), 0, CGPointMake(10, 10), 5, function, true, true);
  CGContextDrawShading(round.context(), radial);
  // The centre of this pixel lies about 0.71 from the middle, or 0.14 of the radius of 5. That
  // shifts it by some 36 of 255, hence the wider tolerance.
  EXPECT_TRUE(near(round.at(10, 10), red, 40));
  EXPECT_EQ(round.at(0, 0), blue);
  CGShadingRelease(radial);
  CGShadingRelease(axial);
  CGFunctionRelease(function);
  CGColorSpaceRelease(space);
}

// Paints only the lower left quarter of the 4 by 4 cell, so that the gaps between painted squares
// show the steps. It sets its own colour because the pattern is created as a coloured one.
void drawCorner(void*, CGContextRef cell) {
  CGContextSetRGBFillColor(cell, 0, 0, 0, 1);
  CGContextFillRect(cell, CGRectMake(0, 0, 2, 2));
}

TEST_F(CGContextPaint, PatternsTileTheirCellAtTheirSteps) {
  const CGPatternCallbacks callbacks = {0, drawCorner, nullptr};
  CGPatternRef pattern = CGPatternCreate(nullptr, CGRectMake(0, 0, 4, 4), CGAffineTransformIdentity, 4, 4,
                                         kCGPatternTilingConstantSpacing, true, &callbacks);
  // A coloured pattern brings its own colours, so alpha is the only component passed.
  const CGFloat alpha = 1;
  CGContextSetFillPattern(c, pattern, &alpha);
  CGContextFillRect(c, CGRectMake(0, 0, 20, 20));
  // A pixel is painted when both coordinates leave 0 or 1 after division by 4: 17 leaves 1 and is
  // black, 18 leaves 2 and is clear.
  for (const auto& [x, y, painted] : std::vector<std::tuple<int, int, bool>>{
           {1, 1, true}, {3, 1, false}, {5, 1, true}, {1, 3, false}, {1, 5, true}, {17, 17, true}, {18, 18, false}})
    EXPECT_EQ(bitmap.at(x, y), painted ? black : 0u) << x << "," << y;
  CGPatternRelease(pattern);
}

TEST_F(CGContextPaint, AShadowFollowsItsOffsetUpward) {
  CGColorRef shadow = CGColorCreateGenericRGB(0, 0, 1, 1);
  // Moves the shadow of pixels 2 to 5 to 8 to 11 on both axes. With no blur its edges are exact,
  // so (9, 9) is pure blue and (7, 3) stays clear.
  CGContextSetShadowWithColor(c, CGSizeMake(6, 6), 0, shadow);
  bitmap.fill(1, 0, 0, 1, CGRectMake(2, 2, 4, 4));
  EXPECT_EQ(bitmap.at(3, 3), red);
  EXPECT_EQ(bitmap.at(9, 9), blue) << "the shadow lies up and right";
  EXPECT_EQ(bitmap.at(7, 3), 0u);
  CGContextSetShadowWithColor(c, CGSizeMake(6, 6), 4, nullptr);
  // With a shadow this square would darken columns 18 and 19 in rows 8 to 11, which is where the
  // probe looks.
  bitmap.fill(1, 0, 0, 1, CGRectMake(12, 2, 4, 4));
  EXPECT_EQ(bitmap.at(19, 9), 0u) << "no colour, no shadow";

  RGBBitmap blurred(30, 30);
  CGContextSetShadowWithColor(blurred.context(), CGSizeMake(0, 0), 6, shadow);
  blurred.fill(1, 0, 0, 1, CGRectMake(10, 10, 10, 10));
  // The alpha two columns left of the square. With no offset, only the blur can put anything here,
  // and it must be partly transparent.
  const int outside = cg_testing::channel(blurred.at(8, 15), 24);
  EXPECT_GT(outside, 0) << "a blurred shadow spreads past the shape";
  EXPECT_LT(outside, 255);
  CGColorRelease(shadow);
}

TEST_F(CGContextPaint, AnImageMaskPaintsTheFillColourWhereItsSamplesAreZero) {
  // Two rows of two samples, top row first. In an image mask 0 paints and 255 blocks, so the top
  // left and bottom right quarters get the colour.
  const std::vector<std::uint8_t> samples = {0, 255, 255, 0};
  CGDataProviderRef provider = cg::providerOf(samples);
  CGImageRef mask = CGImageMaskCreate(2, 2, 8, 8, 2, provider, nullptr, false);
  ASSERT_NE(mask, nullptr);
  EXPECT_TRUE(CGImageIsMask(mask));
  EXPECT_EQ(CGImageGetColorSpace(mask), nullptr);
  // Keeps each sample a flat block of 10 by 10 pixels instead of blending it with its neighbours.
  CGContextSetInterpolationQuality(c, kCGInterpolationNone);
  CGContextSetRGBFillColor(c, 0, 1, 0, 1);
  CGContextDrawImage(c, CGRectMake(0, 0, 20, 20), mask);
  EXPECT_EQ(bitmap.at(5, 15), 0xFF00FF00u) << "the first sample is the top left";
  EXPECT_EQ(bitmap.at(15, 15), 0u);
  EXPECT_EQ(bitmap.at(5, 5), 0u);
  EXPECT_EQ(bitmap.at(15, 5), 0xFF00FF00u);

  RGBBitmap clipped(20, 20);
  CGContextSetInterpolationQuality(clipped.context(), kCGInterpolationNone);
  // As a clip the mask keeps its sense: fills pass where samples are 0, so the same quarters show.
  CGContextClipToMask(clipped.context(), CGRectMake(0, 0, 20, 20), mask);
  clipped.fill(1, 0, 0, 1, CGRectMake(0, 0, 20, 20));
  EXPECT_EQ(clipped.at(5, 15), red);
  EXPECT_EQ(clipped.at(15, 15), 0u);

  CGImageRelease(mask);
  CGDataProviderRelease(provider);
  std::vector<std::uint8_t> tooFew(3);
  CGDataProviderRef shortProvider = cg::providerOf(tooFew);
  // Two rows of two bytes need four, and the provider has three, so no mask may be created.
  EXPECT_EQ(CGImageMaskCreate(2, 2, 8, 8, 2, shortProvider, nullptr, false), nullptr) << "rows past the data";
  CGDataProviderRelease(shortProvider);
}

TEST_F(CGContextPaint, TheStrokedPathIsTheStrokesOutline) {
  CGContextSetLineWidth(c, 4);
  CGContextMoveToPoint(c, 2, 10);
  CGContextAddLineToPoint(c, 18, 10);
  CGContextAddLineToPoint(c, 18, 2);
  // Swaps the line for the outline of its stroke. At a width of 4 the level part spans y from 8 to
  // 12, so 11.5 is inside and 12.5 outside; the upright part spans x from 16 to 20.
  CGContextReplacePathWithStrokedPath(c);
  EXPECT_TRUE(CGContextPathContainsPoint(c, CGPointMake(10, 11.5), kCGPathFill));
  EXPECT_FALSE(CGContextPathContainsPoint(c, CGPointMake(10, 12.5), kCGPathFill));
  EXPECT_TRUE(CGContextPathContainsPoint(c, CGPointMake(19.5, 5), kCGPathFill));
  CGContextSetRGBFillColor(c, 0, 0, 0, 1);
  CGContextFillPath(c);
  EXPECT_EQ(bitmap.at(10, 9), black);
  EXPECT_EQ(bitmap.at(10, 13), 0u);
}

TEST_F(CGContextPaint, ClearAndGlobalAlpha) {
  bitmap.fill(1, 0, 0, 1, CGRectMake(0, 0, 20, 20));
  CGContextClearRect(c, CGRectMake(0, 0, 10, 20));
  EXPECT_EQ(bitmap.at(5, 5), 0u);
  CGContextSetAlpha(c, 0.5);
  bitmap.fill(1, 1, 1, 1, CGRectMake(0, 0, 10, 10));
  // White at half alpha on cleared pixels: the colours are stored premultiplied, so all four
  // channels read 0x80.
  EXPECT_TRUE(near(bitmap.at(5, 5), 0x80808080u, 1)) << std::hex << bitmap.at(5, 5);
}

TEST_F(CGContextPaint, TheTransformationMapsUserSpaceToPixels) {
  const CGAffineTransform base = CGContextGetCTM(c);
  // The base matrix turns the upward y of user space into rows counted from the top: device y = 20
  // - y.
  EXPECT_EQ(base.d, -1);
  EXPECT_EQ(base.ty, 20);
  CGContextTranslateCTM(c, 10, 0);
  CGContextScaleCTM(c, 2, 2);
  // The scale applies before the shift, so x maps to 10 + 2x and the square covers columns 10 to
  // 13 and rows 0 to 3.
  bitmap.fill(1, 0, 0, 1, CGRectMake(0, 0, 2, 2));
  EXPECT_EQ(bitmap.at(13, 3), red);
  EXPECT_EQ(bitmap.at(9, 3), 0u);
  const CGRect device = CGContextConvertRectToDeviceSpace(c, CGRectMake(0, 0, 1, 1));
  EXPECT_EQ(device.origin.x, 10);
  // The height stays positive although the base matrix flips y.
  EXPECT_EQ(device.size.height, 2);
  CGContextScaleCTM(c, 0, 1);  // would collapse user space: ignored
  EXPECT_EQ(CGContextGetCTM(c).a, 2);
}

}  // namespace
