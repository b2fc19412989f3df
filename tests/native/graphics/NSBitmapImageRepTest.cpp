/*
 * Exercises the bitmap wrapper over GNUstep's NSBitmapImageRep: layout, shared pixel memory,
 * encoding, decoding, refused constructions and capture of drawn pixels. Most tests build a small
 * bitmap with patterned, whose bytes follow from x and y, and read pixels back through samplesAt,
 * which turns a pixel block into one number per sample. Since the expected bytes can be worked out
 * from the position, a trip through PNG, TIFF or a Core Graphics image can be compared exactly.
 * Failures come in two kinds: unusable memory arguments throw, while impossible sizes and
 * unreadable data leave a wrapper whose Id is null.
 */
#include "native/foundation/NSArray.h"
#include "native/foundation/NSData.h"
#include "native/graphics/BitmapMemory.h"
#include "native/graphics/CGImage.h"
#include "native/graphics/CIImage.h"
#include "native/graphics/NSBitmapImageRep.h"
#include "native/graphics/NSColor.h"
#include "native/graphics/NSColorspace.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/runtime/MemoryBlock.h"
#include "platform/objc/AutoreleasePool.h"
#include "tests/native/graphics/Drawing.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <utility>
#include <vector>

namespace {

using Cocoa::NSBitmapImageRep;
using Bitmap = NSBitmapImageRep;
using FileType = NSBitmapImageRep::NSBitmapImageFileType;
using Compression = NSBitmapImageRep::NSTIFFCompression;

class NSBitmapImageRepTest : public testing::Test {
 protected:
  // sharedApplication creates the application object on the first call and returns the same one
  // afterwards, so each test may ask for it again.
  void SetUp() override { objc::send<::id, "sharedApplication">(objc::cls<"NSApplication">()); }
  // As a member, the pool exists before SetUp runs and drains only after the test body has
  // returned and its locals are gone.
  objc::AutoreleasePool pool;
};

// A width × height RGBA bitmap with its own pixels, each pixel's bytes derived from its place.
std::shared_ptr<Bitmap> patterned(int width, int height, bool alpha = true) {
  // With 8 bits per sample this is also the number of bytes from one pixel to the next.
  const int samples = alpha ? 4 : 3;
  // The empty block supplies no plane pointers, so the bitmap allocates its own pixels. The last
  // two zeros leave the row length and the bits per pixel to be worked out from the other
  // arguments.
  auto bitmap = std::make_shared<Bitmap>(std::make_shared<MemoryBlock>(), width, height, 8, samples, alpha, false,
                                         "NSDeviceRGBColorSpace", 0, 0);
  auto memory = bitmap->BitmapData();
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Rows are stepped by the bitmap's own row length and not by width times samples, so the
      // offset holds even if rows are padded. In a 5 × 3 bitmap with alpha, pixel (2, 1) starts at
      // 1 * 20 + 2 * 4 = 28.
      const std::size_t at = static_cast<std::size_t>(y * bitmap->BytesPerRow() + x * samples);
      // The cast keeps the low byte, so wide patterns wrap: x = 7 gives 280, stored as 24. Tests
      // that spell out expected numbers stay below that.
      memory->Byte(at, static_cast<std::uint8_t>(x * 40));
      memory->Byte(at + 1, static_cast<std::uint8_t>(y * 50));
      memory->Byte(at + 2, static_cast<std::uint8_t>(200 - x * 10));
      // Full opacity makes premultiplied and straight colour the same bytes, so conversions that
      // premultiply cannot alter the pattern.
      if (alpha) memory->Byte(at + 3, 255);
    }
  return bitmap;
}

// GetPixel answers a block with one 64-bit word per sample, so the vector's length is the sample
// count: four words for RGBA, three without alpha. An empty block, as a wrapper of nil gives,
// yields an empty vector.
std::vector<std::uint64_t> samplesAt(const Bitmap& bitmap, int x, int y) {
  auto pixel = bitmap.GetPixel(x, y);
  std::vector<std::uint64_t> samples;
  for (std::size_t i = 0; i < pixel->Size(); i += 8) samples.push_back(static_cast<std::uint64_t>(pixel->Int64Value(i)));
  return samples;
}

