/*
 * Creates bitmap contexts over the caller's memory or their own and checks the raw bytes that
 * drawing leaves there. One table holds pixel layouts that must work, with the bytes of a red
 * pixel in each; another holds parameters that must be refused with a null context. The last test
 * takes an image from a grey context, then draws again and releases the context, to show that the
 * image keeps its own samples.
 */
#include "platform/cg/CGBitmapContext.h"
#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/Strings.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace {

struct Layout {
  const char* name;
  CGColorSpaceModel model;  // kCGColorSpaceModelUnknown: no colour space
  std::uint32_t bitmapInfo;
  size_t bitsPerPixel;
  std::array<std::uint8_t, 4> redPixel;  // the bytes of an opaque red pixel (the first bitsPerPixel / 8)
};

// The caller owns the space returned. Models other than RGB and monochrome give null, which the
// alpha-only layout passes on as its missing colour space.
CGColorSpaceRef spaceOf(CGColorSpaceModel model) {
  if (model == kCGColorSpaceModelRGB) return CGColorSpaceCreateDeviceRGB();
  if (model == kCGColorSpaceModelMonochrome) return CGColorSpaceCreateDeviceGray();
  return nullptr;
}

TEST(CGBitmapContext, DrawsIntoTheCallersBlockInItsLayout) {
  objc::AutoreleasePool pool;
  // The same red differs in memory by layout: 32-bit little-endian order stores the ARGB word
  // backwards, so blue comes first and alpha last. Without alpha, RGBX still expects 255 in its
  // padding byte.
  const Layout layouts[] = {
      {"BGRA", kCGColorSpaceModelRGB, kCGImageAlphaPremultipliedFirst | kCGBitmapByteOrder32Little, 32, {0, 0, 255, 255}},
      {"RGBA", kCGColorSpaceModelRGB, kCGImageAlphaPremultipliedLast, 32, {255, 0, 0, 255}},
      {"ARGB", kCGColorSpaceModelRGB, kCGImageAlphaPremultipliedFirst | kCGBitmapByteOrder32Big, 32, {255, 255, 0, 0}},
      {"RGBX", kCGColorSpaceModelRGB, kCGImageAlphaNoneSkipLast, 32, {255, 0, 0, 255}},
      {"grey", kCGColorSpaceModelMonochrome, kCGImageAlphaNone, 8, {77}},
      {"alpha", kCGColorSpaceModelUnknown, kCGImageAlphaOnly, 8, {255}},
  };
  for (const Layout& layout : layouts) {
    // Rows of 7 pixels padded to 40 bytes, with a guard after the block.
    std::vector<std::uint8_t> block(40 * 3 + 8, 0xAB);
    // Clears the 120 bytes of the three rows and leaves the last eight at 0xAB, so a write past
    // the block shows up.
    std::fill(block.begin(), block.begin() + 40 * 3, 0);
    CGColorSpaceRef space = spaceOf(layout.model);
    CGContextRef c = CGBitmapContextCreate(block.data(), 7, 3, 8, 40, space, layout.bitmapInfo);
    ASSERT_NE(c, nullptr) << layout.name;
    EXPECT_EQ(CGBitmapContextGetBitsPerPixel(c), layout.bitsPerPixel) << layout.name;
    EXPECT_EQ(CGBitmapContextGetBytesPerRow(c), 40u);
    EXPECT_EQ(CGBitmapContextGetData(c), block.data());
    CGContextSetRGBFillColor(c, 1, 0, 0, 1);
    CGContextFillRect(c, CGRectMake(6, 2, 1, 1));  // the top row's last pixel
    const size_t bytes = layout.bitsPerPixel / 8;
    // The top row comes first in memory although y counts upward. Pixel 6 therefore starts at byte
    // 24 with four bytes a pixel, and at byte 6 with one.
    for (size_t i = 0; i < bytes; ++i) EXPECT_EQ(block[6 * bytes + i], layout.redPixel[i]) << layout.name << " byte " << i;
    EXPECT_EQ(block[0], 0) << layout.name;
    // Row 2 in memory starts at byte 80, so with four bytes a pixel this looks at byte 104. A
    // context that put y = 2 in the last row would have painted it.
    EXPECT_EQ(block[40 * 2 + 6 * bytes], 0) << layout.name << ": the bottom row is untouched";
    for (size_t i = 40 * 3; i < block.size(); ++i) ASSERT_EQ(block[i], 0xAB) << layout.name << ": past the block";
    CGImageRef image = CGBitmapContextCreateImage(c);
    EXPECT_EQ(CGImageGetWidth(image), 7u);
    EXPECT_EQ(CGImageGetHeight(image), 3u);
    CGImageRelease(image);
    CGContextRelease(c);
    CGColorSpaceRelease(space);
  }
}

