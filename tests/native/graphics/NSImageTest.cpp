/*
 * Converts between Picture, NSImage, CGImage, image files and NSData, and checks that size, pixels
 * and ownership survive. Most tests start from patterned(), whose pixels can be computed again at
 * will, and compare the result with a fresh pattern, through expectSamePixels() where the whole
 * picture matters. Bad input falls into two groups: nil arguments raise an exception in the
 * constructors, while files or data that hold no image give a wrapper whose native object is null.
 * Retain counts are read where a wrapper takes over a native object.
 */
#include "native/core/Frameworks.h"
#include "native/foundation/NSData.h"
#include "native/graphics/CGImage.h"
#include "native/graphics/GraphicsWrappers.h"
#include "native/graphics/NSColor.h"
#include "native/graphics/NSImage.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/framework/gui/Picture.h"
#include "platform/objc/AutoreleasePool.h"
#include "platform/shims/Shims.h"
#include "tests/native/core/Retains.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

namespace {

using Cocoa::NSImage;
using Cocoa::NSMakeSize;

class NSImageTest : public testing::Test {
 protected:
  void SetUp() override {
    objc::send<::id, "sharedApplication">(objc::cls<"NSApplication">());
    shims::install();
  }
  objc::AutoreleasePool pool;
};

// A picture whose every pixel differs, with opaque, half and fully transparent ones.
std::shared_ptr<Picture> patterned(int width, int height) {
  // Alpha counts transparency: columns divisible by 3 get 0, opaque, and the others 255 - y, so
  // (1, 0) is fully transparent and (1, 2) gets 253. The casts wrap large values: at x = 20 red is
  // 260, stored as 4.
  auto picture = std::make_shared<Picture>(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      picture->Pixel(x, y, Color{static_cast<std::uint8_t>(x * 13), static_cast<std::uint8_t>(y * 17),
                                 static_cast<std::uint8_t>(x * y), static_cast<std::uint8_t>(x % 3 == 0 ? 0 : 255 - y)});
  return picture;
}

// The sizes are asserted first, so the loops do not read outside a smaller picture. A failed
// ASSERT leaves this function but not the test that called it.
void expectSamePixels(const Picture& expected, const Picture& actual) {
  ASSERT_EQ(actual.Width(), expected.Width());
  ASSERT_EQ(actual.Height(), expected.Height());
  for (int y = 0; y < expected.Height(); ++y)
    for (int x = 0; x < expected.Width(); ++x) {
      const Color e = expected.Pixel(x, y);
      const Color a = actual.Pixel(x, y);
      // A fully transparent pixel shows no colour, so its alpha alone has to match. Other pixels
      // must match exactly, even nearly invisible ones such as alpha 253.
      if (e.Alpha == 255) EXPECT_EQ(a.Alpha, 255) << x << "," << y;
      else EXPECT_EQ(a, e) << x << "," << y;
    }
}

// Passes if `make` raises NilObjectException with exactly this message. Another type of exception
// is not caught here and goes on to the caller.
template <class F>
void expectNilError(F&& make, const std::string& message) {
  try {
    make();
    ADD_FAILURE() << "no exception for " << message;
  } catch (const NilObjectException& e) {
    EXPECT_EQ(e.what(), message);
  }
}

TEST_F(NSImageTest, PictureToImageAndBackKeepsSizeAndPixels) {
  // The 7 × 3 picture would reveal width and height being swapped, which the two square ones
  // cannot.
  for (auto [width, height] : {std::pair{1, 1}, std::pair{16, 16}, std::pair{7, 3}}) {
    auto picture = patterned(width, height);
    for (const auto& image : {std::make_shared<NSImage>(picture), NSImage::CreateFromPicture(picture)}) {
      EXPECT_EQ(image->Size().width, width);
      EXPECT_EQ(image->Size().height, height);
      auto back = image->MakePicture();
      ASSERT_NE(back, nullptr);
      expectSamePixels(*picture, *back);
    }
  }
}

TEST_F(NSImageTest, PictureIsCopiedWhenTheImageIsMade) {
  auto picture = patterned(4, 4);
  NSImage image(picture);
  picture->Pixel(1, 1, Color{1, 2, 3, 0});
  // A fresh pattern stands for the original, since `picture` has changed: the image must still
  // give {13, 17, 1, 254} at (1, 1), not {1, 2, 3, 0}.
  EXPECT_EQ(image.MakePicture()->Pixel(1, 1), patterned(4, 4)->Pixel(1, 1));
}

TEST_F(NSImageTest, StatusIconRoadGivesTemplateImageOfPointSize) {
  auto image = NSImage::CreateWithPicture(patterned(32, 32));
  image->Template(true);
  // This changes the size in points of an image made from 32 × 32 pixels. MakePicture follows the
  // size in points, so the picture below is 16 wide.
  image->Size(NSMakeSize(16, 16));
  EXPECT_TRUE(image->Template());
  EXPECT_EQ(image->Size().width, 16);
  EXPECT_EQ(image->Size().height, 16);
  auto picture = image->MakePicture();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Width(), 16);
}

TEST_F(NSImageTest, CoreGraphicsImageOfTheProposedSize) {
  NSImage image(patterned(16, 16));
  struct Case {
    double width, height;
    std::size_t expectedWidth, expectedHeight;
  };
  // A side that is zero or negative falls back to the image's own 16. Each side does so alone,
  // with no scaling in proportion: 32 × 0 gives 32 × 16, not 32 × 32.
  for (const Case& c : {Case{32, 0, 32, 16}, Case{-5, -5, 16, 16}, Case{0, 8, 16, 8}, Case{0, 0, 16, 16}}) {
    auto made = image.MakeCGImage(c.width, c.height);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Width(), c.expectedWidth) << c.width << " x " << c.height;
    EXPECT_EQ(made->Height(), c.expectedHeight) << c.width << " x " << c.height;
    EXPECT_EQ(made->MakePicture()->Width(), static_cast<int>(c.expectedWidth));
  }
  Cocoa::NSRect rect{{0, 0}, {4, 2}};
  // A wrapper that is there but holds nil; it must be accepted as no context.
  const std::shared_ptr<Cocoa::NSObject> emptyContext = std::make_shared<Cocoa::NSObject>(nullptr, false);
  std::shared_ptr<CoreGraphics::CGImage> proposed;
  std::int64_t retains = 0;
  {
    // The count is read while this pool still holds the autoreleased reference, and draining the
    // pool must lower it by exactly one. `proposed` is declared outside, so the wrapper's own
    // retain is what keeps the image alive afterwards.
    objc::AutoreleasePool inner;
    proposed = image.CGImageForProposedRect(rect, emptyContext, nullptr);
    ASSERT_NE(proposed, nullptr);
    retains = proposed->RefCount();
  }
  EXPECT_EQ(proposed->Width(), 4u);
  EXPECT_EQ(proposed->RefCount(), retains - 1);  // the platform's answer was autoreleased, the wrapper's retain stays
}

