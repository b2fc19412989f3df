// The members of the font, text, text container, font descriptor and font manager wrappers that
// no other test sends, each sent to a live object: the test main fails any message sent with other
// types than GNUstep declares, and the values read back are those given or the font's own.
#include "native/core/NSRect.h"
#include "native/foundation/NSArray.h"
#include "native/foundation/NSDictionary.h"
#include "native/foundation/NSSet.h"
#include "native/graphics/NSAffineTransform.h"
#include "native/text/NSFont.h"
#include "native/text/NSFontDescriptor.h"
#include "native/text/NSFontManager.h"
#include "native/text/NSText.h"
#include "native/text/NSTextContainer.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/objc/Message.h"
#include "tests/native/text/TextFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Cocoa;

// The base constructor runs before the font member is initialised, so the application object
// already exists when the font is requested.
class TextMembersTest : public text_test::TextTest {
 protected:
  // The false goes with a font that dejaVu returns unretained; the text view below, which comes
  // from alloc, is wrapped with true instead.
  std::shared_ptr<NSFont> font = std::make_shared<NSFont>(text_test::dejaVu(20), false);
};

// A flag of a wrapper, its reader and its setter.
template <class Wrapper, class Setter>
struct Flag {
  // Printed when an expectation fails, since the loop alone would not tell which flag broke.
  const char* name;
  bool (Wrapper::*get)() const;
  Setter set;
};

// Sets each flag and reads it back at once. Setter is a template parameter because the setters
// differ in type: those of NSText are const member functions, those of NSTextContainer are not.
template <class Wrapper, class Setter>
void expectFlagsKeep(Wrapper& wrapper, std::initializer_list<Flag<Wrapper, Setter>> flags) {
  for (const auto& flag : flags) {
    // Three values force a change in both directions whatever the flag starts as: from true, the
    // first write changes nothing, but false and then true do. Every flag is left true.
    for (bool value : {true, false, true}) {
      (wrapper.*flag.set)(value);
      EXPECT_EQ((wrapper.*flag.get)(), value) << flag.name;
    }
  }
}

TEST_F(TextMembersTest, FontMetricsAreTheFontsOwn) {
  // Sent for their types only: GNUstep's back end names no glyphs and counts none (both answer 0),
  // yet a glyph of DejaVu Sans by its number has its size.
  font->GlyphWithName("A");
  font->NumberOfGlyphs();
  const std::uint32_t glyph = 36;
  // The bound is in points at size 20, so an advancement of 0, as for a glyph that is not found,
  // fails.
  EXPECT_GT(font->AdvancementForGlyph(glyph).width, 5);
  font->BoundingRectForGlyph(glyph);
  // The maximum covers all glyphs of the font, so no single glyph may exceed it.
  EXPECT_GE(font->MaximumAdvancement().width, font->AdvancementForGlyph(glyph).width);
  // The fixture's face is upright; an oblique one would answer a nonzero angle.
  EXPECT_EQ(font->ItalicAngle(), 0);
  EXPECT_NE(font->MostCompatibleStringEncoding(), 0u);
  // Each metric must lie strictly between -20 and 20, one font size either way. The range admits
  // negative values because an underline usually sits below the baseline, and it catches garbage
  // from a wrongly typed floating-point return.
  for (auto& [name, value] : std::vector<std::pair<const char*, std::function<double()>>>{
           {"CapHeight", [&] { return font->CapHeight(); }},
           {"Leading", [&] { return font->Leading(); }},
           {"UnderlinePosition", [&] { return font->UnderlinePosition(); }},
           {"UnderlineThickness", [&] { return font->UnderlineThickness(); }}}) {
    // Names the metric in the failure message, as the expectations below are shared by all four.
    SCOPED_TRACE(name);
    const double answered = value();
    EXPECT_GT(answered, -20);
    EXPECT_LT(answered, 20);
  }
  // Asking for a screen font in the mode the font already has must give that same mode back.
  EXPECT_EQ(font->RenderingMode(), font->ScreenFontWithRenderingMode(font->RenderingMode())->RenderingMode());
  EXPECT_EQ(font->PrinterFont()->PointSize(), 20);
  font->TextTransform();
  EXPECT_GT(NSFont::SystemFontSizeForControlSize(0), NSFont::SystemFontSizeForControlSize(2));
}

