/*
 * Checks the NSColor wrapper against the platform's colours and against the framework's byte-based
 * Color. Named getters are compared with the native colour of their selector, and Color values are
 * sent to a native colour and back without loss. Other tests hold wrappers past the draining of an
 * inner pool, to show that each keeps its native colour alive. The last ones draw into an image
 * and write to a pasteboard, then read the result through native calls, so the wrapper is not
 * judged by its own readers.
 */
#include "native/core/WrapperFactory.h"
#include "native/graphics/GraphicsWrappers.h"
#include "native/graphics/NSColor.h"
#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/Strings.h"
#include "tests/native/core/Retains.h"
#include "tests/support/Daemons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Cocoa::NSColor;

class NSColorTest : public testing::Test {
 protected:
  void SetUp() override { objc::send<::id, "sharedApplication">(objc::cls<"NSApplication">()); }
  objc::AutoreleasePool pool;
};

// Pairs a native selector with the wrapper's getter, so that one loop covers every named colour
// and the trace tells which failed.
struct NamedColor {
  const char* selector;
  std::shared_ptr<NSColor> (*getter)();
};

TEST_F(NSColorTest, EachGetterAnswersThePlatformsColourOfItsSelector) {
  // The getter's name need not follow the selector: disabledControlTextColor belongs to
  // ControlTextColorDisabled. A new getter needs its own row here to be covered.
  const std::vector<NamedColor> cases = {
      {"alternateSelectedControlColor", &NSColor::AlternateSelectedControlColor},
      {"alternateSelectedControlTextColor", &NSColor::AlternateSelectedControlTextColor},
      {"blackColor", &NSColor::Black},
      {"blueColor", &NSColor::Blue},
      {"brownColor", &NSColor::Brown},
      {"clearColor", &NSColor::Clear},
      {"cyanColor", &NSColor::Cyan},
      {"darkGrayColor", &NSColor::DarkGray},
      {"grayColor", &NSColor::Gray},
      {"greenColor", &NSColor::Green},
      {"lightGrayColor", &NSColor::LightGray},
      {"magentaColor", &NSColor::Magenta},
      {"orangeColor", &NSColor::Orange},
      {"purpleColor", &NSColor::Purple},
      {"redColor", &NSColor::Red},
      {"whiteColor", &NSColor::White},
      {"yellowColor", &NSColor::Yellow},
      {"controlBackgroundColor", &NSColor::ControlBackgroundColor},
      {"controlColor", &NSColor::ControlColor},
      {"controlDarkShadowColor", &NSColor::ControlDarkShadowColor},
      {"controlHighlightColor", &NSColor::ControlHighlightColor},
      {"controlLightHighlightColor", &NSColor::ControlLightHighlightColor},
      {"controlShadowColor", &NSColor::ControlShadowColor},
      {"controlTextColor", &NSColor::ControlTextColor},
      {"disabledControlTextColor", &NSColor::ControlTextColorDisabled},
      {"gridColor", &NSColor::GridColor},
      {"headerColor", &NSColor::HeaderColor},
      {"headerTextColor", &NSColor::HeaderTextColor},
      {"highlightColor", &NSColor::HighlightColor},
      {"keyboardFocusIndicatorColor", &NSColor::KeyboardFocusIndicatorColor},
      {"knobColor", &NSColor::KnobColor},
      {"scrollBarColor", &NSColor::ScrollBarColor},
      {"secondarySelectedControlColor", &NSColor::SecondarySelectedControlColor},
      {"selectedControlColor", &NSColor::SelectedControlColor},
      {"selectedControlTextColor", &NSColor::SelectedControlTextColor},
      {"selectedKnobColor", &NSColor::SelectedKnobColor},
      {"selectedMenuItemColor", &NSColor::SelectedMenuItemColor},
      {"selectedMenuItemTextColor", &NSColor::SelectedMenuItemTextColor},
      {"selectedTextBackgroundColor", &NSColor::SelectedTextBackgroundColor},
      {"selectedTextColor", &NSColor::SelectedTextColor},
      {"shadowColor", &NSColor::ShadowColor},
      {"textBackgroundColor", &NSColor::TextBackgroundColor},
      {"textColor", &NSColor::TextColor},
      {"windowBackgroundColor", &NSColor::WindowBackgroundColor},
      {"windowFrameColor", &NSColor::WindowFrameColor},
      {"windowFrameTextColor", &NSColor::WindowFrameTextColor},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.selector);
    ::id expected = objc::send<::id>(objc::asId(objc::cls<"NSColor">()), objc::selector(c.selector));
    // Checked first because a missing native colour would leave nothing to compare the getter
    // with.
    ASSERT_NE(expected, nullptr);
    auto color = c.getter();
    ASSERT_NE(color, nullptr);
    // isEqual: compares the colours and not their addresses, since the platform may answer a
    // different object each time.
    EXPECT_TRUE((objc::send<BOOL, "isEqual:">(color->Id(), expected)));
  }
}

