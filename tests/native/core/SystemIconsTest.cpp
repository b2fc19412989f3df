/*
 * Checks the pictures made from named system images, from template shapes and from file icons:
 * their size in pixels, their colour and their transparency. The fixture sets up the shared
 * application and the shims before each test, since the images come from AppKit. An unknown name
 * or a null file gives no picture, whereas a null template raises.
 */
#include "native/core/MacOSFolderItemExtension.h"
#include "native/core/SystemIcons.h"
#include "native/graphics/NSImage.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/framework/gui/Picture.h"
#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/Strings.h"
#include "platform/shims/Shims.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

class SystemIconsTest : public testing::Test {
 protected:
  void SetUp() override {
    objc::send<::id, "sharedApplication">(objc::cls<"NSApplication">());
    shims::install();
  }
  // A member rather than a local of SetUp, so that objects autoreleased there and in the test body
  // live until the test is over.
  objc::AutoreleasePool pool;
};

TEST_F(SystemIconsTest, NamedImagesRenderAtTheAskedSize) {
  Cocoa::NSImage::AddTemplate()->Size(Cocoa::NSMakeSize(20, 10));  // the shared image, in this process only
  struct Case {
    double width, height;
    int expectedWidth, expectedHeight;
  };
  // A zero side follows from the other by the image's 20 x 10 shape: width 32 gives height 32 * 10
  // / 20 = 16, height 5 gives width 10. Two given sides are taken as they are, even if they
  // distort; two zeros keep the image's own size.
  for (const Case& c : {Case{32, 0, 32, 16}, Case{0, 5, 10, 5}, Case{7, 9, 7, 9}, Case{0, 0, 20, 10}}) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    auto picture = SystemIcons::GetPictureFromName("NSImageNameAddTemplate", c.width, c.height);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), c.expectedWidth);
    EXPECT_EQ(picture->Height(), c.expectedHeight);
  }
  EXPECT_EQ(SystemIcons::GetPictureFromName("NSImageNameNoSuchImageAnywhere", 16, 16), nullptr);
}

TEST_F(SystemIconsTest, TemplateTakesTheColourWhereItHasItsShape) {
  auto shape = std::make_shared<Picture>(3, 1);
  shape->Pixel(0, 0, Color{0, 0, 0, 0});
  shape->Pixel(1, 0, Color{0, 0, 0, 128});
  // The fourth component is transparency, not opacity: 0 is solid and 255 fully clear.
  const Color blue{20, 40, 200, 0};
  auto tinted = SystemIcons::IconTemplateSetColor(shape, blue);
  ASSERT_EQ(tinted->Width(), 3);
  EXPECT_EQ(tinted->Pixel(0, 0), blue);
  EXPECT_NEAR(tinted->Pixel(1, 0).Alpha, 128, 1);
  EXPECT_NEAR(tinted->Pixel(1, 0).Blue, 200, 2);
  // This pixel was never set, so it is clear in the shape and has to stay clear when tinted.
  EXPECT_EQ(tinted->Pixel(2, 0).Alpha, 255);
  // The tint goes into a new picture; the caller's shape keeps its black.
  EXPECT_EQ(shape->Pixel(0, 0), (Color{0, 0, 0, 0}));
  EXPECT_THROW(SystemIcons::IconTemplateSetColor(nullptr, blue), NilObjectException);
}

TEST_F(SystemIconsTest, FileIconsArePicturesOfTheAskedSize) {
  const auto file = testing_support::Sandbox::current().makeFolder("icons") / "feed.xml";
  std::ofstream(file) << "<rss/>";
  auto icon = MacOSFolderItemExtension::Icon(std::make_shared<FolderItem>(file), 24);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->Width(), 24);
  EXPECT_EQ(icon->Height(), 24);
  EXPECT_EQ(MacOSFolderItemExtension::Icon(nullptr, 24), nullptr);
}

}  // namespace