TEST_F(NSBitmapImageRepTest, ABitmapWithItsOwnPixelsHasItsLayout) {
  // Four 8-bit samples make 32 bits per pixel, five such pixels 20 bytes per row, and three rows
  // 60 bytes. The samples are interleaved, so there is a single plane.
  auto bitmap = patterned(5, 3);
  ASSERT_NE(bitmap->Id(), nullptr);
  EXPECT_EQ(bitmap->PixelsWide(), 5);
  EXPECT_EQ(bitmap->PixelsHigh(), 3);
  EXPECT_EQ(bitmap->SamplesPerPixel(), 4);
  EXPECT_EQ(bitmap->BitsPerPixel(), 32);
  EXPECT_EQ(bitmap->BytesPerRow(), 20);
  EXPECT_EQ(bitmap->BytesPerPlane(), 60);
  EXPECT_EQ(bitmap->NumberOfPlanes(), 1);
  EXPECT_FALSE(bitmap->IsPlanar());
  EXPECT_TRUE(bitmap->HasAlpha());
  EXPECT_EQ(bitmap->BitsPerSample(), 8);
  EXPECT_EQ(bitmap->ColorSpaceName(), "NSDeviceRGBColorSpace");
  EXPECT_EQ(bitmap->BitmapFormat(), 0U);
}

TEST_F(NSBitmapImageRepTest, PixelMemoryIsSizedSharedAndKeepsTheBitmapAlive) {
  // Declared outside the inner scope so that it is the only thing left holding the pixels once the
  // bitmap's wrapper and the pool are gone.
  std::shared_ptr<Cocoa::BitmapMemory> data;
  {
    objc::AutoreleasePool inner;
    auto bitmap = patterned(4, 2);
    data = bitmap->BitmapData();
    auto planes = bitmap->BitmapDataPlanes();
    // For a meshed bitmap both calls must give the same address, which shows that neither hands
    // out a copy.
    EXPECT_EQ(data->Data(), planes->Data());
    EXPECT_EQ(data->Size(), 32U);
    // The 32 bytes are 4 pixels * 4 samples * 2 rows, so index 32 is the first one past the end
    // and must be refused.
    EXPECT_THROW(data->Byte(32), OutOfBoundsException);
    // Writing through the block must show in GetPixel, since both reach the same native pixels.
    data->Byte(0, 7);
    EXPECT_EQ(samplesAt(*bitmap, 0, 0)[0], 7U);
  }
  // Byte 4 is the red sample of pixel (1, 0), 1 * 40 = 40, which the write to byte 0 left alone.
  EXPECT_EQ(data->Byte(4), 40) << "the memory outlives its wrapper and pool";
}

TEST_F(NSBitmapImageRepTest, PixelsAreReadAndWrittenAsWordsPerSample) {
  auto bitmap = patterned(4, 3);
  // From the pattern at (2, 1): 2 * 40 = 80, 1 * 50 = 50, 200 - 2 * 10 = 180, and opaque alpha.
  EXPECT_EQ(samplesAt(*bitmap, 2, 1), (std::vector<std::uint64_t>{80, 50, 180, 255}));
  // Four samples at 8 bytes each, although every sample takes only one byte in the bitmap itself.
  auto pixel = std::make_shared<MemoryBlock>(32);
  for (int i = 0; i < 4; ++i) pixel->Int64Value(static_cast<std::size_t>(i) * 8, 10 + i);
  bitmap->SetPixel(pixel, 3, 2);
  EXPECT_EQ(samplesAt(*bitmap, 3, 2), (std::vector<std::uint64_t>{10, 11, 12, 13}));
  // Three words are too few for four samples, so the call throws before it touches the pixel; the
  // check of (0, 0) below still finds the pattern.
  EXPECT_THROW(bitmap->SetPixel(std::make_shared<MemoryBlock>(24), 0, 0), OutOfBoundsException);
  // A null block is accepted and writes nothing.
  bitmap->SetPixel(nullptr, 0, 0);
  EXPECT_EQ(samplesAt(*bitmap, 0, 0), (std::vector<std::uint64_t>{0, 0, 200, 255}));
  // Each call makes a fresh block, so a caller can change one without affecting another. Both
  // temporaries live until the end of the statement, so equal addresses would mean a shared block.
  EXPECT_NE(bitmap->GetPixel(0, 0).get(), bitmap->GetPixel(0, 0).get());
}

