/*
 * Tests the wrappers for fonts, font descriptors and the font manager. Most checks use the DejaVu
 * families, whose PostScript and family names are known, and compare system fonts with what the
 * platform itself reports. The manager's font lookup is tested twice: once against a recording
 * Objective-C class that logs the messages it is sent, and once against the real manager to see
 * which fonts come back. Manager wrappers made by default share one native manager, so a selection
 * or collection set through one is visible through the others.
 */
#include "native/graphics/NSGraphicsContext.h"
#include "native/foundation/NSArray.h"
#include "native/foundation/NSDictionary.h"
#include "native/foundation/NSSet.h"
#include "native/text/NSFont.h"
#include "native/text/NSFontDescriptor.h"
#include "native/text/NSFontManager.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/objc/ClassBuilder.h"
#include "platform/objc/Strings.h"
#include "tests/native/text/TextFixture.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace {

using Cocoa::NSFont;
using Cocoa::NSFontDescriptor;
using Cocoa::NSFontManager;

class NSFontTest : public text_test::TextTest {};

// Puts the fixture's native font into a wrapper; the function of the same name in text_test
// returns the native object.
std::shared_ptr<NSFont> dejaVu(double size) { return std::make_shared<NSFont>(text_test::dejaVu(size), false); }

TEST_F(NSFontTest, FontsByNameAnswerTheirMetricsAndNames) {
  auto font = NSFont::FontWithName("DejaVuSans", 13);
  ASSERT_NE(font, nullptr);
  // FontName is the PostScript name, by which the font was requested, while FamilyName is the
  // readable name with a space.
  EXPECT_EQ(font->FontName(), "DejaVuSans");
  EXPECT_EQ(font->FamilyName(), "DejaVu Sans");
  EXPECT_EQ(font->PointSize(), 13);
  EXPECT_GT(font->Ascender(), 0);
  // The descender is measured from the baseline and lies below it, so it is negative.
  EXPECT_LT(font->Descender(), 0);
  EXPECT_GT(font->XHeight(), 0);
  EXPECT_FALSE(font->IsFixedPitch());
  EXPECT_FALSE(font->IsVertical());
  // This font has no separate vertical form and answers itself, seen from the equal ids.
  EXPECT_EQ(font->VerticalFont()->Id(), font->Id());
  EXPECT_NE(font->CoveredCharacterSet(), nullptr);
  EXPECT_NE(font->ScreenFont(), nullptr);
  EXPECT_EQ(NSFont::FontWithName("No Such Font Anywhere", 13), nullptr);
}

TEST_F(NSFontTest, TheMatrixRoundTripsThroughTheMatrixFactory) {
  auto font = dejaVu(13);
  const NSFont::NSFontMatrix matrix = font->Matrix();
  EXPECT_EQ(matrix.a, 13);
  EXPECT_EQ(matrix.d, 13);
  // These values are exact in binary floating point, so the matrix can be compared byte for byte
  // after its trip through the native font.
  const NSFont::NSFontMatrix skewed{20, 0, 4, 20, 1.5, -2.5};
  auto made = NSFont::FontWithName("DejaVuSans", skewed);
  ASSERT_NE(made, nullptr);
  const NSFont::NSFontMatrix back = made->Matrix();
  EXPECT_EQ(std::memcmp(&back, &skewed, sizeof back), 0);
  // A wrapper of nil answers zeros, not what the runtime leaves behind.
  NSFont none(nullptr, false);
  const NSFont::NSFontMatrix zero = none.Matrix();
  EXPECT_EQ(zero.a + zero.b + zero.c + zero.d + zero.tx + zero.ty, 0);
  EXPECT_EQ(none.PointSize(), 0);
  EXPECT_EQ(none.Ascender(), 0);
  EXPECT_EQ(none.BoundingRectForFont().size.width, 0);
}

