/*
 * Checks font lookup, the metrics record and the step from a found font to a CGFont. Lookups go by
 * family name or PostScript name and must agree on one reference, which then feeds the metrics and
 * CGFont tests. The tests need the DejaVu Sans font installed, while fonts without a reference are
 * expected to give empty answers.
 */
#include "native/graphics/ATSFont.h"

#include "native/corefoundation/CFDictionary.h"
#include "native/graphics/CGFont.h"
#include "platform/framework/runtime/Exceptions.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using ATSForFonts::ATSFont;
using CoreGraphics::CGFont;

// Installed by the machine's bootstrap (fonts-dejavu-core).
constexpr const char* kFamilyName = "DejaVu Sans";
// Differs from the family name by the missing space, which lets the tests tell the two lookups
// apart.
constexpr const char* kPostScriptName = "DejaVuSans";

TEST(ATSFont, FindsFontsByNameOrPostScriptNameAndNothingElse) {
  auto byName = ATSFont::FindFromName(kFamilyName);
  auto byPostScriptName = ATSFont::FindFromPostScriptName(kPostScriptName);
  ASSERT_NE(byName, nullptr);
  ASSERT_NE(byPostScriptName, nullptr);
  EXPECT_EQ(byName->Operator_Convert(), byPostScriptName->Operator_Convert());
  EXPECT_EQ(byName->Name(), kFamilyName);
  EXPECT_EQ(byName->PostScriptName(), kPostScriptName);
  const auto file = byName->File();
  ASSERT_TRUE(file.has_value());
  // A result of 0 from rfind means that the file name starts with this text; the extension is left
  // open.
  EXPECT_EQ(file->filename().string().rfind("DejaVuSans", 0), 0u);
  EXPECT_EQ(ATSFont::FindFromName("No Such Font Anywhere"), nullptr);
  EXPECT_EQ(ATSFont::FindFromPostScriptName(kFamilyName), nullptr);
}

TEST(ATSFont, AFontOfNoReferenceAnswersNothing) {
  const ATSFont none;
  EXPECT_EQ(none.Operator_Convert(), 0u);
  EXPECT_EQ(none.Name(), "");
  EXPECT_EQ(none.PostScriptName(), "");
  EXPECT_FALSE(none.HorizontalMetrics().has_value());
  EXPECT_FALSE(none.File().has_value());
  // A wrapper without a reference and a null pointer both give no CGFont, not an exception.
  EXPECT_EQ(CGFont::Create(std::make_shared<ATSFont>()), nullptr);
  EXPECT_EQ(CGFont::Create(nullptr), nullptr);
}

TEST(ATSFontMetrics, TheRecordIsItsPacked116Bytes) {
  auto metrics = ATSFont::FindFromName(kFamilyName)->HorizontalMetrics();
  ASSERT_TRUE(metrics.has_value());
  EXPECT_GT(metrics->ascent, 0.5);
  EXPECT_LT(metrics->descent, 0);
  // Four different bytes make the byte order visible: 04 03 02 01 little-endian, 01 02 03 04
  // big-endian.
  metrics->version = 0x01020304;
  const std::string little = metrics->StringValue(true), big = metrics->StringValue(false);
  ASSERT_EQ(little.size(), 116u);
  ASSERT_EQ(big.size(), 116u);
  EXPECT_EQ(little.substr(0, 4), "\x04\x03\x02\x01");
  EXPECT_EQ(big.substr(0, 4), "\x01\x02\x03\x04");
  double ascent;
  std::memcpy(&ascent, little.data() + 4, 8);
  EXPECT_EQ(ascent, metrics->ascent);
  // The double after the four-byte version is reversed as a whole: big[4] equals little[11], and
  // big[11] equals little[4].
  for (int i = 0; i < 8; ++i) EXPECT_EQ(big[4 + i], little[11 - i]);
  EXPECT_EQ(metrics->version, 0x01020304u);
}

TEST(CGFont, AFontOfTheServerTellsItsNameAndSubsets) {
  auto font = CGFont::Create(ATSFont::FindFromName(kFamilyName));
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->PostScriptName(), kPostScriptName);
  EXPECT_TRUE(font->CanCreatePostScriptSubset(42));
  EXPECT_EQ(font->VariationAxes(), nullptr);
  EXPECT_EQ(font->Variations(), nullptr);
  EXPECT_THROW(font->Clone(nullptr), NilObjectException);
  // An empty dictionary wrapper, unlike a null pointer, is accepted and gives a clone that holds
  // no reference.
  auto clone = font->Clone(std::make_shared<CoreFoundation::CFDictionary>(nullptr, false));
  ASSERT_NE(clone, nullptr);
  EXPECT_TRUE(clone->IsNULL());
}

}  // namespace
