/*
 * Exercises colour spaces and the colours built from them. A space fixes how many components a
 * colour needs, a colour can be copied with or without a new alpha, and empty sources give empty
 * colours while ill-fitting arguments throw.
 */
#include "native/graphics/CGColor.h"
#include "native/graphics/CGColorSpace.h"
#include "native/graphics/CGPattern.h"
#include "platform/framework/runtime/Exceptions.h"

#include <gtest/gtest.h>

namespace {

using namespace CoreGraphics;

TEST(CGColorSpace, FactoriesMakeNewSpacesAndUnknownNamesNone) {
  auto first = CGColorSpace::GenericRGB(), second = CGColorSpace::GenericRGB();
  ASSERT_NE(first, nullptr);
  // Two calls give separate objects, so neither wrapper shares its reference count with the other.
  EXPECT_NE(first->Handle(), second->Handle());
  EXPECT_EQ(first->RefCount(), 1);
  EXPECT_EQ(first->ComponentCount(), 3);
  EXPECT_EQ(CGColorSpace::GenericGray()->ComponentCount(), 1);
  EXPECT_EQ(CGColorSpace::DeviceRGB()->ComponentCount(), 3);
  EXPECT_EQ(CGColorSpace::CreateWithName("kCGColorSpaceNoSuchSpace"), nullptr);
}

TEST(CGColor, ComponentsAlphaCopiesAndEquality) {
  auto red = std::make_shared<CGColor>(CGColorSpace::GenericRGB(), std::vector<double>{1, 0, 0, 1});
  EXPECT_EQ(red->ComponentCount(), 4);
  EXPECT_EQ(red->Components(), (std::vector<double>{1, 0, 0, 1}));
  EXPECT_EQ(red->Alpha(), 1);
  EXPECT_EQ(red->ColorSpace()->ComponentCount(), 3);

  // Replaces the last component, the alpha, in a new colour; the checks below confirm that the
  // source keeps its alpha of 1.
  auto faded = std::make_shared<CGColor>(red, 0.5);
  EXPECT_EQ(faded->Components(), (std::vector<double>{1, 0, 0, 0.5}));
  EXPECT_EQ(red->Alpha(), 1);
  EXPECT_TRUE(red->Equals(std::make_shared<CGColor>(red)));
  EXPECT_FALSE(red->Equals(faded));
  EXPECT_FALSE(red->Equals(nullptr));

  // Never Nil: an empty pattern wrapper for a colour that is no pattern colour.
  auto pattern = red->Pattern();
  ASSERT_NE(pattern, nullptr);
  EXPECT_TRUE(pattern->IsNULL());
}

TEST(CGColor, CopiesOfNothingAreEmpty) {
  // Covers two kinds of nothing: a null pointer, and a wrapper holding a null reference that is
  // copied with an alpha.
  for (const auto& color : {std::make_shared<CGColor>(std::shared_ptr<CGColor>()),
                            std::make_shared<CGColor>(std::make_shared<CGColor>(nullptr, false), 0.5)}) {
    EXPECT_TRUE(color->IsNULL());
    EXPECT_EQ(color->ComponentCount(), 0);
    EXPECT_EQ(color->Alpha(), 0.0);
    EXPECT_EQ(color->ColorSpace(), nullptr);
    EXPECT_TRUE(color->Components().empty());
  }
}

TEST(CGColor, RefusesComponentsThatDoNotFitTheSpace) {
  auto rgb = CGColorSpace::GenericRGB();
  // RGB takes three components plus alpha, so three values are one short.
  EXPECT_THROW(CGColor(rgb, std::vector<double>{1, 0, 0}), InvalidArgumentException);
  EXPECT_THROW(CGColor(rgb, std::vector<double>{}), InvalidArgumentException);
  // Reports the missing space instead of a wrong count.
  EXPECT_THROW(CGColor(std::shared_ptr<CGColorSpace>(), std::vector<double>{1, 1}), NilObjectException);
  // One grey component plus alpha makes two.
  EXPECT_EQ(CGColor(CGColorSpace::GenericGray(), std::vector<double>{0.5, 1}).ComponentCount(), 2);
}

}  // namespace