TEST_F(TextMembersTest, FontDescriptorsDeriveNewDescriptors) {
  auto descriptor = font->FontDescriptor();
  // Stops the test here, as the lines below dereference the descriptor.
  ASSERT_NE(descriptor, nullptr);
  // The descriptor comes from a font of size 20, so 31 can only be the size just asked for.
  EXPECT_EQ(descriptor->FontDescriptorWithSize(31)->PointSize(), 31);
  EXPECT_NE(descriptor->FontDescriptorWithFace("Bold"), nullptr);
  auto transform = std::make_shared<NSAffineTransform>();
  EXPECT_NE(descriptor->FontDescriptorWithMatrix(transform), nullptr);
  EXPECT_THROW(descriptor->FontDescriptorWithMatrix(nullptr), InvalidArgumentException)
      << "GNUstep's own exception arrives as the framework's";
  const std::uint32_t bold = 1u << 1;
  EXPECT_NE(descriptor->FontDescriptorWithSymbolicTraits(bold), nullptr);
  descriptor->SymbolicTraits();
  // Two parallel arrays of one element each pair the size attribute with its value, given as the
  // string "12".
  auto attributes = std::make_shared<NSDictionary>(std::make_shared<NSArray>(std::vector<std::string>{"NSFontSizeAttribute"}),
                                                   std::make_shared<NSArray>(std::vector<std::string>{"12"}));
  EXPECT_NE(descriptor->FontDescriptorByAddingAttributes(attributes), nullptr);
  // The result goes unchecked, so this passes whether or not a match is found.
  descriptor->MatchingFontDescriptorWithMandatoryKeys(
      std::make_shared<NSSet>(std::make_shared<NSArray>(std::vector<std::string>{"NSFontFamilyAttribute"})));
}

TEST_F(TextMembersTest, TheFontManagerConvertsFaceAndWeight) {
  auto manager = NSFontManager::SharedManager();
  ASSERT_NE(manager, nullptr);
  // Only a non-null answer is required; the face of the converted font is not compared.
  EXPECT_NE(manager->ConvertFontToFace(font, "DejaVuSans-Bold"), nullptr);
  EXPECT_NE(manager->ConvertWeight(font, true), nullptr);
  manager->TraitsOfFont(font);
}

TEST_F(TextMembersTest, TextFlagsKeepWhatIsSet) {
  ::id view = objc::send<::id, "initWithFrame:">(objc::send<::id, "alloc">(objc::cls<"NSTextView">()),
                                                NSRect{{0, 0}, {200, 100}});
  // A text view is a native subclass of the text class, so the NSText wrapper can drive it.
  NSText text(view, true);
  using Set = void (NSText::*)(bool) const;
  // Getter and setter are overloads of one name, so each is listed twice: the first converts to
  // the const reader type, the second to Set. Without the explicit template arguments the compiler
  // could not choose between them.
  expectFlagsKeep<NSText, Set>(text, {{"HorizontallyResizable", &NSText::HorizontallyResizable, &NSText::HorizontallyResizable},
                                      {"ImportsGraphics", &NSText::ImportsGraphics, &NSText::ImportsGraphics},
                                      {"RichText", &NSText::RichText, &NSText::RichText},
                                      {"Selectable", &NSText::Selectable, &NSText::Selectable},
                                      {"UsesFontPanel", &NSText::UsesFontPanel, &NSText::UsesFontPanel},
                                      {"VerticallyResizable", &NSText::VerticallyResizable, &NSText::VerticallyResizable}});
  text.ScrollRangeToVisible(NSRange{0, 0});
  // RTFD can carry attachments, so graphics are switched on here rather than relying on the value
  // the flag loop left.
  text.ImportsGraphics(true);
  auto rtfd = text.RTFDData(NSRange{0, 0});
  ASSERT_NE(rtfd, nullptr);
  // Feeds the data just read back into the same empty range, so both directions use data the text
  // object itself produced.
  text.ReplaceWithRTFD(NSRange{0, 0}, rtfd);
}

TEST_F(TextMembersTest, TextContainerFlagsKeepWhatIsSet) {
  NSTextContainer container(NSSize{100, 50});
  using Set = void (NSTextContainer::*)(bool);
  // Set has no const here, unlike the one for NSText, and must match the setters exactly for the
  // overloads to resolve.
  expectFlagsKeep<NSTextContainer, Set>(
      container, {{"HeightTracksTextView", &NSTextContainer::HeightTracksTextView, &NSTextContainer::HeightTracksTextView},
                  {"WidthTracksTextView", &NSTextContainer::WidthTracksTextView, &NSTextContainer::WidthTracksTextView}});
  // Checked after both tracking flags were left true, which must not affect the container's shape.
  EXPECT_TRUE(container.IsSimpleRectangularTextContainer());
}

}  // namespace