TEST_F(NSBitmapImageRepTest, ColoursOfPixels) {
  auto bitmap = patterned(2, 2);
  // The fourth field of Color is transparency, so 0 there is opaque and arrives as an alpha sample
  // of 255.
  bitmap->SetColor(std::make_shared<Cocoa::NSColor>(Color{255, 0, 0, 0}, 1.0), 1, 1);
  EXPECT_EQ(samplesAt(*bitmap, 1, 1), (std::vector<std::uint64_t>{255, 0, 0, 255}));
  auto color = bitmap->GetColor(1, 1);
  ASSERT_NE(color, nullptr);
  EXPECT_EQ(color->ColorValue().Red, 255);
  EXPECT_EQ(color->ColorValue().Green, 0);
  // With no colours to map to, the call only has to return without raising; its effect on the
  // pixels is not examined.
  bitmap->ColorizeByMappingGray(0.5, nullptr, nullptr, nullptr);
}

TEST_F(NSBitmapImageRepTest, EncodedDataReadsBackWithTheSamePixels) {
  auto bitmap = patterned(6, 4);
  // Both formats are lossless as written here, which is why every sample can be compared for
  // equality and not within a tolerance.
  for (FileType type : {FileType::PNG, FileType::TIFF}) {
    SCOPED_TRACE(static_cast<int>(type));
    auto data = bitmap->Representation(type, nullptr);
    ASSERT_NE(data, nullptr);
    Bitmap decoded(data);
    ASSERT_NE(decoded.Id(), nullptr);
    EXPECT_EQ(decoded.PixelsWide(), 6);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 6; ++x) EXPECT_EQ(samplesAt(decoded, x, y), samplesAt(*bitmap, x, y)) << x << "," << y;
  }
  auto tiff = bitmap->TIFFRepresentation();
  ASSERT_NE(tiff, nullptr);
  // The last pixel, (200, 150, 150, 255), depends on the final row and column having been written
  // and read in full.
  EXPECT_EQ(samplesAt(Bitmap(tiff), 5, 3), samplesAt(*bitmap, 5, 3));
  // LZW is lossless too, so the samples must again match exactly.
  auto lzw = bitmap->TIFFRepresentation(Compression::LZW, 0);
  ASSERT_NE(lzw, nullptr);
  EXPECT_EQ(samplesAt(Bitmap(lzw), 2, 2), samplesAt(*bitmap, 2, 2));
}