TEST_F(NSFontTest, TheMatrixBytesComeInEitherOrder) {
  NSFont::NSFontMatrix matrix{1, -2, 3.25, 4e10, 5, 6};
  // The flag selects the byte order: true for little-endian, false for big-endian.
  const std::string little = matrix.StringValue(true);
  const std::string big = matrix.StringValue(false);
  ASSERT_EQ(little.size(), 48u);
  // Six doubles of 8 bytes make the 48. Bytes are reversed within a field while the fields keep
  // their order, so each group is compared with the group at the same offset.
  for (std::size_t field = 0; field < 6; ++field) {
    std::string group = little.substr(field * 8, 8);
    std::reverse(group.begin(), group.end());
    EXPECT_EQ(group, big.substr(field * 8, 8));
  }
  // The first field is 1.0, whose bits are 0x3FF0000000000000, so in little-endian order f0 3f
  // come last. The length 8 is needed because the literal starts with NUL bytes.
  EXPECT_EQ(little.substr(0, 8), std::string("\x00\x00\x00\x00\x00\x00\xf0\x3f", 8));
  NSFont::NSFontMatrix read;
  // With a second argument StringValue reads the matrix from bytes; with the flag alone it writes
  // them.
  read.StringValue(false, big);
  EXPECT_EQ(read.StringValue(false), big);
  EXPECT_EQ(read.c, 3.25);
  // Swapping twice must restore the original bytes, whatever the byte order of the machine.
  NSFont::NSFontMatrix swapped = matrix;
  swapped.EndianSwap();
  swapped.EndianSwap();
  EXPECT_EQ(std::memcmp(&swapped, &matrix, sizeof matrix), 0);
  // Five bytes cannot fill a matrix of 48, and the call throws.
  EXPECT_THROW(read.StringValue(true, "short"), InvalidArgumentException);
}

TEST_F(NSFontTest, StandardFontsAndSizes) {
  EXPECT_GT(NSFont::SystemFontSize(), 0);
  EXPECT_GT(NSFont::SmallSystemFontSize(), 0);
  EXPECT_GT(NSFont::LabelFontSize(), 0);
  // The list holds pointers to static functions, which must have one common signature for the loop
  // variable's type to be deduced.
  for (auto factory : {&NSFont::SystemFontOfSize, &NSFont::BoldSystemFontOfSize, &NSFont::UserFont,
                       &NSFont::UserFixedPitchFont, &NSFont::LabelFont, &NSFont::MenuFont, &NSFont::MessageFont,
                       &NSFont::ToolTipsFont, &NSFont::TitleBarFont, &NSFont::PaletteFont, &NSFont::MenuBarFont,
                       &NSFont::ControlContentFontOfSize}) {
    auto standard = factory(11);
    ASSERT_NE(standard, nullptr);
    EXPECT_EQ(standard->PointSize(), 11);
  }
}

TEST_F(NSFontTest, NilArgumentsSendNothingSendNilOrRaise) {
  auto font = dejaVu(13);
  font->Set(nullptr);
  // Here the wrapper exists but its native context is nil, a different case from the null pointer
  // above. The typed nullptr selects the constructor that takes a native object.
  font->Set(std::make_shared<Cocoa::NSGraphicsContext>(::id{nullptr}, false));
  NSFont::SetUserFont(nullptr);
  // Setting a null user font does not leave the program without one: the lookup still returns a
  // font.
  EXPECT_NE(NSFont::UserFont(12), nullptr);
  NSFont::SetUserFixedPitchFont(nullptr);
  EXPECT_THROW(NSFont::FontWithDescriptor(nullptr, 12), NilObjectException);
  // nullptr cannot convert to a size, so this reaches a different overload from the line above.
  EXPECT_THROW(NSFont::FontWithDescriptor(font->FontDescriptor(), nullptr), NilObjectException);
  auto descriptor = font->FontDescriptor();
  ASSERT_NE(descriptor, nullptr);
  auto again = NSFont::FontWithDescriptor(descriptor, 20);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->FamilyName(), "DejaVu Sans");
}

