/*
 * Exercises the image methods in use after shims::install: making an NSImage from a Core Graphics
 * image, getting one back, and the template flag. Pixel tests paint a cairo surface, pass it
 * through imageOf and cgImageOf, and compare the words read from both surfaces. The fixture asks
 * for the shared application and installs the shims before each test, and its pool holds the
 * temporary objects. Images made with alloc or copy, and the painted surfaces, belong to the test
 * and are released at its end.
 */
#include "platform/cg/CGGeometry.h"
#include "platform/cg/CGImage.h"
#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/ClassBuilder.h"
#include "platform/objc/Message.h"
#include "platform/shims/Shims.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

class ImageShims : public testing::Test {
 protected:
  // Runs before each test, so several tests in one process install the shims repeatedly.
  void SetUp() override {
    objc::send<id, "sharedApplication">(objc::cls<"NSApplication">());
    shims::install();
  }

  // An image (+1) made of a Core Graphics image of the surface.
  static id imageOf(cairo_surface_t* surface, CGSize size) {
    // This reference is dropped as soon as the image exists, so the image has to keep hold of the
    // pixels itself.
    CGImageRef pixels = cg::imageCopying(surface);
    id image = objc::send<id, "initWithCGImage:size:">(objc::send<id, "alloc">(objc::cls<"NSImage">()), pixels, size);
    CGImageRelease(pixels);
    return image;
  }

  objc::AutoreleasePool pool;
};

// Premultiplied pixels of every kind: opaque, half and fully transparent, with distinct colours.
cairo_surface_t* patterned(int width, int height) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  for (int y = 0; y < height; ++y) {
    // Rows lie a stride apart, counted in bytes, and that can be more than width * 4. The offset
    // is therefore added before the cast to 32-bit words.
    auto* row = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface));
    for (int x = 0; x < width; ++x) {
      const std::uint32_t alpha = x % 3 == 0 ? 255 : (x % 3 == 1 ? 128 : 0);
      // Colours are scaled by alpha and so never exceed it, as premultiplied ARGB requires. At x =
      // 1, y = 1 alpha is 128, red 40 * 128 / 255 = 20, green 60 * 128 / 255 = 30 and blue 64,
      // which makes the word 0x80141E40.
      const std::uint32_t red = (x * 40) % 256 * alpha / 255, green = (y * 60) % 256 * alpha / 255, blue = alpha / 2;
      row[x] = alpha << 24 | red << 16 | green << 8 | blue;
    }
  }
  // Cairo must be told that the pixels were written directly, or it may go on using what it had
  // cached.
  cairo_surface_mark_dirty(surface);
  return surface;
}

// Reads the raw premultiplied word, with alpha in the top 8 bits. There is no range check: x and y
// must lie on the surface.
std::uint32_t pixel(cairo_surface_t* surface, int x, int y) {
  return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface))[x];
}

CGSize sizeOf(id image) { return objc::send<CGSize, "size">(image); }
bool isTemplate(id image) { return objc::send<BOOL, "isTemplate">(image) != 0; }
void setTemplate(id image, bool value) { objc::send<void, "setTemplate:">(image, static_cast<BOOL>(value)); }
Class classOf(id object) { return objc::send<Class, "class">(object); }
bool isKind(id object, Class type) { return objc::send<BOOL, "isKindOfClass:">(object, type) != 0; }
// A null proposed rectangle asks for the image's own size. The casts give the null arguments the
// type id, since a bare nullptr would be deduced as another type. Callers do not release the
// result.
CGImageRef cgImageOf(id image, CGRect* proposed) {
  return objc::send<CGImageRef, "CGImageForProposedRect:context:hints:">(image, proposed, static_cast<id>(nullptr),
                                                                         static_cast<id>(nullptr));
}
id blankImage(Class type, CGSize size) { return objc::send<id, "initWithSize:">(objc::send<id, "alloc">(type), size); }

TEST_F(ImageShims, ImageOfACoreGraphicsImageTakesItsPixelSizeOrTheGivenOne) {
  cairo_surface_t* surface = patterned(6, 4);
  struct Case {
    CGSize given, expected;
  };
  // A given size of zero falls back to the pixel size, 6 by 4 here. Any other is taken as it is,
  // whether larger or smaller than the pixels.
  for (const Case& c : {Case{{0, 0}, {6, 4}}, Case{{16, 16}, {16, 16}}, Case{{3, 2}, {3, 2}}}) {
    id image = imageOf(surface, c.given);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(sizeOf(image).width, c.expected.width);
    EXPECT_EQ(sizeOf(image).height, c.expected.height);
    objc::send<void, "release">(image);
  }
  cairo_surface_destroy(surface);
}