// A planar bitmap is written as its pixels, alone or in an array, with and without alpha.
TEST_F(NSBitmapImageRepTest, PlanarBitmapsAreWrittenAsTheirPixels) {
  for (const std::int64_t samples : {4, 3}) {
    SCOPED_TRACE(samples);
    // Five plane pointers, all null, which asks the bitmap to allocate its planes itself.
    auto planes = std::make_shared<MemoryBlock>(5 * 8);
    auto bitmap = std::make_shared<Bitmap>(planes, 3, 2, 8, samples, samples == 4, true, "NSDeviceRGBColorSpace", 0, 0);
    ASSERT_NE(bitmap->Id(), nullptr);
    const std::vector<std::uint64_t> orange{255, 128, 0, 255};
    // Without alpha the expected pixel is only the first three samples, {255, 128, 0}.
    const std::vector<std::uint64_t> expected(orange.begin(), orange.begin() + samples);
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 3; ++x) {
        // Room for five words, more than either case uses; SetPixel accepts a block longer than
        // the pixel needs.
        auto pixel = std::make_shared<MemoryBlock>(40);
        for (std::int64_t s = 0; s < samples; ++s)
          pixel->Int64Value(static_cast<std::size_t>(s) * 8, static_cast<std::int64_t>(expected[static_cast<std::size_t>(s)]));
        bitmap->SetPixel(pixel, x, y);
      }
    auto array = std::make_shared<Cocoa::NSArray>(std::vector<std::shared_ptr<Cocoa::NSObject>>{bitmap});
    // The member and the static function are separate ways into the encoder, so both must turn
    // planes into interleaved pixels.
    for (const auto& png : {bitmap->Representation(FileType::PNG, nullptr), Bitmap::Representation(array, FileType::PNG, nullptr)}) {
      ASSERT_NE(png, nullptr);
      Bitmap decoded(png);
      ASSERT_NE(decoded.Id(), nullptr);
      EXPECT_FALSE(decoded.IsPlanar());
      // The second row is the one compared, so a wrong row offset within a plane would show.
      for (int x = 0; x < 3; ++x) EXPECT_EQ(samplesAt(decoded, x, 1), expected) << x;
    }
  }
}

TEST_F(NSBitmapImageRepTest, JPEGIsNotWrittenButRead) {
  // Made without alpha, so that a null JPEG result cannot be put down to an alpha channel.
  auto bitmap = patterned(8, 8, false);
  EXPECT_EQ(bitmap->Representation(FileType::JPEG, nullptr), nullptr);
  auto array = std::make_shared<Cocoa::NSArray>(std::vector<std::shared_ptr<Cocoa::NSObject>>{bitmap});
  EXPECT_EQ(Bitmap::Representation(array, FileType::JPEG, nullptr), nullptr);
  // Finding a class for the file type is what stands for reading here; no JPEG data is decoded.
  EXPECT_NE(Bitmap::ClassForFileType("jpg"), nullptr);
}

TEST_F(NSBitmapImageRepTest, ArraysOfRepresentationsEncode) {
  // The two sizes differ so that the decoded image tells which of the bitmaps it came from.
  auto array = std::make_shared<Cocoa::NSArray>(std::vector<std::shared_ptr<Cocoa::NSObject>>{patterned(3, 3), patterned(2, 2)});
  auto tiff = Bitmap::TIFFRepresentation(array);
  ASSERT_NE(tiff, nullptr);
  // A TIFF file can hold several images, so both bitmaps come back.
  EXPECT_EQ(Bitmap::CreatesWithData(tiff).size(), 2U);
  ASSERT_NE(Bitmap::TIFFRepresentation(array, Compression::PackBits, 0), nullptr);
  // A PNG holds a single image, and the width of 3 below shows that the array's first bitmap is
  // the one written.
  auto png = Bitmap::Representation(array, FileType::PNG, nullptr);
  ASSERT_NE(png, nullptr);
  auto first = Bitmap::CreateWithData(png);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->PixelsWide(), 3);
}