TEST_F(NSColorTest, FrameworkColourRoundTripsThroughTheNativeColour) {
  // The ends of the range and the values around the middle are where turning a byte into a
  // fraction and truncating it back would most easily lose one.
  for (int value : {0, 1, 2, 127, 128, 200, 254, 255}) {
    const auto byte = static_cast<std::uint8_t>(value);
    // The fourth field is transparency, so the last colour runs from opaque to fully transparent;
    // its red, green and blue must survive even when it cannot be seen.
    for (const Color& original : {Color{byte, 0, 0, 0}, Color{0, byte, 0, 0}, Color{0, 0, byte, 0},
                                  Color{10, 20, 30, byte}}) {
      SCOPED_TRACE(value);
      auto native = std::make_shared<NSColor>(original, 1.0);
      EXPECT_EQ(native->ColorValue(), original);
    }
  }
}

TEST_F(NSColorTest, ComponentsTruncateToBytesAndOpacityBecomesTransparency) {
  struct Case {
    double red, alpha;
    Color expected;
  };
  // A component of 0.5 gives 127.5, truncated to 127. Transparency is truncated after the
  // subtraction, 255 - 127.5 = 127.5, giving 127; truncating the alpha first would give 128.
  for (const Case& c : {Case{0.5, 0.5, {127, 0, 0, 127}}, Case{1.0, 1.0, {255, 0, 0, 0}}, Case{0.0, 0.0, {0, 0, 0, 255}}}) {
    auto color = NSColor::ColorWithRGBACalibrated(c.red, 0.0, 0.0, c.alpha);
    EXPECT_EQ(color->ColorValue(), c.expected);
    EXPECT_EQ(color->VariantValue().ColorValue(), c.expected);
  }
}

TEST_F(NSColorTest, DeviceAndWhiteColoursConvertThroughCalibratedRGB) {
  EXPECT_EQ(NSColor::ColorWithWA(1.0, 1.0)->ColorValue(), (Color{255, 255, 255, 0}));
  EXPECT_EQ(NSColor::ColorWithRGB(0.0, 1.0, 0.0, 1.0)->ColorValue(), (Color{0, 255, 0, 0}));
  // Full black ink with no other ink is plain opaque black.
  EXPECT_EQ(NSColor::colorWithCMYK(0.0, 0.0, 0.0, 1.0, 1.0)->ColorValue(), (Color{0, 0, 0, 0}));
}

TEST_F(NSColorTest, ColourWithoutNativeObjectIsTransparentBlack) {
  NSColor empty(nullptr, false);
  // Transparency 255 means fully transparent, the opposite of what an alpha of 255 would mean.
  EXPECT_EQ(empty.ColorValue(), (Color{0, 0, 0, 255}));
}

TEST_F(NSColorTest, ConversionToItsOwnSpaceAnswersTheSameWrapper) {
  auto color = NSColor::ColorWithRGBACalibrated(0.2, 0.4, 0.6, 1.0);
  // No conversion is needed, so the very same wrapper comes back, not an equal one.
  EXPECT_EQ(color->ConvertColorspace("NSCalibratedRGBColorSpace"), color);
  auto device = color->ConvertColorspace("NSDeviceRGBColorSpace", nullptr);
  ASSERT_NE(device, nullptr);
  EXPECT_NE(device, color);
  // An unknown space name answers null and does not raise.
  EXPECT_EQ(color->ConvertColorspace("NoSuchColorSpace"), nullptr);
}

TEST_F(NSColorTest, CatalogAndTintColours) {
  auto catalog = NSColor::CatalogColor("System", "controlColor");
  ASSERT_NE(catalog, nullptr);
  // Compared by value, as the catalog lookup and the getter may wrap different objects.
  EXPECT_EQ(catalog->ColorValue(), NSColor::ControlColor()->ColorValue());
  // The tints are only required to exist; their actual colours are not examined.
  for (auto getter : {&NSColor::ControlTintDefault, &NSColor::ControlTintBlue, &NSColor::ControlTintGraphite,
                      &NSColor::ControlTintClear}) {
    EXPECT_NE(getter(), nullptr);
  }
}

