/*
 * Checks the properties of the image wrapper: sizing, flags, name, cache mode, validity,
 * background colour and two attributes the platform lacks. The sizing and flag tests run tables of
 * cases, setting a value on a new image and reading it back. Several tests repeat the calls on a
 * wrapper of nil, where setters must do nothing and getters give an empty value. The fixture gets
 * the application object and then installs the shims before a test body runs.
 */
#include "native/graphics/NSColor.h"
#include "native/graphics/NSImage.h"
#include "platform/framework/gui/Picture.h"
#include "platform/objc/AutoreleasePool.h"
#include "platform/shims/Shims.h"
#include "tests/native/core/Retains.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using Cocoa::NSImage;
using Cocoa::NSMakeSize;

class NSImageAttributesTest : public testing::Test {
 protected:
  void SetUp() override {
    objc::send<::id, "sharedApplication">(objc::cls<"NSApplication">());
    shims::install();
  }
  objc::AutoreleasePool pool;
};

struct Sizing {
  double currentWidth, currentHeight;
  std::function<void(NSImage&)> change;
  double width, height;
};

TEST_F(NSImageAttributesTest, SizingKeepsTheRatioWhereItIsAsked) {
  // A zero side in SetSize follows from the other: from 32 × 16, a height of 8 gives 32 * 8 / 16 =
  // 16. SetMaxSize looks at the width first and at the height only if the width fits. So 300 × 100
  // is divided by 6, and 40 × 300 by 6 because of its height, but 100 × 300 is divided by 2 and
  // keeps a height of 150, above the limit. A limit of 0 changes nothing.
  const Sizing cases[] = {
      {32, 16, [](NSImage& i) { i.SetSize(0, 0); }, 32, 16},
      {32, 16, [](NSImage& i) { i.SetSize(0, 8); }, 16, 8},
      {32, 16, [](NSImage& i) { i.SetSize(8, 0); }, 8, 4},
      {32, 16, [](NSImage& i) { i.SetSize(10, 20); }, 10, 20},
      {300, 100, [](NSImage& i) { i.SetMaxSize(50); }, 50, 50.0 / 3},
      {40, 300, [](NSImage& i) { i.SetMaxSize(50); }, 40.0 / 6, 50},
      {100, 300, [](NSImage& i) { i.SetMaxSize(50); }, 50, 150},
      {50, 10, [](NSImage& i) { i.SetMaxSize(50); }, 50, 10},
      {20, 30, [](NSImage& i) { i.SetMaxSize(50); }, 20, 30},
      {20, 30, [](NSImage& i) { i.SetMaxSize(0); }, 20, 30},
  };
  for (const Sizing& c : cases) {
    NSImage image(NSMakeSize(c.currentWidth, c.currentHeight));
    c.change(image);
    SCOPED_TRACE(std::to_string(c.currentWidth) + " x " + std::to_string(c.currentHeight));
    EXPECT_DOUBLE_EQ(image.Size().width, c.width);
    EXPECT_DOUBLE_EQ(image.Size().height, c.height);
  }
}

// The getter and setter share one name; the types of these two members pick the right overload of
// each.
struct Flag {
  const char* name;
  bool (NSImage::*get)() const;
  void (NSImage::*set)(bool);
};

TEST_F(NSImageAttributesTest, BooleanPropertiesRoundTrip) {
  const Flag flags[] = {
      {"MatchesOnMultipleResolution", &NSImage::MatchesOnMultipleResolution, &NSImage::MatchesOnMultipleResolution},
      {"PrefersColorMatch", &NSImage::PrefersColorMatch, &NSImage::PrefersColorMatch},
      {"Template", &NSImage::Template, &NSImage::Template},
      {"UsesEPSOnResolutionMismatch", &NSImage::UsesEPSOnResolutionMismatch, &NSImage::UsesEPSOnResolutionMismatch},
  };
  for (const Flag& f : flags) {
    SCOPED_TRACE(f.name);
    NSImage image(NSMakeSize(4, 4));
    // True comes twice, so a setter that can switch the flag on but not off, or back on again, is
    // caught.
    for (bool value : {true, false, true}) {
      (image.*f.set)(value);
      EXPECT_EQ((image.*f.get)(), value);
    }
    NSImage empty(nullptr, false);
    (empty.*f.set)(true);
    EXPECT_FALSE((empty.*f.get)());
  }
}