TEST_F(NSFontTest, DescriptorsDeriveAndMatch) {
  auto descriptor = NSFontDescriptor::FontDescriptorWithName("DejaVuSans", 12);
  ASSERT_NE(descriptor, nullptr);
  EXPECT_EQ(descriptor->PostscriptName(), "DejaVuSans");
  auto name = descriptor->ObjectForKey(NSFontDescriptor::NSFontNameAttribute());
  ASSERT_NE(name, nullptr);
  // The value comes back as a plain object wrapper and not as a string, so its text has to be read
  // through Id.
  EXPECT_EQ(typeid(*name), typeid(Cocoa::NSObject));
  EXPECT_EQ(objc::text(name->Id()), "DejaVuSans");
  EXPECT_EQ(descriptor->ObjectForKey("NoSuchKey"), nullptr);
  EXPECT_NE(descriptor->FontDescriptorWithFamily("DejaVu Serif"), nullptr);
  EXPECT_NE(descriptor->FontAttributes(), nullptr);
  EXPECT_EQ(NSFontDescriptor::NSFontFamilyAttribute(), NSFontDescriptor::NSFontFamilyAttribute());
  EXPECT_FALSE(NSFontDescriptor::NSFontFeatureSettingsAttribute().empty());
  // The descriptor names a family and nothing else, so matching can return several fonts.
  auto family = NSFontDescriptor::FontDescriptorWithFontAttributes(Cocoa::NSDictionary::CreateFromObject(
      objc::string(NSFontDescriptor::NSFontFamilyAttribute()), objc::string("DejaVu Sans")));
  ASSERT_NE(family, nullptr);
  const auto matches = family->MatchingFontDescriptorsWithMandatoryKeys(nullptr);
  ASSERT_FALSE(matches.empty());
  // No later entry may be the same wrapper object as the first one.
  for (std::size_t i = 1; i < matches.size(); ++i) EXPECT_NE(matches[i].get(), matches[0].get());
  // Without attributes the platform makes a descriptor of no attributes, which the wrapper owns.
  NSFontDescriptor bare(nullptr);
  ASSERT_NE(bare.Id(), nullptr);
  EXPECT_EQ(bare.FontAttributes()->Count(), 0);
}

// A font manager that records the lookups and conversions it is sent.
struct RecordingManager {
  // Shared by the two callbacks, which the runtime calls as plain functions and which therefore
  // have no C++ object to store results in.
  static std::vector<std::string>& log() {
    static std::vector<std::string> sent;
    return sent;
  }
  // The parameters must agree with the type encoding given at registration, @@:@Iif: an object
  // result, self, the selector, then object, unsigned int, int and float.
  static ::id lookUp(::id, SEL, ::id family, unsigned int traits, int weight, float size) {
    log().push_back(objc::text(family) + " " + std::to_string(traits) + " " + std::to_string(weight) + " " +
                    std::to_string(static_cast<int>(size)));
    // Finding nothing keeps the test independent of installed fonts; the caller sees a wrapper
    // around nil.
    return nullptr;
  }
  // Logs the size of the font it receives, which reveals the size the caller chose, and hands the
  // font back unchanged.
  static ::id convert(::id, SEL, ::id font, unsigned int trait) {
    log().push_back("convert " + std::to_string(static_cast<int>(objc::send<double, "pointSize">(font))) + " " +
                    std::to_string(trait));
    return font;
  }
  static NSFontManager make() {
    // Static, because a class name can be registered with the runtime just once, while make() may
    // be called repeatedly.
    static const Class made = objc::ClassBuilder("GullrakeRecordingFontManager", "NSObject")
                                  .method("fontWithFamily:traits:weight:size:", objc::implementation(lookUp), "@@:@Iif")
                                  .method("convertFont:toHaveTrait:", objc::implementation(convert), "@@:@I")
                                  .registerClass();
    // The log outlives a single manager, so entries from an earlier one are dropped.
    log().clear();
    // new returns a reference that the caller owns, hence true here, where wrappers of borrowed
    // objects pass false.
    return NSFontManager(objc::send<::id, "new">(made), true);
  }
};