TEST_F(NSBitmapImageRepTest, CompressionCodesAndFactorsCrossInTheirWidths) {
  // Comparing vectors fixes the order of the list as well as its contents.
  EXPECT_EQ(Bitmap::TIFFCompressionTypes(),
            (std::vector<Compression>{Compression::None, Compression::CCITTFAX3, Compression::CCITTFAX4, Compression::LZW,
                                      Compression::JPEG, Compression::NEXT, Compression::PackBits, Compression::OldJPEG}));
  // The name depends on the language in use, so only its presence can be checked.
  EXPECT_FALSE(Bitmap::TIFFCompressionTypeLocalizedName(Compression::LZW).empty());
  auto bitmap = patterned(2, 2);
  EXPECT_TRUE(bitmap->CanBeCompressed(Compression::LZW));
  // The factor passes through a 32-bit float: 0.5 is exact in one, while 0.1 returns as the
  // nearest float widened to double, 0.10000000149011612. Hence the exact comparison against a
  // separate read value.
  for (const auto& [set, read] : {std::pair{0.5, 0.5}, std::pair{0.1, 0.10000000149011612}}) {
    bitmap->SetCompression(Compression::JPEG, set);
    // Both outputs start at values that differ from the expected ones, so a call that left them
    // untouched would fail.
    Compression compression = Compression::None;
    double factor = 0;
    bitmap->GetCompression(compression, factor);
    EXPECT_EQ(compression, Compression::JPEG);
    EXPECT_EQ(factor, read);
  }
}

TEST_F(NSBitmapImageRepTest, PropertiesByKey) {
  EXPECT_EQ(Bitmap::NSImageGamma(), "NSImageGamma");
  EXPECT_EQ(Bitmap::NSImageGamma(), Bitmap::NSImageGamma());
  // rfind with position 0 can match only at the start, so this tests the prefix without searching
  // the rest of the key.
  for (const auto& key : {Bitmap::NSImageColorSyncProfileData(), Bitmap::NSImageCompressionFactor(),
                          Bitmap::NSImageCompressionMethod(), Bitmap::NSImageCurrentFrame(),
                          Bitmap::NSImageCurrentFrameDuration(), Bitmap::NSImageDitherTransparency(),
                          Bitmap::NSImageEXIFData(), Bitmap::NSImageFrameCount(), Bitmap::NSImageInterlaced(),
                          Bitmap::NSImageLoopCount(), Bitmap::NSImageProgressive(), Bitmap::NSImageRGBColorTable()})
    EXPECT_EQ(key.rfind("NSImage", 0), 0U) << key;
  // GNUstep does not export this one.
  EXPECT_EQ(Bitmap::NSImageFallbackBackgroundColor(), "");
  auto bitmap = patterned(2, 2);
  // A property that has not been set answers null and not a wrapper of nil.
  EXPECT_EQ(bitmap->GetProperty(Bitmap::NSImageGamma()), nullptr);
  auto value = std::make_shared<Cocoa::NSObject>(
      objc::send<::id, "numberWithDouble:">(objc::cls<"NSNumber">(), 0.45), false);
  bitmap->SetProperty(Bitmap::NSImageGamma(), value);
  auto read = bitmap->GetProperty(Bitmap::NSImageGamma());
  ASSERT_NE(read, nullptr);
  // The number travels as an object, so the double comes back unchanged, unlike the compression
  // factor.
  EXPECT_EQ((objc::send<double, "doubleValue">(read->Id())), 0.45);
  // A null value must be accepted without raising; what the property holds afterwards is not
  // examined.
  bitmap->SetProperty(Bitmap::NSImageGamma(), nullptr);
}