TEST(CGBitmapContext, RefusesLayoutsItCannotDrawWithoutOverrunning) {
  objc::AutoreleasePool pool;
  CGColorSpaceRef rgb = CGColorSpaceCreateDeviceRGB();
  CGColorSpaceRef grey = CGColorSpaceCreateDeviceGray();
  // Each row is meant to fail for the one reason it names. Where the row length is 0 the context
  // picks its own, so length cannot be the cause; the first row gives 10 bytes where ten RGBA
  // pixels need 40.
  const struct {
    const char* what;
    size_t width, bitsPerComponent, bytesPerRow;
    CGColorSpaceRef space;
    std::uint32_t info;
  } refused[] = {
      {"a row smaller than its pixels", 10, 8, 10 * 8 / 8, rgb, kCGImageAlphaPremultipliedLast},
      {"16 bits a component", 10, 16, 0, rgb, kCGImageAlphaPremultipliedLast},
      {"alpha not premultiplied", 10, 8, 0, rgb, kCGImageAlphaLast},
      {"grey with alpha", 10, 8, 0, grey, kCGImageAlphaPremultipliedLast},
      {"RGB without alpha or padding", 10, 8, 0, rgb, kCGImageAlphaNone},
      {"no width", 0, 8, 0, rgb, kCGImageAlphaPremultipliedLast},
  };
  for (const auto& each : refused)
    EXPECT_EQ(CGBitmapContextCreate(nullptr, each.width, 4, each.bitsPerComponent, each.bytesPerRow, each.space, each.info),
              nullptr)
        << each.what;
  CGColorSpaceRelease(grey);
  CGColorSpaceRelease(rgb);
}

TEST(CGBitmapContext, AGreyContextsImageIsASnapshotOfItsSamples) {
  objc::AutoreleasePool pool;
  CGColorSpaceRef grey = CGColorSpaceCreateWithName(reinterpret_cast<CFStringRef>(objc::string("kCGColorSpaceGenericGray")));
  // Ten one-byte pixels in rows of 12 bytes leave two bytes of padding. The image must keep that
  // stride, which makes its data 12 * 4 = 48 bytes.
  CGContextRef c = CGBitmapContextCreate(nullptr, 10, 4, 8, 12, grey, kCGImageAlphaNone);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(CGBitmapContextGetWidth(c), 10u);
  EXPECT_EQ(CGBitmapContextGetBitsPerComponent(c), 8u);
  EXPECT_EQ(CGColorSpaceGetNumberOfComponents(CGBitmapContextGetColorSpace(c)), 1u);
  CGContextSetRGBFillColor(c, 1, 1, 1, 1);
  // Whitens columns 0 to 4, so in the first row sample 0 becomes 255 and sample 5 stays 0.
  CGContextFillRect(c, CGRectMake(0, 0, 5, 4));
  CGImageRef image = CGBitmapContextCreateImage(c);
  // If the image shared the context's memory, this fill would turn sample 5 white too.
  CGContextFillRect(c, CGRectMake(0, 0, 10, 4));  // after the snapshot
  CGContextRelease(c);  // the image outlives the context
  EXPECT_EQ(CGImageGetBitsPerPixel(image), 8u);
  EXPECT_EQ(CGImageGetBytesPerRow(image), 12u);
  EXPECT_FALSE(CGImageIsMask(image));
  // The copy belongs to the test and is released apart from the image.
  CFDataRef samples = CGDataProviderCopyData(CGImageGetDataProvider(image));
  ASSERT_EQ(CFDataGetLength(samples), 48);
  EXPECT_EQ(CFDataGetBytePtr(samples)[0], 255);
  EXPECT_EQ(CFDataGetBytePtr(samples)[5], 0);
  CFRelease(samples);
  CGImageRelease(image);
  CGColorSpaceRelease(grey);
}

}  // namespace