TEST_F(NSFontTest, TheFontLookupSendsTheFamilyTraitsWeightAndSize) {
  auto manager = RecordingManager::make();
  const double small = NSFont::SmallSystemFontSize();
  // A size of 0 asks for the platform's default size, which the lookup of "System" at 0 should
  // arrive at too.
  const double standard = NSFont::SystemFontOfSize(0)->PointSize();
  // The order of the pairs fixes the traits in the log: 0 for plain, 2 for bold, 1 for italic and
  // 3 for both, with weight 5 throughout.
  for (const auto& [bold, italic] : {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
    auto none = manager.GetFont("Some Family", 17, bold, italic);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->Id(), nullptr);
  }
  // An empty family is passed on as it is, so its log entry starts with the space: " 0 5 9".
  manager.GetFont("", 9, false, false);
  manager.GetFont("System", 0, false, true);
  // The special name matches in any letter case and the size 40 is ignored in favour of the small
  // system size. Just the italic trait is requested by a conversion.
  manager.GetFont("SMALLSYSTEM", 40, true, true);
  // Bold without italic leaves no entry, since the system font is not looked up by family and
  // needs no conversion. Eight calls thus give seven entries.
  manager.GetFont("System", 13, true, false);
  const std::vector<std::string> expected = {"Some Family 0 5 17", "Some Family 2 5 17", "Some Family 1 5 17",
                                             "Some Family 3 5 17", " 0 5 9",
                                             "convert " + std::to_string(static_cast<int>(standard)) + " 1",
                                             "convert " + std::to_string(static_cast<int>(small)) + " 1"};
  EXPECT_EQ(RecordingManager::log(), expected);
}

TEST_F(NSFontTest, TheFontLookupOfHostedControls) {
  NSFontManager manager;
  struct Case {
    std::string family;
    double size;
    bool bold;
    std::string name;
    double pointSize;
  };
  const double small = NSFont::SmallSystemFontSize();
  // The system font depends on the platform's settings, so the expected names are asked for and
  // not written down.
  const std::string system = NSFont::SystemFontOfSize(13)->FontName();
  const std::string boldSystem = NSFont::BoldSystemFontOfSize(13)->FontName();
  const std::vector<Case> cases = {
      {"System", 13, false, system, 13},
      {"system", 13, false, system, 13},
      {"System", 13, true, boldSystem, 13},
      {"SmallSystem", 40, false, system, small},
      {"DejaVu Sans", 14, false, "DejaVuSans", 14},
      {"DejaVu Sans", 14, true, "DejaVuSans-Bold", 14},
      {"DejaVu Serif", 10, false, "DejaVuSerif", 10},
      {"DejaVu Serif", 10, true, "DejaVuSerif-Bold", 10},
      {"DejaVu Sans Mono", 9, false, "DejaVuSansMono", 9},
      {"DejaVu Sans Mono", 9, true, "DejaVuSansMono-Bold", 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.family + " " + std::to_string(c.size) + (c.bold ? " bold" : ""));
    auto font = manager.GetFont(c.family, c.size, c.bold, false);
    ASSERT_NE(font, nullptr);
    // A failed lookup still returns a wrapper, so the native font has to be checked before its
    // name is read.
    ASSERT_NE(font->Id(), nullptr);
    EXPECT_EQ(font->FontName(), c.name);
    EXPECT_EQ(font->PointSize(), c.pointSize);
  }
  // A family nothing matches answers a wrapper of nil.
  for (const std::string family : {"", "No Such Family"}) {
    auto none = manager.GetFont(family, 12, false, false);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->Id(), nullptr);
  }
}

TEST_F(NSFontTest, TheSharedManagerAndItsConversions) {
  EXPECT_EQ(NSFontManager::SharedManager(), NSFontManager::SharedManager());
  NSFontManager one;
  NSFontManager two;
  // Separate wrappers hold the same native manager, so state set through one shows in the other.
  EXPECT_EQ(one.Id(), two.Id());
  EXPECT_EQ(one.Id(), NSFontManager::SharedManager()->Id());
  // A null font is answered with null instead of an exception.
  EXPECT_EQ(one.ConvertFontToHaveTrait(nullptr, NSFontManager::BoldFontMask), nullptr);
  auto font = dejaVu(12);
  EXPECT_EQ(one.ConvertFontToSize(font, 30)->PointSize(), 30);
  EXPECT_EQ(one.ConvertFontToFamily(font, "DejaVu Serif")->FamilyName(), "DejaVu Serif");
  auto bold = one.ConvertFontToHaveTrait(font, NSFontManager::BoldFontMask);
  EXPECT_EQ(bold->FontName(), "DejaVuSans-Bold");
  // Taking the trait away again leads from DejaVuSans-Bold back to DejaVuSans.
  EXPECT_EQ(one.ConvertFontToNotHaveTrait(bold, NSFontManager::BoldFontMask)->FontName(), "DejaVuSans");
  EXPECT_TRUE(one.FontHasTraits("DejaVuSans-Bold", NSFontManager::BoldFontMask));
  // Weights are compared with each other because the test relies on their order and not on
  // particular numbers.
  EXPECT_GT(one.WeightOfFont(bold), one.WeightOfFont(font));
  EXPECT_EQ(one.GetFontFromFamily("DejaVu Sans", NSFontManager::BoldFontMask, 12)->FontName(), "DejaVuSans-Bold");
  one.SetSelectedFont(font, false);
  EXPECT_EQ(one.SelectedFont()->Id(), font->Id());
  EXPECT_FALSE(one.IsMultiple());
}