// The largest sample counts below guard the size arithmetic: 2^61 pointers of 8 bytes come to
// 2^64, which wraps to 0 in 64 bits, so a check that simply multiplied would accept a 32-byte
// block.
TEST_F(NSBitmapImageRepTest, WhatCannotBeMadeIsAWrapperOfNil) {
  // A null block throws, whereas an empty one is a request for the bitmap's own pixels.
  EXPECT_THROW(Bitmap(nullptr, 2, 2, 8, 4, true, false, "NSDeviceRGBColorSpace", 0, 0), NilObjectException);
  // Four bytes are neither an empty block nor enough for one 8-byte plane pointer.
  EXPECT_THROW(Bitmap(std::make_shared<MemoryBlock>(4), 2, 2, 8, 4, true, false, "NSDeviceRGBColorSpace", 0, 0),
               OutOfBoundsException);
  // A planar bitmap of more samples than the block has plane pointers for, however many it claims.
  for (const std::int64_t samples : {std::int64_t{5}, std::int64_t{1} << 61, std::numeric_limits<std::int64_t>::max()})
    EXPECT_THROW(Bitmap(std::make_shared<MemoryBlock>(32), 2, 2, 8, samples, true, true, "NSDeviceRGBColorSpace", 0, 0),
                 OutOfBoundsException)
        << samples;
  // A negative size, or pixels too many to allocate: GNUstep would abort the process.
  constexpr auto most = std::numeric_limits<std::int64_t>::max();
  // The square case has 2^64 pixels, a product that wraps to 0 in 64 bits, so each side must be
  // tested in a way that survives overflow.
  for (const auto& [wide, high] : {std::pair{most, std::int64_t{1}}, std::pair{std::int64_t{1}, most},
                                   std::pair{std::int64_t{1} << 32, std::int64_t{1} << 32},
                                   std::pair{std::int64_t{2}, std::int64_t{-1}}}) {
    EXPECT_EQ(Bitmap(std::make_shared<MemoryBlock>(), wide, high, 8, 4, true, false, "NSDeviceRGBColorSpace", 0, 0).Id(),
              nullptr)
        << wide << " x " << high;
    // The overload that also takes a bitmap format, here 0U, has to refuse the same sizes.
    EXPECT_EQ(Bitmap(std::make_shared<MemoryBlock>(), wide, high, 8, 4, true, false, "NSDeviceRGBColorSpace", 0U, 0, 0).Id(),
              nullptr)
        << wide << " x " << high;
  }
  // Null and non-null plane pointers together: GNUstep would draw through the null ones.
  auto mixed = std::make_shared<MemoryBlock>(32);
  auto pixels = std::make_shared<MemoryBlock>(16);
  // Only the first of the four pointers is set. The plane it points to is large enough, 16 bytes
  // for 4 pixels, so the null ones are what the constructor objects to.
  mixed->Int64Value(0, static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(pixels->Data())));
  EXPECT_THROW(Bitmap(mixed, 2, 2, 8, 4, true, true, "NSDeviceRGBColorSpace", 0, 0), OutOfBoundsException);
  // No bytes, too few for an image signature, and enough bytes with no known signature.
  for (const std::string& bytes : {std::string(), std::string("ab"), std::string("not an image at all")}) {
    Bitmap none(std::make_shared<Cocoa::NSData>(bytes));
    EXPECT_EQ(none.Id(), nullptr) << bytes;
  }
  // Braces are needed: with parentheses this line would declare a function named none. The typed
  // null pointer also selects the NSData constructor.
  Bitmap none{std::shared_ptr<Cocoa::NSData>()};
  EXPECT_EQ(none.Id(), nullptr);
  EXPECT_EQ(none.BitsPerPixel(), 0);
  EXPECT_FALSE(none.IsPlanar());
  EXPECT_EQ(none.ColorSpace(), nullptr);
  // On a wrapper of nil, memory comes back as an empty block and not as null, so callers can ask
  // its size without a check; objects come back as null.
  EXPECT_EQ(none.BitmapData()->Size(), 0U);
  EXPECT_EQ(none.GetPixel(0, 0)->Size(), 0U);
  EXPECT_EQ(none.TIFFRepresentation(), nullptr);
  // No Core Graphics image, and GNUstep has no Core Image bitmaps.
  EXPECT_EQ(Bitmap(std::shared_ptr<CoreGraphics::CGImage>()).Id(), nullptr);
  // Here the argument exists but wraps no native image.
  EXPECT_EQ(Bitmap(std::make_shared<Cocoa::CIImage>(nullptr, false)).Id(), nullptr);
}

