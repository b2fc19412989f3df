/*
 * Tests images and contexts built on cairo surfaces. A helper numbers the pixels of a surface by
 * position, so that a copy, flip or shift shows in the values read back. The tests copy such
 * surfaces into images, check ownership and the handling of null or foreign references, and draw
 * the images through a context placed on a cairo painter. Results are read from the target
 * surface, whose rows count from the top while the context's y counts from the bottom.
 */
#include "platform/cf/CFString.h"
#include "platform/cg/CGContext.h"
#include "platform/cg/CGImage.h"
#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/Strings.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// A surface whose every pixel is a different opaque colour: 0xFF, x, y, 7.
Surface numbered(int width, int height) {
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), &cairo_surface_destroy);
  for (int y = 0; y < height; ++y) {
    // Rows are found by the stride cairo reports, in bytes, as a row may be longer than its
    // pixels.
    auto* row = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface.get()) +
                                                 y * cairo_image_surface_get_stride(surface.get()));
    // The column goes in the red byte and the row in the green one: (2, 1) becomes 0xFF020107.
    // Both must stay below 256 or they spill into the next channel.
    for (int x = 0; x < width; ++x) row[x] = 0xFF000007u | static_cast<std::uint32_t>(x) << 16 | static_cast<std::uint32_t>(y) << 8;
  }
  // Cairo has to be told about pixels written behind its back before it uses the surface again.
  cairo_surface_mark_dirty(surface.get());
  return surface;
}

// Takes y from the top, the opposite of the context's user space. The flush completes pending
// drawing before memory is read.
std::uint32_t pixel(cairo_surface_t* surface, int x, int y) {
  cairo_surface_flush(surface);
  return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface) +
                                          y * cairo_image_surface_get_stride(surface))[x];
}

TEST(CGImage, IsACoreFoundationTypeHoldingACopyOfTheSurface) {
  objc::AutoreleasePool pool;
  Surface source = numbered(3, 2);
  CGImageRef image = cg::imageCopying(source.get());
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(CGImageGetWidth(image), 3u);
  EXPECT_EQ(CGImageGetHeight(image), 2u);
  EXPECT_EQ(CFGetTypeID(image), CGImageGetTypeID());
  CFStringRef description = CFCopyTypeIDDescription(CGImageGetTypeID());
  EXPECT_EQ(objc::text(reinterpret_cast<id>(const_cast<void*>(static_cast<const void*>(description)))), "CGImage");
  CFRelease(description);

  cairo_t* painter = cairo_create(source.get());
  cairo_paint(painter);  // black over the original
  cairo_destroy(painter);
  // The source is black by now, so finding the old number proves that the image holds its own
  // pixels.
  EXPECT_EQ(pixel(cg::surfaceOf(image), 2, 1), 0xFF020107u);

  EXPECT_EQ(CGImageRetain(image), image);
  // The first reference came from the creation and the second from the retain, so two releases are
  // needed in all.
  EXPECT_EQ(CFGetRetainCount(image), 2);
  CGImageRelease(image);
  EXPECT_EQ(CFGetRetainCount(image), 1);
  CGImageRelease(image);
}

TEST(CGImage, NullAndForeignReferencesAnswerNothing) {
  objc::AutoreleasePool pool;
  EXPECT_EQ(CGImageGetWidth(nullptr), 0u);
  EXPECT_EQ(CGImageRetain(nullptr), nullptr);
  CGImageRelease(nullptr);
  EXPECT_EQ(cg::surfaceOf(nullptr), nullptr);
  // A live object of another class, cast to an image reference: the functions must notice the type
  // and answer 0 or null.
  const auto string = reinterpret_cast<CGImageRef>(objc::string("not an image"));
  EXPECT_EQ(CGImageGetHeight(string), 0u);
  EXPECT_EQ(cg::surfaceOf(string), nullptr);
  // An alpha-only surface is not accepted as an image source, and the copy returns null.
  Surface mask(cairo_image_surface_create(CAIRO_FORMAT_A8, 2, 2), &cairo_surface_destroy);
  EXPECT_EQ(cg::imageCopying(mask.get()), nullptr);
  EXPECT_EQ(cg::imageCopying(nullptr), nullptr);
}

TEST(CGContext, DrawsImagesUprightInBottomLeftCoordinates) {
  objc::AutoreleasePool pool;
  Surface source = numbered(2, 2);
  CGImageRef image = cg::imageCopying(source.get());
  Surface target(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4), &cairo_surface_destroy);
  cairo_t* painter = cairo_create(target.get());
  // The 4 is the target's height, needed to turn upward y into surface rows. The rectangle drawn
  // below, at y 0 with height 2, lands in rows 2 and 3.
  CGContextRef context = cg::contextOn(painter, 4);
  cairo_destroy(painter);  // the context keeps its own reference
  EXPECT_EQ(CFGetTypeID(context), CGContextGetTypeID());

  CGContextDrawImage(context, CGRectMake(2, 0, 2, 2), image);
  // The bottom-right quarter, the image's first row above its second.
  EXPECT_EQ(pixel(target.get(), 2, 2), 0xFF000007u);
  EXPECT_EQ(pixel(target.get(), 3, 2), 0xFF010007u);
  EXPECT_EQ(pixel(target.get(), 2, 3), 0xFF000107u);
  EXPECT_EQ(pixel(target.get(), 3, 3), 0xFF010107u);
  EXPECT_EQ(pixel(target.get(), 2, 1), 0u);
  EXPECT_EQ(pixel(target.get(), 1, 3), 0u);

  // A rectangle without width and a null image must both draw nothing, so the bottom left corner
  // stays clear.
  CGContextDrawImage(context, CGRectMake(0, 0, 0, 2), image);
  CGContextDrawImage(context, CGRectMake(0, 0, 2, 2), nullptr);
  EXPECT_EQ(pixel(target.get(), 0, 3), 0u);
  CGContextRelease(context);
  CGImageRelease(image);
}

TEST(CGContext, ScalesTheImageIntoTheRectangle) {
  objc::AutoreleasePool pool;
  Surface source = numbered(1, 1);
  CGImageRef image = cg::imageCopying(source.get());
  Surface target(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 3, 3), &cairo_surface_destroy);
  cairo_t* painter = cairo_create(target.get());
  CGContextRef context = cg::contextOn(painter, 3);
  cairo_destroy(painter);
  CGContextDrawImage(context, CGRectMake(0, 0, 3, 3), image);
  // The single pixel has to fill all nine at full strength. Smoothing against the emptiness around
  // the image would make the outer ones partly transparent.
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(pixel(target.get(), x, y), 0xFF000007u) << x << "," << y;
  CGContextRelease(context);
  CGImageRelease(image);
}

}  // namespace
