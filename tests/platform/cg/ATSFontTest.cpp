/*
 * Looks up installed DejaVu fonts through the ATS functions and follows the references found into
 * names, metrics and drawing. A small helper turns C strings into the CFString arguments of both
 * finders, and another turns returned CFStrings back and releases them. Compile-time checks pin
 * the metrics structure's layout. The last test wraps a found reference in a CGFont and inspects
 * the pixels that its text leaves in a bitmap.
 */
#include "platform/cf/CFString.h"
#include "platform/cg/ATSFont.h"
#include "platform/cg/CGFont.h"
#include "tests/platform/cg/BitmapTesting.h"
#include "tests/support/UserLocales.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace {

// The fonts the machine's bootstrap installs (fonts-dejavu-core).
constexpr const char* kFamilyName = "DejaVu Sans";
// Must name the same installed font as kFamilyName, since the results of the two finders are
// compared for equality.
constexpr const char* kPostScriptName = "DejaVuSans";

// Takes over the caller's reference and releases it, so the argument must not be used afterwards.
// With its zero the UTF-8 text has to fit in 256 bytes.
std::string text(CFStringRef string) {
  char buffer[256] = {};
  CFStringGetCString(string, buffer, sizeof buffer, kCFStringEncodingUTF8);
  CFRelease(string);
  return buffer;
}

// Takes the finder as a function pointer, so that both lookups share the making and release of the
// CFString.
ATSFontRef find(ATSFontRef (*finder)(CFStringRef, ATSOptionFlags), const char* name) {
  CFStringRef string = CFStringCreateWithCString(nullptr, name, kCFStringEncodingUTF8);
  const ATSFontRef font = finder(string, 0);
  CFRelease(string);
  return font;
}

static_assert(sizeof(ATSFontMetrics) == 116);
// Thickness starts at 108 and the structure ends at 116, which leaves it eight bytes. A change of
// field size or packing stops the build here.
static_assert(offsetof(ATSFontMetrics, ascent) == 4 && offsetof(ATSFontMetrics, underlineThickness) == 108);

TEST(ATSFont, FindsInstalledFontsByNameAndPostScriptNameOnly) {
  const ATSFontRef byName = find(ATSFontFindFromName, kFamilyName);
  ASSERT_NE(byName, 0u);
  EXPECT_EQ(find(ATSFontFindFromPostScriptName, kPostScriptName), byName);
  EXPECT_EQ(find(ATSFontFindFromName, "dejavu sans"), byName);
  // "DejaVu" is only the start of an installed name: a partial match must find nothing, and
  // neither may an empty name.
  for (const char* unknown : {"No Such Font Anywhere", "", "DejaVu"}) {
    EXPECT_EQ(find(ATSFontFindFromName, unknown), 0u) << unknown;
    EXPECT_EQ(find(ATSFontFindFromPostScriptName, unknown), 0u) << unknown;
  }
  CFStringRef name = nullptr;
  ASSERT_EQ(ATSFontGetName(byName, 0, &name), 0);
  EXPECT_EQ(text(name), kFamilyName);
  ASSERT_EQ(ATSFontGetPostScriptName(byName, 0, &name), 0);
  EXPECT_EQ(text(name), kPostScriptName);
  FSRef file{};
  EXPECT_EQ(ATSFontGetFileReference(byName, &file), 0);
}

// Letter case aside in every locale, also where i and I are not each other's case (Turkish). The C
// library's strcasecmp follows LC_CTYPE; AddressSanitizer's stand-in for it knows ASCII alone, so a
// build without sanitizers shows that.
TEST(ATSFont, FindsNamesInCapitalsInEveryLocale) {
  if (const auto missing = testing_support::UnbuiltLocales()) GTEST_SKIP() << *missing;
  const ATSFontRef serif = find(ATSFontFindFromName, "DejaVu Serif");  // fonts-dejavu-core's too
  ASSERT_NE(serif, 0u);
  for (const std::string& locale : testing_support::UserLocales()) {
    const testing_support::ScopedLocale in(locale);
    EXPECT_EQ(find(ATSFontFindFromName, "DEJAVU SERIF"), serif);
    EXPECT_EQ(find(ATSFontFindFromPostScriptName, "DEJAVUSERIF"), serif);
  }
}

TEST(ATSFont, MetricsArePlausibleFractionsOfTheEm) {
  ATSFontMetrics metrics{};
  ASSERT_EQ(ATSFontGetHorizontalMetrics(find(ATSFontFindFromName, kFamilyName), 0, &metrics), 0);
  EXPECT_GT(metrics.ascent, 0.5);
  EXPECT_LT(metrics.ascent, 1.5);
  // Depths below the baseline are negative, so the descent has the opposite sign to the ascent.
  EXPECT_LT(metrics.descent, 0);
  EXPECT_GT(metrics.xHeight, 0.3);
  EXPECT_LT(metrics.xHeight, metrics.capHeight);
  EXPECT_LT(metrics.capHeight, metrics.ascent);
  EXPECT_GT(metrics.avgAdvanceWidth, 0);
  EXPECT_LE(metrics.avgAdvanceWidth, metrics.maxAdvanceWidth);
  EXPECT_EQ(metrics.italicAngle, 0);

  ATSFontMetrics untouched{};
  // A marker value: the call with reference 0 must fail and also leave the caller's structure as
  // it was.
  untouched.ascent = 7;
  EXPECT_NE(ATSFontGetHorizontalMetrics(0, 0, &untouched), 0);
  EXPECT_EQ(untouched.ascent, 7);
}

TEST(CGFont, AFontOfTheServerDrawsText) {
  ATSFontRef reference = find(ATSFontFindFromName, kFamilyName);
  CGFontRef font = CGFontCreateWithPlatformFont(&reference);
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(text(CGFontCopyPostScriptName(font)), kPostScriptName);
  EXPECT_TRUE(CGFontCanCreatePostScriptSubset(font, kCGFontPostScriptFormatType42));
  EXPECT_EQ(CGFontCopyVariationAxes(font), nullptr);
  ATSFontRef none = 0;
  EXPECT_EQ(CGFontCreateWithPlatformFont(&none), nullptr);

  cg_testing::RGBBitmap bitmap(40, 20);
  CGContextSetFont(bitmap.context(), font);
  CGContextSetFontSize(bitmap.context(), 16);
  CGContextSetRGBFillColor(bitmap.context(), 0, 0, 0, 1);
  CGContextSetTextPosition(bitmap.context(), 2, 4);
  // The count is in bytes, not characters: H takes one and the accented e takes two in UTF-8.
  CGContextShowText(bitmap.context(), "H\xC3\xA9", 3);
  int inked = 0;
  // The shift binds tighter than the comparison, so a pixel adds 1 when its alpha is above 0x80
  // and 0 otherwise.
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 40; ++x) inked += bitmap.at(x, y) >> 24 > 0x80;
  EXPECT_GT(inked, 20);
  // Text advances: the position moved right of where it started.
  EXPECT_GT(CGContextGetTextPosition(bitmap.context()).x, 10);
  CGFontRelease(font);
}

}  // namespace