// A planes block of null plane pointers asks for pixels of the bitmap's own: meshed and planar, with
// and without a bitmap format, each pixel written through the planes reads back.
TEST_F(NSBitmapImageRepTest, NullPlanePointersGiveABitmapItsOwnPixels) {
  struct Case {
    const char* name;
    bool planar;
    bool withFormat;
  };
  for (const Case& c : {Case{"meshed", false, false}, Case{"planar", true, false}, Case{"meshed, format", false, true},
                        Case{"planar, format", true, true}}) {
    SCOPED_TRACE(c.name);
    // A planar bitmap reads one pointer per sample, a meshed one reads a single pointer.
    auto planes = std::make_shared<MemoryBlock>(c.planar ? 4 * 8 : 8);
    // The extra 0U selects the constructor that takes a bitmap format; the remaining arguments are
    // the same.
    auto bitmap = c.withFormat
                      ? std::make_shared<Bitmap>(planes, 3, 2, 8, 4, true, c.planar, "NSDeviceRGBColorSpace", 0U, 0, 0)
                      : std::make_shared<Bitmap>(planes, 3, 2, 8, 4, true, c.planar, "NSDeviceRGBColorSpace", 0, 0);
    ASSERT_NE(bitmap->Id(), nullptr);
    EXPECT_EQ(bitmap->IsPlanar(), c.planar);
    EXPECT_EQ(planes->Int64Value(0), 0) << "the caller's block is only read";
    auto memory = bitmap->BitmapDataPlanes();
    ASSERT_NE(memory->Data(), nullptr);
    // The whole row is written before any of it is read, so writes that overlapped a neighbour or
    // another plane would be noticed. Every value is distinct: x = 2 gets 21, 22, 23, 24.
    for (int x = 0; x < 3; ++x) {
      auto pixel = std::make_shared<MemoryBlock>(32);
      for (int s = 0; s < 4; ++s) pixel->Int64Value(static_cast<std::size_t>(s) * 8, 10 * x + s + 1);
      bitmap->SetPixel(pixel, x, 1);
    }
    for (int x = 0; x < 3; ++x)
      EXPECT_EQ(samplesAt(*bitmap, x, 1),
                (std::vector<std::uint64_t>{10U * x + 1, 10U * x + 2, 10U * x + 3, 10U * x + 4}));
  }
}

// A bitmap gives its pixels as a Core Graphics image, and a bitmap made of that image holds them.
TEST_F(NSBitmapImageRepTest, PixelsGoToACoreGraphicsImageAndBack) {
  auto bitmap = patterned(3, 2);
  auto image = bitmap->CGImageValue();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->Width(), 3U);
  EXPECT_EQ(image->Height(), 2U);
  Bitmap back(image);
  ASSERT_NE(back.Id(), nullptr);
  EXPECT_EQ(back.PixelsWide(), 3);
  EXPECT_EQ(back.PixelsHigh(), 2);
  // The pattern is opaque, so exact equality holds whether or not the image stores premultiplied
  // colour.
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(samplesAt(back, x, y), samplesAt(*bitmap, x, y)) << x << "," << y;
  // An image wrapper without a native image gives a bitmap wrapper of nil, just as a null pointer
  // does.
  EXPECT_EQ(Bitmap(std::make_shared<CoreGraphics::CGImage>(nullptr, false)).Id(), nullptr);
}

// GNUstep's bitmaps name their colour space only: the name gives the colour space object.
TEST_F(NSBitmapImageRepTest, TheColourSpaceComesFromItsName) {
  struct Case {
    const char* name;
    // Must suit the named space, as no alpha is added: three samples for RGB, one for white.
    std::int64_t samples;
    Cocoa::NSColorspace::NSColorSpaceModel model;
  };
  for (const Case& c : {Case{"NSDeviceRGBColorSpace", 3, Cocoa::NSColorspace::NSColorSpaceModel::RGB},
                        Case{"NSCalibratedRGBColorSpace", 3, Cocoa::NSColorspace::NSColorSpaceModel::RGB},
                        Case{"NSDeviceWhiteColorSpace", 1, Cocoa::NSColorspace::NSColorSpaceModel::Gray},
                        Case{"NSCalibratedWhiteColorSpace", 1, Cocoa::NSColorspace::NSColorSpaceModel::Gray}}) {
    SCOPED_TRACE(c.name);
    Bitmap bitmap(std::make_shared<MemoryBlock>(), 2, 2, 8, c.samples, false, false, c.name, 0, 0);
    ASSERT_NE(bitmap.ColorSpace(), nullptr);
    EXPECT_EQ(bitmap.ColorSpace()->ColorSpaceModel(), c.model);
  }
}