TEST_F(NSImageTest, ImageOfACoreGraphicsImage) {
  auto cgImage = CoreGraphics::CGImage::NewCGImage(patterned(5, 3));
  // A size of zero means the image's own pixel size, 5 × 3. The 10 × 6 below sets the size in
  // points instead.
  NSImage ownSize(cgImage, NSMakeSize(0, 0));
  EXPECT_EQ(ownSize.Size().width, 5);
  EXPECT_EQ(ownSize.Size().height, 3);
  NSImage points(cgImage, NSMakeSize(10, 6));
  EXPECT_EQ(points.Size().width, 10);
  expectSamePixels(*patterned(5, 3), *ownSize.MakePicture());
  EXPECT_EQ(cgImage->MakeNSImage()->Size().width, 5);
  // The temporary wrapper lives until the end of this statement. A count of 1 means it is the sole
  // owner and that no extra retain was left over from making the image.
  EXPECT_EQ(native_test::retainCount(cgImage->MakeNSImage()->Id()), 1u);
}

TEST_F(NSImageTest, NilArgumentsRaiseWithTheirMessages) {
  const std::shared_ptr<Picture> noPicture;
  // CreateFromPicture and NewCGImage answer null for a null picture, whereas CreateWithPicture
  // below raises like the constructor.
  EXPECT_EQ(NSImage::CreateFromPicture(noPicture), nullptr);
  EXPECT_EQ(CoreGraphics::CGImage::NewCGImage(noPicture), nullptr);
  const std::string picture = "NSImage.Constructor: Picture argument cannot be nil.";
  expectNilError([&] { NSImage image(noPicture); }, picture);
  expectNilError([&] { NSImage::CreateWithPicture(noPicture); }, picture);
  const std::string cgImage = "NSImage.Constructor: CGImage argument cannot be nil.";
  expectNilError([] { NSImage image(std::shared_ptr<CoreGraphics::CGImage>(), NSMakeSize(0, 0)); }, cgImage);
  // A wrapper holding nil counts as nil too, with the same message as a null pointer.
  expectNilError([] { NSImage image(std::make_shared<CoreGraphics::CGImage>(nullptr, false), NSMakeSize(1, 1)); }, cgImage);
  // The braces are needed: with round brackets this would declare a function named `image`, and no
  // constructor would run.
  expectNilError([] { NSImage image{std::shared_ptr<FolderItem>()}; }, "NSImage.Constructor: Folderitem argument cannot be nil.");
  const std::string data = "NSImage.Constructor: NSData argument cannot be nil.";
  expectNilError([] { NSImage image{std::shared_ptr<Cocoa::NSData>()}; }, data);
  expectNilError([] { NSImage image(std::make_shared<Cocoa::NSData>(nullptr, false)); }, data);
}

