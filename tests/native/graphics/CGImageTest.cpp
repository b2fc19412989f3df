/*
 * Checks image wrappers on a small picture that is black on the left and white on the right, so
 * that masks and copies have a known result. Pictures become images, images are copied, masked or
 * restyled, and the results are turned back into pictures to read pixels. In a picture colour,
 * alpha 0 is opaque and 255 is transparent, the reverse of the alpha in a CGColor.
 */
#include "native/graphics/CGImage.h"

#include "native/corefoundation/CFData.h"
#include "native/graphics/CGColor.h"
#include "native/graphics/CGColorSpace.h"
#include "native/graphics/CGDataProvider.h"
#include "platform/framework/gui/Picture.h"

#include <gtest/gtest.h>

namespace {

using namespace CoreGraphics;

// A picture black on its left half and white on its right, opaque.
std::shared_ptr<CGImage> halves(int width, int height) {
  // Integer division sets the border: a width of 3 gives one black column and two white ones.
  auto picture = std::make_shared<Picture>(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      picture->Pixel(x, y, x < width / 2 ? Color{0, 0, 0, 0} : Color{255, 255, 255, 0});
  return CGImage::NewCGImage(picture);
}

TEST(CGImage, CopiesAreDistinctImagesOfTheSameSize) {
  auto image = halves(10, 20);
  CGImage copy(image);
  ASSERT_FALSE(copy.IsNULL());
  EXPECT_NE(copy.Handle(), image->Handle());
  EXPECT_EQ(copy.Width(), 10u);
  EXPECT_EQ(copy.Height(), 20u);
  EXPECT_EQ(copy.RefCount(), 1);
  EXPECT_EQ(CGImage::NewCGImage(nullptr), nullptr);

  // A null pointer and a wrapper without a reference must both give an empty copy, with or without
  // a new colour space.
  for (const auto& source : {std::shared_ptr<CGImage>(), std::make_shared<CGImage>(nullptr, false)}) {
    EXPECT_TRUE(CGImage(source).IsNULL());
    EXPECT_TRUE(CGImage(source, CGColorSpace::GenericRGB()).IsNULL());
  }
  // A Nil second argument is a plain copy.
  EXPECT_EQ(CGImage(image, std::shared_ptr<CGImage>()).Width(), 10u);
  EXPECT_EQ(CGImage(image, std::shared_ptr<CGColorSpace>()).Width(), 10u);
  EXPECT_EQ(CGImage(image, std::shared_ptr<CGColor>(), std::shared_ptr<CGColor>()).Width(), 10u);
}

TEST(CGImage, AnEmptyImageAnswersNothing) {
  CGImage empty(nullptr, false);
  EXPECT_EQ(empty.Width() + empty.Height() + empty.BitsPerComponent() + empty.BitsPerPixel() + empty.BytesPerRow(), 0u);
  EXPECT_FALSE(empty.IsMask());
  EXPECT_EQ(empty.ColorSpace(), nullptr);
  EXPECT_EQ(empty.DataProvider(), nullptr);
  EXPECT_EQ(empty.CreateMask(), nullptr);
  EXPECT_EQ(empty.TransformNone(), nullptr);
}

TEST(CGImage, CreateMaskGivesAnEightBitMaskOfTheGreyValues) {
  auto image = halves(6, 4);
  auto mask = image->CreateMask();
  ASSERT_NE(mask, nullptr);
  ASSERT_FALSE(mask->IsNULL());
  EXPECT_TRUE(mask->IsMask());
  EXPECT_EQ(mask->Width(), 6u);
  EXPECT_EQ(mask->Height(), 4u);
  EXPECT_EQ(mask->BitsPerComponent(), 8u);
  EXPECT_EQ(mask->BitsPerPixel(), 8u);
  auto space = mask->ColorSpace();
  ASSERT_NE(space, nullptr);
  EXPECT_TRUE(space->IsNULL());

  // Masked by it, the image keeps its black half, where the mask's samples are 0.
  CGImage masked(image, mask);
  // Mask samples work inversely to alpha: 0 lets the image paint and the highest value blocks it.
  // Columns 0 to 2 are black and stay, columns 3 to 5 are white and vanish.
  ASSERT_FALSE(masked.IsNULL());
  auto picture = masked.MakePicture();
  EXPECT_EQ(picture->Pixel(0, 1), (Color{0, 0, 0, 0}));
  EXPECT_EQ(picture->Pixel(5, 1).Alpha, 255);
}

TEST(CGImage, MaskingColoursMakeTheirRangeTransparent) {
  auto image = halves(4, 2);
  auto rgb = CGColorSpace::GenericRGB();
  auto low = std::make_shared<CGColor>(rgb, std::vector<double>{0, 0, 0, 1});
  auto high = std::make_shared<CGColor>(rgb, std::vector<double>{10, 10, 10, 1});
  // The limits span 0 to 10 for each of red, green and blue. Black, at 0, falls inside and turns
  // transparent; white, at 255, does not.
  CGImage masked(image, low, high);
  ASSERT_FALSE(masked.IsNULL());
  auto picture = masked.MakePicture();
  EXPECT_EQ(picture->Pixel(0, 0).Alpha, 255);  // transparent
  EXPECT_EQ(picture->Pixel(3, 0), (Color{255, 255, 255, 0}));

  auto grey = std::make_shared<CGColor>(CGColorSpace::GenericGray(), std::vector<double>{0, 1});
  EXPECT_TRUE(CGImage(image, grey, high).IsNULL());
  // Both limits agree here, but one grey component still does not match the image's three.
  EXPECT_TRUE(CGImage(image, grey, grey).IsNULL());
}

TEST(CGImage, TheToolboxLooksKeepTheSize) {
  auto image = halves(4, 4);
  for (const auto& look : {image->TransformNone(), image->TransformDisabled(), image->TransformSelected()}) {
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->Width(), 4u);
    EXPECT_NE(look->Handle(), image->Handle());
  }
  // The white pixel was opaque, so an alpha above 0 shows that the disabled look fades it.
  EXPECT_GT(image->TransformDisabled()->MakePicture()->Pixel(3, 3).Alpha, 0);
}

TEST(CGImage, TheDataProviderHoldsTheSamples) {
  auto image = halves(3, 2);
  auto provider = image->DataProvider();
  ASSERT_NE(provider, nullptr);
  // Taken before the copy, so the last check can show that the data wrapper leaves no extra
  // reference on the provider.
  const auto before = provider->RefCount();
  // The image is 2 rows high, so the samples fill two full rows, padding included.
  EXPECT_EQ(static_cast<std::size_t>(provider->CopyData()->Length()), image->BytesPerRow() * 2);
  EXPECT_EQ(provider->RefCount(), before);
}

}  // namespace