TEST_F(NSColorTest, EachWrapperKeepsItsColourAfterThePoolDrains) {
  std::shared_ptr<NSColor> first, second;
  {
    // Whatever the getters autorelease goes into this pool, so after the block only the wrappers'
    // own references keep the colours.
    objc::AutoreleasePool inner;
    first = NSColor::Black();
    second = NSColor::Black();
  }
  // Two calls give two wrappers, even if the platform hands out the same colour for both.
  EXPECT_NE(first, second);
  EXPECT_GE(native_test::retainCount(first->Id()), 1u);
  EXPECT_EQ(first->ColorValue(), (Color{0, 0, 0, 0}));
  EXPECT_EQ(second->ColorValue(), (Color{0, 0, 0, 0}));
}

TEST_F(NSColorTest, AlternatingRowColoursOutliveTheirArrayInOrder) {
  std::vector<std::shared_ptr<NSColor>> colors;
  std::vector<::id> expected;
  {
    objc::AutoreleasePool inner;
    ::id array = objc::send<::id, "controlAlternatingRowBackgroundColors">(objc::cls<"NSColor">());
    const auto count = objc::send<std::uint64_t, "count">(array);
    // These ids are stored without a retain. After the pool drains they are compared as addresses
    // only and are not sent messages.
    for (std::uint64_t i = 0; i < count; ++i) expected.push_back(objc::send<::id, "objectAtIndex:">(array, i));
    colors = NSColor::ControlAlternatingRowBackgroundColors();
  }
  // The last check reads entries 0 and 1, so fewer than two colours must stop the test here.
  ASSERT_GE(colors.size(), 2u);
  ASSERT_EQ(colors.size(), expected.size());
  for (std::size_t i = 0; i < colors.size(); ++i) EXPECT_EQ(colors[i]->Id(), expected[i]);
  // Rows can alternate only if the first two colours differ.
  EXPECT_NE(colors[0]->ColorValue(), colors[1]->ColorValue());
}

TEST_F(NSColorTest, FactoryWrapsNativeColoursAsColours) {
  // Registration comes before the lookup; the cast then shows that the factory chose the colour
  // wrapper and not a plain NSObject one.
  Cocoa::RegisterGraphicsWrappers();
  auto wrapped = Cocoa::NSObjectFromNSPtr(NSColor::Red()->Id(), false, true);
  EXPECT_NE(std::dynamic_pointer_cast<NSColor>(wrapped), nullptr);
}

}  // namespace

namespace {

// Colours of newer systems: GNUstep has none of them, and asking raises nothing.
TEST_F(NSColorTest, ColoursGNUstepLacksAnswerNilWithoutRaising) {
  EXPECT_EQ(NSColor::underPageBackgroundColor(), nullptr);
  EXPECT_EQ(NSColor::LabelColor(), nullptr);
  EXPECT_EQ(NSColor::SecondaryLabelColor(), nullptr);
}

}  // namespace

