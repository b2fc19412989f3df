#include "native/core/Frameworks.h"
#include "native/graphics/NSImage.h"
#include "platform/framework/Exceptions.h"
#include "platform/framework/Picture.h"
#include "platform/objc/AutoreleasePool.h"
#include "platform/shims/Shims.h"

#include <gtest/gtest.h>

namespace {

using Cocoa::NSImage;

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
  auto picture = std::make_shared<Picture>(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      picture->Pixel(x, y, Color{static_cast<std::uint8_t>(x * 13), static_cast<std::uint8_t>(y * 17),
                                 static_cast<std::uint8_t>(x * y), static_cast<std::uint8_t>(x % 3 == 0 ? 0 : 255 - y)});
  return picture;
}

TEST_F(NSImageTest, PictureToImageAndBackKeepsSizeAndPixels) {
  for (auto [width, height] : {std::pair{1, 1}, std::pair{16, 16}, std::pair{7, 3}}) {
    auto picture = patterned(width, height);
    NSImage image(picture);
    EXPECT_EQ(image.Size().width, width);
    EXPECT_EQ(image.Size().height, height);
    auto back = image.MakePicture();
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->Width(), width);
    ASSERT_EQ(back->Height(), height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const Color expected = picture->Pixel(x, y);
        const Color actual = back->Pixel(x, y);
        if (expected.Alpha == 255) EXPECT_EQ(actual.Alpha, 255);
        else EXPECT_EQ(actual, expected) << x << "," << y;
      }
  }
}

TEST_F(NSImageTest, StatusIconRoadGivesTemplateImageOfPointSize) {
  auto image = NSImage::CreateWithPicture(patterned(32, 32));
  image->Template(true);
  image->SetSize(16, 16);
  EXPECT_TRUE(image->Template());
  EXPECT_EQ(image->Size().width, 16);
  EXPECT_EQ(image->Size().height, 16);
  EXPECT_EQ(image->MakePicture()->Width(), 32);
}

TEST_F(NSImageTest, TemplateFlagIsPerImageAndRoundTrips) {
  NSImage first(Cocoa::NSMakeSize(4, 4));
  NSImage second(Cocoa::NSMakeSize(4, 4));
  EXPECT_FALSE(first.Template());
  first.Template(true);
  EXPECT_TRUE(first.Template());
  EXPECT_FALSE(second.Template());
  first.Template(false);
  EXPECT_FALSE(first.Template());
}

TEST_F(NSImageTest, FreedImageLeavesNoFlagForItsSuccessor) {
  for (int i = 0; i < 50; ++i) {
    NSImage image(Cocoa::NSMakeSize(2, 2));
    EXPECT_FALSE(image.Template());
    image.Template(true);
  }
}

TEST_F(NSImageTest, NilPictureRaisesOrGivesNil) {
  const std::shared_ptr<Picture> none;
  EXPECT_EQ(NSImage::CreateFromPicture(none), nullptr);
  for (auto make : {+[](const std::shared_ptr<Picture>& p) { NSImage image(p); },
                    +[](const std::shared_ptr<Picture>& p) { NSImage::CreateWithPicture(p); }}) {
    try {
      make(none);
      ADD_FAILURE() << "no exception";
    } catch (const NilObjectException& e) {
      EXPECT_STREQ(e.what(), "NSImage.Constructor: Picture argument cannot be nil.");
    }
  }
}

TEST_F(NSImageTest, ImagesWithoutPixelsGiveNoPicture) {
  NSImage unreadable(std::filesystem::path("/nonexistent/none.png"));
  EXPECT_EQ(unreadable.Id(), nullptr);
  EXPECT_EQ(unreadable.MakePicture(), nullptr);
}

TEST_F(NSImageTest, CopyIsANewImageWithThePixels) {
  auto image = NSImage::CreateFromPicture(patterned(5, 5));
  auto copy = image->Copy();
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy->Id(), image->Id());
  EXPECT_EQ(copy->MakePicture()->Pixel(4, 4), image->MakePicture()->Pixel(4, 4));
}

TEST_F(NSImageTest, NamedImagesResolveThroughTheirConstants) {
  EXPECT_EQ(NSImage::ImageNamed("no such image here"), nullptr);
  EXPECT_EQ(NSImage::NamedImage("NoSuchImageNameConstant"), nullptr);
  for (const char* symbol : {"NSImageNameAddTemplate", "NSImageNameRemoveTemplate"}) {
    SCOPED_TRACE(symbol);
    auto image = NSImage::NamedImage(symbol);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Id(), NSImage::ImageNamed(Cocoa::StringConstant(symbol))->Id());
    EXPECT_GT(image->Size().width, 0);
  }
}

}  // namespace
