/*
 * Checks that the NSColor wrapper reports components, names and derived colours as the platform
 * holds them. Colours are made through the static makers and read both one component at a time and
 * through the calls that fill several outputs, and the two must agree. The remaining tests cover
 * conversion to a colour space object, blends and shades, pattern images, and what a wrapper
 * without a native colour answers.
 */
#include "native/graphics/NSColor.h"
#include "native/graphics/NSColorspace.h"
#include "native/graphics/NSImage.h"
#include "platform/framework/gui/Picture.h"
#include "platform/objc/AutoreleasePool.h"
#include "platform/shims/Shims.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Cocoa::NSColor;
using Cocoa::NSColorspace;

class NSColorComponentsTest : public testing::Test {
 protected:
  void SetUp() override {
    objc::send<::id, "sharedApplication">(objc::cls<"NSApplication">());
    shims::install();
  }
  // Makes a new wrapper on every call, so tests that pass it twice also show that spaces are
  // matched by what they are and not by wrapper identity.
  static std::shared_ptr<NSColorspace> deviceRGB() {
    return std::make_shared<NSColorspace>(objc::send<::id, "deviceRGBColorSpace">(objc::cls<"NSColorSpace">()), false);
  }
  objc::AutoreleasePool pool;
};

TEST_F(NSColorComponentsTest, ComponentGettersAnswerThePlatformsValues) {
  auto rgb = NSColor::ColorWithRGBACalibrated(0.25, 0.5, 0.75, 0.5);
  EXPECT_DOUBLE_EQ(rgb->RedComponent(), 0.25);
  EXPECT_DOUBLE_EQ(rgb->GreenComponent(), 0.5);
  EXPECT_DOUBLE_EQ(rgb->BlueComponent(), 0.75);
  EXPECT_DOUBLE_EQ(rgb->AlphaComponent(), 0.5);
  EXPECT_EQ(rgb->NumberOfComponents(), 4);
  EXPECT_EQ(rgb->ColorSpaceName(), "NSCalibratedRGBColorSpace");
  // The outputs start at -1, outside the range of a component, so one that was left unwritten
  // cannot pass for a real value.
  double h = -1, s = -1, b = -1, a = -1;
  rgb->GetHSBA(h, s, b, a);
  EXPECT_DOUBLE_EQ(h, rgb->HueComponent());
  EXPECT_DOUBLE_EQ(s, rgb->SaturationComponent());
  EXPECT_DOUBLE_EQ(b, rgb->BrightnessComponent());
  // Brightness is the largest of red, green and blue, here the blue 0.75.
  EXPECT_DOUBLE_EQ(b, 0.75);

  auto cmyk = NSColor::colorWithCMYK(0.1, 0.2, 0.3, 0.4, 1.0);
  double c = -1, m = -1, y = -1, k = -1;
  cmyk->GetCMYKA(c, m, y, k, a);
  EXPECT_DOUBLE_EQ(c, 0.1);
  EXPECT_DOUBLE_EQ(cmyk->MagentaComponent(), m);
  EXPECT_DOUBLE_EQ(cmyk->YellowComponent(), 0.3);
  EXPECT_DOUBLE_EQ(cmyk->BlackComponent(), k);

  auto white = NSColor::ColorWithWA(0.6, 0.9);
  double w = -1;
  white->GetWA(w, a);
  EXPECT_DOUBLE_EQ(w, 0.6);
  EXPECT_DOUBLE_EQ(white->WhiteComponent(), 0.6);
  EXPECT_DOUBLE_EQ(a, 0.9);
}

TEST_F(NSColorComponentsTest, ComponentsAreThoseOfGetRGBAInOrder) {
  auto color = NSColor::ColorWithRGBACalibrated(0.1, 0.2, 0.3, 0.4);
  double r, g, b, a;
  color->GetRGBA(r, g, b, a);
  // The vector must hold the same doubles, alpha last, so exact equality is right here.
  EXPECT_EQ(color->Components(), (std::vector<double>{r, g, b, a}));
}

TEST_F(NSColorComponentsTest, CatalogColoursNameTheirCatalog) {
  auto control = NSColor::CatalogColor("System", "controlColor");
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(control->CatalogNameComponent(), "System");
  EXPECT_EQ(control->ColorNameComponent(), "controlColor");
  // The localized names depend on the language, so they are only required to be present.
  EXPECT_FALSE(control->LocalizedColorNameComponent().empty());
  EXPECT_FALSE(control->LocalizedCatalogNameComponent().empty());
}