namespace {

// The members no other test sends, on live colours: each answers its colour's own components.
TEST_F(NSColorTest, MadeColoursAnswerTheirComponents) {
  struct Made {
    const char* name;
    std::shared_ptr<NSColor> color;
    // The expected red after conversion to calibrated RGB, and the alpha of the colour as made.
    double red, alpha;
  };
  // Hue 0 at full saturation and brightness is pure red, and white 1 has full red as well, so both
  // expect 1; the gamma 2.2 white of 0 is black and expects 0.
  const Made made[] = {
      {"ColorWithSRGB", NSColor::ColorWithSRGB(1, 0, 0, 0.5), 1, 0.5},
      {"ColorWithHSBACalibrated", NSColor::ColorWithHSBACalibrated(0, 1, 1, 0.25), 1, 0.25},
      {"ColorWithWACalibrated", NSColor::ColorWithWACalibrated(1, 0.75), 1, 0.75},
      {"GenericGamma22Color", NSColor::GenericGamma22Color(0, 1), 0, 1},
  };
  for (const Made& m : made) {
    SCOPED_TRACE(m.name);
    ASSERT_NE(m.color, nullptr);
    // A white colour has no red component of its own, so each colour is converted before its red
    // is asked. The tolerance below absorbs the change between colour spaces.
    auto rgb = m.color->ConvertColorspace("NSCalibratedRGBColorSpace");
    ASSERT_NE(rgb, nullptr);
    EXPECT_NEAR(rgb->RedComponent(), m.red, 0.01);
    // Alpha belongs to every kind of colour, so it is read from the colour as made.
    EXPECT_NEAR(m.color->AlphaComponent(), m.alpha, 0.01);
  }
  EXPECT_NEAR(NSColor::colorWithCMYK(0.5, 0, 0, 0, 1)->CyanComponent(), 0.5, 0.01);
  EXPECT_NE(NSColor::ControlTint(NSColor::NSControlTint::Graphite), nullptr);
  // The current tint depends on the settings of the system running the test, so any of the four is
  // accepted.
  const auto tint = NSColor::CurrentControlTint();
  EXPECT_TRUE(tint == NSColor::NSControlTint::Default || tint == NSColor::NSControlTint::Blue ||
              tint == NSColor::NSControlTint::Graphite || tint == NSColor::NSControlTint::Clear);
  // The setting belongs to the class and not to one colour. Going through true and then false
  // leaves it at false when the test ends.
  for (bool ignores : {true, false}) {
    NSColor::IgnoresAlpha(ignores);
    EXPECT_EQ(NSColor::IgnoresAlpha(), ignores);
  }
}

TEST_F(NSColorTest, ASwatchIsDrawnInTheFocusedImage) {
  ::id image = objc::send<::id, "initWithSize:">(objc::send<::id, "alloc">(objc::cls<"NSImage">()),
                                                Cocoa::NSSize{8, 8});
  // Both the swatch and the capture work on whatever has focus, so focus is held from here until
  // the pixels have been taken.
  objc::send<void, "lockFocus">(image);
  NSColor::Red()->DrawSwatchInRect(Cocoa::NSRect{{0, 0}, {4, 8}});
  ::id rep = objc::send<::id, "initWithFocusedViewRect:">(objc::send<::id, "alloc">(objc::cls<"NSBitmapImageRep">()),
                                                           Cocoa::NSRect{{0, 0}, {8, 8}});
  // Focus is given back before the first assertion, so a failed capture does not leave the image
  // locked.
  objc::send<void, "unlockFocus">(image);
  ASSERT_NE(rep, nullptr);
  // The pointer leads into the representation's own memory, so it may be used only until rep is
  // released at the end.
  const auto* bytes = objc::send<const unsigned char*, "bitmapData">(rep);
  ASSERT_NE(bytes, nullptr);
  // Rows are stepped by this value because they may be padded beyond width times samples.
  const long bytesPerRow = objc::send<long, "bytesPerRow">(rep);
  const long samples = objc::send<long, "samplesPerPixel">(rep);
  ASSERT_GE(samples, 3);
  // The left half holds the swatch, the right half what the image held before: nothing.
  for (long row = 0; row < 8; ++row) {
    SCOPED_TRACE(row);
    // Column 1 lies inside the swatch, which covers columns 0 to 3, and column 6 outside it. Both
    // keep clear of the edge at 4, where blending could mix the two.
    const unsigned char* inside = bytes + row * bytesPerRow + 1 * samples;
    const unsigned char* outside = bytes + row * bytesPerRow + 6 * samples;
    // The limits are loose because the colour may shift a little between the drawing's space and
    // the bitmap's.
    EXPECT_GT(inside[0], 200);
    EXPECT_LT(inside[1], 50);
    EXPECT_LT(inside[2], 50);
    // The capture may come without alpha, in which case there is no fourth byte to look at.
    if (samples == 4) {
      EXPECT_GT(inside[3], 200);
    }
    for (long sample = 0; sample < samples; ++sample) EXPECT_EQ(outside[sample], 0) << sample;
  }
  // Both objects came from alloc and init, so the test owns them and the fixture's pool will not
  // release them.
  objc::send<void, "release">(rep);
  objc::send<void, "release">(image);
}

TEST_F(NSColorTest, AColourWrittenToAPasteboardReadsBack) {
  // Declared first so that it outlives the other locals: the pasteboard calls below need its
  // server running.
  testing_support::Daemons daemons{testing_support::Daemon::Pasteboard};
  ::id pasteboard = objc::send<::id, "pasteboardWithUniqueName">(objc::cls<"NSPasteboard">());
  // A pasteboard accepts data only for declared types, so the colour type is announced before the
  // write. No owner is given, as the data is written at once.
  objc::send<int, "declareTypes:owner:">(
      pasteboard, objc::send<::id, "arrayWithObject:">(objc::cls<"NSArray">(), objc::string("NSColorPboardType")),
      static_cast<::id>(nullptr));
  NSColor::Red()->WriteToPasteboard(std::make_shared<Cocoa::NSObject>(pasteboard, false));
  ::id read = objc::send<::id, "colorFromPasteboard:">(objc::cls<"NSColor">(), pasteboard);
  ASSERT_NE(read, nullptr);
  EXPECT_NEAR(NSColor(read, false).ConvertColorspace("NSCalibratedRGBColorSpace")->RedComponent(), 1, 0.01);
  // A uniquely named pasteboard stays on the server until it is released globally, so this is done
  // while the server is still up.
  objc::send<void, "releaseGlobally">(pasteboard);
}

}  // namespace