TEST_F(NSImageAttributesTest, TemplateFlagIsPerImageAndRoundTrips) {
  NSImage first(NSMakeSize(4, 4));
  NSImage second(NSMakeSize(4, 4));
  EXPECT_FALSE(first.Template());
  first.Template(true);
  EXPECT_TRUE(first.Template());
  EXPECT_FALSE(second.Template());
  first.Template(false);
  EXPECT_FALSE(first.Template());
}

TEST_F(NSImageAttributesTest, FreedImageLeavesNoFlagForItsSuccessor) {
  // An image is destroyed before the next is made, so the next may get the same address. A flag
  // stored by address and not cleared would then show up as true on a new image.
  for (int i = 0; i < 50; ++i) {
    NSImage image(NSMakeSize(2, 2));
    EXPECT_FALSE(image.Template());
    image.Template(true);
  }
}

TEST_F(NSImageAttributesTest, NameCacheModeAndValidity) {
  // GNUstep keeps a name taken for as long as an image holds it: each run takes a name of its own.
  static int runs = 0;
  const std::string name = "gullrake test image " + std::to_string(++runs);
  NSImage image(NSMakeSize(4, 4));
  image.Name(name);
  EXPECT_EQ(image.Name(), name);
  // Loading by name must find this very native image, not a copy.
  EXPECT_EQ(NSImage::LoadByName(name)->Id(), image.Id());
  for (std::int64_t mode : {3, 1, 0}) {
    image.CacheMode(static_cast<NSImage::NSCacheMode>(mode));
    EXPECT_EQ(image.CacheMode(), static_cast<NSImage::NSCacheMode>(mode));
  }
  EXPECT_TRUE(NSImage::CreateWithPicture(std::make_shared<Picture>(2, 2))->Valid());
  NSImage empty(nullptr, false);
  EXPECT_FALSE(empty.Valid());
  EXPECT_EQ(empty.Name(), "");
  EXPECT_EQ(empty.Size().width, 0);
}

TEST_F(NSImageAttributesTest, BackgroundColourIsRetainedAndNilClearsIt) {
  NSImage image(NSMakeSize(4, 4));
  auto red = Cocoa::NSColor::Red();
  image.BackgroundColor(red);
  auto read = image.BackgroundColor();
  ASSERT_NE(read, nullptr);
  // The getter makes a new wrapper, so the pointers differ while the native colours are equal.
  EXPECT_NE(read, red);
  EXPECT_TRUE((objc::send<BOOL, "isEqual:">(read->Id(), red->Id())));
  // Nil can come as no wrapper or as a wrapper holding nil. Red is set again before each, so the
  // second round does not pass on the result of the first.
  for (const auto& none : {std::shared_ptr<Cocoa::NSColor>(), std::make_shared<Cocoa::NSColor>(nullptr, false)}) {
    image.BackgroundColor(red);
    image.BackgroundColor(none);
    auto after = image.BackgroundColor();
    // Null or another colour will do, as long as the red is gone.
    EXPECT_TRUE(after == nullptr || !(objc::send<BOOL, "isEqual:">(after->Id(), red->Id())));
  }
  EXPECT_EQ(NSImage(nullptr, false).BackgroundColor(), nullptr);
}

TEST_F(NSImageAttributesTest, AttributesThePlatformLacksAreEmptyAndSendNothing) {
  NSImage image(NSMakeSize(4, 4));
  image.AccessibilityDescription("an arrow");
  image.AlignmentRect(Cocoa::NSRect{{1, 1}, {2, 2}});
  // Makes sure the platform really lacks the setter. If it had one, the test would stop here and
  // not judge the empty results below.
  ASSERT_FALSE(objc::responds(image.Id(), objc::selector("setAccessibilityDescription:")));
  EXPECT_EQ(image.AccessibilityDescription(), "");
  EXPECT_EQ(image.AlignmentRect().size.width, 0);
}

}  // namespace