TEST_F(NSFontTest, TheManagersListsAndNames) {
  NSFontManager manager;
  const auto families = manager.AvailableFontFamilies();
  EXPECT_NE(std::find(families.begin(), families.end(), "DejaVu Sans"), families.end());
  const auto fonts = manager.AvailableFonts();
  EXPECT_NE(std::find(fonts.begin(), fonts.end(), "DejaVuSans-Bold"), fonts.end());
  const auto bold = manager.AvailableFonts(NSFontManager::BoldFontMask);
  EXPECT_NE(std::find(bold.begin(), bold.end(), "DejaVuSans-Bold"), bold.end());
  // The mask must also filter: the regular face, which lacks the bold trait, may not appear.
  EXPECT_EQ(std::find(bold.begin(), bold.end(), "DejaVuSans"), bold.end());
  const auto members = manager.AvailableMembersOfFontFamily("DejaVu Sans");
  EXPECT_NE(std::find(members.begin(), members.end(), "DejaVuSans"), members.end());
  EXPECT_NE(std::find(members.begin(), members.end(), "DejaVuSans-Bold"), members.end());
  EXPECT_TRUE(manager.AvailableMembersOfFontFamily("No Such Family").empty());
  EXPECT_EQ(manager.LocalizedName("DejaVu Sans", ""), "DejaVu Sans");
  // A face name is joined to the family with a hyphen, while an empty one leaves the family name
  // alone.
  EXPECT_EQ(manager.LocalizedName("DejaVu Sans", "Bold"), "DejaVu Sans-Bold");
  EXPECT_TRUE(manager.FontDescriptorsInCollection("No Such Collection").empty());
  // An empty list is refused like a null descriptor, while reading an unknown collection merely
  // gives an empty list.
  EXPECT_THROW(manager.AddFontDescriptors({}, "Empty"), NilObjectException);
  EXPECT_THROW(manager.AddFontDescriptors({nullptr}, "Empty"), NilObjectException);
}

TEST_F(NSFontTest, CollectionsKeepTheirDescriptors) {
  NSFontManager manager;
  ASSERT_TRUE(manager.AddCollection("Gullrake Test", 0));
  const auto names = manager.CollectionNames();
  EXPECT_NE(std::find(names.begin(), names.end(), "Gullrake Test"), names.end());
  auto descriptor = NSFontDescriptor::FontDescriptorWithName("DejaVuSans", 12);
  manager.AddFontDescriptors({descriptor}, "Gullrake Test");
  const auto kept = manager.FontDescriptorsInCollection("Gullrake Test");
  // An assertion that ends the test, because kept[0] is read next and needs an element.
  ASSERT_EQ(kept.size(), 1u);
  // Equal ids show that the collection returns the descriptor itself and not a copy.
  EXPECT_EQ(kept[0]->Id(), descriptor->Id());
  manager.RemoveFontDescriptor(descriptor, "Gullrake Test");
  EXPECT_TRUE(manager.FontDescriptorsInCollection("Gullrake Test").empty());
  // The native manager is shared, so the collection is removed again and does not linger for other
  // tests.
  EXPECT_TRUE(manager.RemoveCollection("Gullrake Test"));
}

}  // namespace