TEST_F(NSImageTest, FilesAndDataWithoutAnImageGiveAWrapperOfNil) {
  // A path with no file does not raise. The wrapper exists with a null Id, and each call below
  // must cope with that.
  NSImage unreadable(std::make_shared<FolderItem>("/nonexistent/none.png"));
  EXPECT_EQ(unreadable.Id(), nullptr);
  EXPECT_EQ(unreadable.MakePicture(), nullptr);
  EXPECT_EQ(unreadable.MakeCGImage(4, 4), nullptr);
  EXPECT_TRUE(unreadable.VariantValue().IsNull());
  NSImage noImage(std::make_shared<Cocoa::NSData>(std::string("hello world")));
  EXPECT_EQ(noImage.Id(), nullptr);
}

TEST_F(NSImageTest, FilesAndDataOfAPictureGiveItsImage) {
  const auto file = testing_support::Sandbox::current().makeFolder("pictures") / "picture.png";
  patterned(6, 2)->Save(file);
  NSImage fromFile(std::make_shared<FolderItem>(file));
  EXPECT_EQ(fromFile.Size().width, 6);
  std::ifstream in(file, std::ios::binary);
  NSImage fromData(std::make_shared<Cocoa::NSData>(std::string(std::istreambuf_iterator<char>(in), {})));
  EXPECT_EQ(fromData.Size().height, 2);
  // PNG is lossless, so the pixels can be compared exactly, alpha included.
  expectSamePixels(*patterned(6, 2), *fromData.MakePicture());
}

TEST_F(NSImageTest, VariantValueIsThePicture) {
  NSImage image(patterned(3, 3));
  auto picture = image.VariantValue().As<Picture>();
  ASSERT_NE(picture, nullptr);
  expectSamePixels(*patterned(3, 3), *picture);
}

TEST_F(NSImageTest, CopyIsANewImageWithThePixels) {
  auto image = NSImage::CreateFromPicture(patterned(5, 5));
  auto copy = image->Copy();
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy->Id(), image->Id());
  // A copy arrives already owned by the caller; a count of 1 shows that the wrapper took that
  // reference over without adding another.
  EXPECT_EQ(native_test::retainCount(copy->Id()), 1u);
  EXPECT_EQ(copy->MakePicture()->Pixel(4, 4), image->MakePicture()->Pixel(4, 4));
}

}  // namespace