TEST_F(NSColorComponentsTest, ColourFromASpaceAndComponents) {
  auto made = NSColor::ColorspaceColor(deviceRGB(), {1.0, 0.5, 0.0, 1.0});
  ASSERT_NE(made, nullptr);
  EXPECT_DOUBLE_EQ(made->GreenComponent(), 0.5);
  EXPECT_EQ(made->ColorSpaceName(), "NSDeviceRGBColorSpace");
  ASSERT_NE(made->ColorSpace(), nullptr);
  // A null space and a space wrapper without a native object both give null and do not raise.
  EXPECT_EQ(NSColor::ColorspaceColor(nullptr, {1.0}), nullptr);
  EXPECT_EQ(NSColor::ColorspaceColor(std::make_shared<NSColorspace>(nullptr, false), {1.0}), nullptr);
}

TEST_F(NSColorComponentsTest, ConversionToASpaceObject) {
  auto color = NSColor::ColorWithRGBACalibrated(0.2, 0.4, 0.6, 1.0);
  auto device = color->ConvertColorspace(deviceRGB());
  ASSERT_NE(device, nullptr);
  EXPECT_EQ(device->ColorSpaceName(), "NSDeviceRGBColorSpace");
  auto same = device->ConvertColorspace(deviceRGB());
  // Comparing the shared pointers shows that a colour already in the space returns its own wrapper
  // and not an equal copy.
  EXPECT_EQ(same, device);
}

TEST_F(NSColorComponentsTest, DerivedColoursAreNewWrappers) {
  auto red = NSColor::ColorWithRGBACalibrated(1.0, 0.0, 0.0, 1.0);
  auto blue = NSColor::ColorWithRGBACalibrated(0.0, 0.0, 1.0, 1.0);
  auto blend = red->BlendedColor(0.5, blue);
  ASSERT_NE(blend, nullptr);
  // Halfway from red to blue leaves half of each; the tolerance allows for rounding in the blend.
  EXPECT_NEAR(blend->RedComponent(), 0.5, 1e-9);
  EXPECT_NEAR(blend->BlueComponent(), 0.5, 1e-9);
  auto faded = red->ColorWithAlpha(0.25);
  EXPECT_DOUBLE_EQ(faded->AlphaComponent(), 0.25);
  // Even an alpha equal to the present one gives a separate wrapper.
  auto again = red->ColorWithAlpha(1.0);
  EXPECT_NE(again, red);
  // Pure red has no green, so any green at all shows a move towards the highlight; the shadow has
  // to lower the red.
  EXPECT_GT(red->Highlight(0.5)->GreenComponent(), 0.0);
  EXPECT_LT(red->Shadow(0.5)->RedComponent(), 1.0);
}

TEST_F(NSColorComponentsTest, PatternColoursKeepTheirImage) {
  auto image = Cocoa::NSImage::CreateWithPicture(std::make_shared<Picture>(2, 2));
  auto pattern = NSColor::PatternImageColor(image);
  ASSERT_NE(pattern, nullptr);
  ASSERT_NE(pattern->PatternImage(), nullptr);
  // The native image is what must be the same; the wrappers around it may differ.
  EXPECT_EQ(pattern->PatternImage()->Id(), image->Id());
}

TEST_F(NSColorComponentsTest, ColourWithoutNativeObjectAnswersZero) {
  NSColor empty(nullptr, false);
  // GetRGBA leaves its outputs alone when there is no native colour, so the 7 survives, while the
  // single getters answer 0.
  double r = 7, g = 7, b = 7, a = 7;
  empty.GetRGBA(r, g, b, a);
  EXPECT_EQ(r, 7);
  EXPECT_EQ(empty.RedComponent(), 0);
  EXPECT_TRUE(empty.Components().empty());
  EXPECT_EQ(empty.ColorSpaceName(), "");
  EXPECT_EQ(empty.ColorWithAlpha(0.5), nullptr);
  EXPECT_EQ(NSColor::ColorFromPasteboard(nullptr), nullptr);
}

}  // namespace