TEST_F(NSBitmapImageRepTest, EveryMemberOfGNUstepsMissingSelectorsAnswersNil) {
  // The bitmap is live, so the null answers come from the selectors GNUstep lacks and not from
  // messaging nil.
  auto bitmap = patterned(2, 2);
  EXPECT_EQ(bitmap->RetagToColorSpace(Cocoa::NSColorspace::DeviceRGBColorSpace()), nullptr);
  EXPECT_EQ(bitmap->ConvertToColorSpace(Cocoa::NSColorspace::GenericRGBColorSpace(),
                                        Cocoa::NSGraphicsContext::NSColorRenderingIntent::Default),
            nullptr);
}

TEST_F(NSBitmapImageRepTest, IncrementalLoadingOfAPNG) {
  auto png = patterned(3, 3)->Representation(FileType::PNG, nullptr);
  // The default constructor gives a live but empty representation, ready to be fed data.
  Bitmap loading;
  ASSERT_NE(loading.Id(), nullptr);
  // The true says that the data is complete, so the loader need not wait for more.
  const auto status = loading.IncrementalLoad(png, true);
  // Besides Completed, any status that is not negative passes; the failures are negative.
  EXPECT_TRUE(status == Bitmap::NSImageRepLoadStatus::Completed || static_cast<std::int64_t>(status) >= 0)
      << static_cast<std::int64_t>(status);
}

// GNUstep releases a bitmap whose loaded data holds no image: the wrapper keeps its own.
TEST_F(NSBitmapImageRepTest, LoadingDataThatHoldsNoImageKeepsTheBitmap) {
  for (const std::string& bytes : {std::string(), std::string("not an image at all")}) {
    // A new bitmap for each input, so the second load does not start from the state the first one
    // left.
    auto loading = std::make_shared<Bitmap>();
    const auto status = loading->IncrementalLoad(std::make_shared<Cocoa::NSData>(bytes), true);
    EXPECT_TRUE(status == Bitmap::NSImageRepLoadStatus::InvalidData ||
                status == Bitmap::NSImageRepLoadStatus::UnexpectedEOF)
        << bytes << ": " << static_cast<std::int64_t>(status);
    // The width is asked of the native object after the failed load, which would reach a freed
    // object if the wrapper held no reference of its own.
    EXPECT_GE(loading->PixelsWide(), 0) << bytes;
  }
}

TEST_F(NSBitmapImageRepTest, TheFocusedViewsPixels) {
  // Kept outside the lambda: the pixels have to be taken while the drawing has focus, but are
  // examined after it ends.
  std::shared_ptr<Bitmap> captured;
  graphics_test::drawn(10, 10, [&] {
    Cocoa::NSColor(Color{0, 0, 255, 0}, 1.0).SetFillColor();
    objc::send<void, "fillRect:">(objc::cls<"NSBezierPath">(), Cocoa::NSRect{{0, 0}, {10, 10}});
    // This constructor reads from whatever view has focus, so it must come after the fill and
    // inside the callback.
    captured = std::make_shared<Bitmap>(Cocoa::NSRect{{0, 0}, {10, 10}});
  });
  ASSERT_NE(captured->Id(), nullptr);
  EXPECT_EQ(captured->PixelsWide(), 10);
  // A pixel in the middle, away from the edges of the filled rectangle.
  auto blue = captured->GetColor(5, 5);
  ASSERT_NE(blue, nullptr);
  EXPECT_EQ(blue->ColorValue().Blue, 255);
}

}  // namespace