TEST_F(ImageShims, CoreGraphicsImageOfAnImageKeepsEveryPixel) {
  cairo_surface_t* surface = patterned(7, 5);
  id image = imageOf(surface, {0, 0});
  CGImageRef back = cgImageOf(image, nullptr);
  ASSERT_NE(back, nullptr);
  // The size is settled first because pixel reads without checking its range.
  ASSERT_EQ(CGImageGetWidth(back), 7u);
  ASSERT_EQ(CGImageGetHeight(back), 5u);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) EXPECT_EQ(pixel(cg::surfaceOf(back), x, y), pixel(surface, x, y)) << x << "," << y;
  objc::send<void, "release">(image);
  cairo_surface_destroy(surface);
}

TEST_F(ImageShims, CoreGraphicsImageHasTheProposedPixelSize) {
  cairo_surface_t* surface = patterned(4, 4);
  id image = imageOf(surface, {0, 0});
  struct Case {
    CGRect proposed;
    std::size_t width, height;
  };
  // The size of the rectangle decides and its origin does not: a rectangle at 5, 5 still gives 4
  // by 4 pixels.
  for (const Case& c : {Case{CGRectMake(0, 0, 8, 4), 8, 4}, Case{CGRectMake(0, 0, 2, 2), 2, 2}, Case{CGRectMake(5, 5, 4, 4), 4, 4}}) {
    CGRect proposed = c.proposed;
    CGImageRef made = cgImageOf(image, &proposed);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(CGImageGetWidth(made), c.width);
    EXPECT_EQ(CGImageGetHeight(made), c.height);
  }
  // One side of zero is enough for a null result, even with a height of 4.
  CGRect empty = CGRectMake(0, 0, 0, 4);
  EXPECT_EQ(cgImageOf(image, &empty), nullptr);
  objc::send<void, "release">(image);
  cairo_surface_destroy(surface);
}

TEST_F(ImageShims, NoImageWithoutPixelsAndABlankImageIsTransparent) {
  // The initialiser answers null when there is no image to take, so this test has nothing to
  // release for it.
  id none = objc::send<id, "initWithCGImage:size:">(objc::send<id, "alloc">(objc::cls<"NSImage">()),
                                                    static_cast<CGImageRef>(nullptr), CGSize{4, 4});
  EXPECT_EQ(none, nullptr);
  id blank = blankImage(objc::cls<"NSImage">(), CGSize{4, 4});
  CGImageRef transparent = cgImageOf(blank, nullptr);
  ASSERT_NE(transparent, nullptr);
  ASSERT_EQ(CGImageGetWidth(transparent), 4u);
  // The shift leaves the alpha byte alone, and that must be 0 for all 16 pixels.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(pixel(cg::surfaceOf(transparent), x, y) >> 24, 0u);
  objc::send<void, "release">(blank);
}

TEST_F(ImageShims, TemplateFlagIsPerImageAndLeavesItsClassAlone) {
  id first = blankImage(objc::cls<"NSImage">(), CGSize{4, 4});
  id second = blankImage(objc::cls<"NSImage">(), CGSize{4, 4});
  EXPECT_FALSE(isTemplate(first));
  setTemplate(first, true);
  // Setting the flag a second time must change nothing, and one clearing below must still be
  // enough.
  setTemplate(first, true);
  EXPECT_TRUE(isTemplate(first));
  EXPECT_FALSE(isTemplate(second));
  // While the flag is set, the class is asked for by message. Once it is cleared, object_getClass
  // further down looks at the object itself and must find plain NSImage too.
  EXPECT_EQ(classOf(first), objc::cls<"NSImage">());
  EXPECT_TRUE(isKind(first, objc::cls<"NSImage">()));

  // The copy takes over the flag as it stands now and keeps it when the original's is cleared. It
  // is owned here, like the other two.
  id copy = objc::send<id, "copy">(first);
  EXPECT_TRUE(isTemplate(copy));
  setTemplate(first, false);
  EXPECT_FALSE(isTemplate(first));
  EXPECT_EQ(object_getClass(first), objc::cls<"NSImage">());
  EXPECT_TRUE(isTemplate(copy));
  for (id image : {first, second, copy}) objc::send<void, "release">(image);
}

TEST_F(ImageShims, TemplateFlagWorksOnSubclassesOfImages) {
  // Static because a class name can be registered only once in a process, while the test may run
  // again.
  static const Class subclass = objc::ClassBuilder("GRTestImageSubclass", "NSImage").registerClass();
  id image = blankImage(subclass, CGSize{2, 2});
  // The last true shows that the flag can be set again after it was cleared.
  for (bool value : {true, false, true}) {
    setTemplate(image, value);
    EXPECT_EQ(isTemplate(image), value);
    EXPECT_EQ(classOf(image), subclass);
    EXPECT_TRUE(isKind(image, subclass));
  }
  objc::send<void, "release">(image);
}

}  // namespace
