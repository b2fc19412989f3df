/*
 * Runs NSImageRep and NSBitmapImageRep through their properties, drawing, loading and class
 * registry on GNUstep. The material is one 4 × 4 red bitmap: red() writes its samples into memory
 * and pngFile() encodes it and puts it on disk, so the expected sizes and colours follow from
 * those two helpers. The class registry belongs to the whole process, so the test that changes it
 * has to put it back.
 */
#include "native/foundation/NSData.h"
#include "native/graphics/CGImage.h"
#include "native/graphics/NSBitmapImageRep.h"
#include "native/graphics/NSColor.h"
#include "native/graphics/NSImageRep.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/framework/runtime/MemoryBlock.h"
#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/Strings.h"
#include "tests/native/graphics/Drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

using Cocoa::NSBitmapImageRep;
using Cocoa::NSImageRep;
using graphics_test::at;
using graphics_test::drawn;

// The pool is a member, so it exists before SetUp sends its first message and drains after the
// wrappers local to the test body have gone.
class NSImageRepTest : public testing::Test {
 protected:
  void SetUp() override { objc::send<::id, "sharedApplication">(objc::cls<"NSApplication">()); }
  objc::AutoreleasePool pool;
};

// A 4 × 4 opaque red bitmap.
std::shared_ptr<NSBitmapImageRep> red() {
  // The first four numbers are width, height, bits per sample and samples per pixel. The two zeros
  // at the end are bytes per row and bits per pixel, which Cocoa works out from the others when
  // they are zero. The block passed in is empty; the samples are written below.
  auto bitmap = std::make_shared<NSBitmapImageRep>(std::make_shared<MemoryBlock>(), 4, 4, 8, 4, true, false,
                                                   "NSDeviceRGBColorSpace", 0, 0);
  auto memory = bitmap->BitmapData();
  // A pixel is four one-byte samples, so each step of 4 lands on a red sample and i + 3 is its
  // alpha. Nothing is copied back afterwards: the writes have to reach the bitmap's own storage
  // through this block.
  for (std::size_t i = 0; i < memory->Size(); i += 4) {
    memory->Byte(i, 255);
    memory->Byte(i + 3, 255);
  }
  return bitmap;
}

// A PNG file of the red bitmap in the sandbox's temporary folder.
std::shared_ptr<FolderItem> pngFile() {
  const auto path = std::filesystem::temp_directory_path() / "NSImageRepTest-red.png";
  const std::string bytes = red()->Representation(NSBitmapImageRep::NSBitmapImageFileType::PNG, nullptr)->StringValue();
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before a test reads it. Binary mode keeps the PNG bytes unchanged, and opening truncates a
  // file left by an earlier call.
  std::ofstream(path, std::ios::binary) << bytes;
  return std::make_shared<FolderItem>(path);
}

TEST_F(NSImageRepTest, PropertiesOnABitmapSeenAsARepresentation) {
  // The wrapper that red() returns dies at the end of this statement, so the rest of the test
  // works on the native object through rep alone.
  NSImageRep rep(red()->Id(), false);
  EXPECT_EQ(rep.PixelsWide(), 4);
  EXPECT_EQ(rep.PixelsHigh(), 4);
  EXPECT_EQ(rep.BitsPerSample(), 8);
  EXPECT_TRUE(rep.HasAlpha());
  rep.HasAlpha(false);
  EXPECT_FALSE(rep.HasAlpha());
  rep.IsOpaque(true);
  EXPECT_TRUE(rep.IsOpaque());
  // The size is in points and independent of the pixel counts: 8 × 2 is accepted for a bitmap of 4
  // × 4 pixels.
  rep.Size(Cocoa::NSMakeSize(8, 2));
  EXPECT_EQ(rep.Size().width, 8.0);
  EXPECT_EQ(rep.Size().height, 2.0);
  // These setters get the values the bitmap already has, so they run without making the
  // representation disagree with its storage.
  rep.PixelsWide(4);
  rep.PixelsHigh(4);
  rep.BitsPerSample(8);
  rep.ColorSpaceName("NSDeviceRGBColorSpace");
  EXPECT_EQ(rep.ColorSpaceName(), "NSDeviceRGBColorSpace");
  EXPECT_EQ(rep.VariantValue().ObjectValue().get(), nullptr) << "a wrapper not held by a shared pointer";
}

TEST_F(NSImageRepTest, ARepresentationGivesACoreGraphicsImageOfItsPixels) {
  // SetUp does not install the shims. This is the one test here that asks for a Core Graphics
  // image of a real bitmap.
  shims::install();
  auto bitmap = red();
  Cocoa::NSRect rect{{0, 0}, {4, 4}};
  auto image = bitmap->CGImageForProposedRect(rect, nullptr, nullptr);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->Width(), 4U);
  EXPECT_EQ(image->Height(), 4U);
  auto picture = image->MakePicture();
  ASSERT_NE(picture, nullptr);
  // Picture's alpha counts transparency, the reverse of the bitmap's: the sample 255 written by
  // red() comes back as 0, opaque.
  EXPECT_EQ(picture->Pixel(1, 1).Red, 255);
  EXPECT_EQ(picture->Pixel(1, 1).Alpha, 0);
}

TEST_F(NSImageRepTest, AWrapperOfNilReadsZeros) {
  // A message to nil answers zero, so the numbers read 0, the text is empty and objects are null.
  // Draw has no result to check; it just has to return.
  NSImageRep none(nullptr, false);
  EXPECT_EQ(none.PixelsWide(), 0);
  EXPECT_EQ(none.Size().width, 0.0);
  EXPECT_EQ(none.Size().height, 0.0);
  EXPECT_FALSE(none.HasAlpha());
  EXPECT_EQ(none.ColorSpaceName(), "");
  none.Draw();
  Cocoa::NSRect rect{{0, 0}, {1, 1}};
  EXPECT_EQ(none.CGImageForProposedRect(rect, nullptr, nullptr), nullptr);
}

TEST_F(NSImageRepTest, EachDrawingFormPaintsItsPlace) {
  auto bitmap = red();
  // The four forms paint apart from each other: columns 0–3, 6–9, 12–13 and 16–19. The checks
  // below read one point inside each and points in the gaps, where alpha 255 means nothing was
  // painted.
  auto picture = drawn(20, 10, [&] {
    bitmap->Draw();
    bitmap->Draw(Cocoa::NSPoint{6, 0});
    bitmap->Draw(Cocoa::NSRect{{12, 0}, {2, 2}});
    // The source first; GNUstep's message takes the destination first.
    bitmap->Draw(Cocoa::NSRect{{0, 0}, {2, 2}}, Cocoa::NSRect{{16, 6}, {4, 4}}, Cocoa::NSImage::NSComposite{2}, 1.0,
                 false, nullptr);
  });
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(at(*picture, 1, 1).Red, 255);
  EXPECT_EQ(at(*picture, 5, 1).Alpha, 255);
  EXPECT_EQ(at(*picture, 7, 1).Red, 255);
  EXPECT_EQ(at(*picture, 13, 1).Red, 255);
  EXPECT_EQ(at(*picture, 13, 3).Alpha, 255) << "drawn into 2 × 2 only";
  EXPECT_EQ(at(*picture, 18, 8).Red, 255);
  // Row 4 lies just under the last destination, which covers rows 6 to 9. Were source and
  // destination swapped, the bitmap would land in the 2 × 2 corner at the origin and (18, 8) above
  // would stay unpainted.
  EXPECT_EQ(at(*picture, 18, 4).Alpha, 255);
}

TEST_F(NSImageRepTest, RepresentationsFromFilesAndDataKeepTheirClass) {
  auto file = pngFile();
  auto reps = NSImageRep::CreatesWithFile(file);
  ASSERT_EQ(reps.size(), 1U);
  EXPECT_EQ(reps[0]->PixelsWide(), 4);
  auto one = NSImageRep::CreateWithFile(file);
  ASSERT_NE(one, nullptr);
  auto bitmaps = NSBitmapImageRep::CreatesWithFile(file);
  ASSERT_EQ(bitmaps.size(), 1U);
  // Four samples, red, green, blue and alpha, show that the alpha channel survived the trip
  // through the PNG file.
  EXPECT_EQ(bitmaps[0]->SamplesPerPixel(), 4);
  ASSERT_NE(NSBitmapImageRep::CreateWithFile(file), nullptr);
  // A null file and a missing one are not errors: the plural calls answer an empty list and the
  // singular ones a null pointer. The URL and pasteboard calls below treat null the same way.
  EXPECT_TRUE(NSImageRep::CreatesWithFile(nullptr).empty());
  EXPECT_EQ(NSImageRep::CreateWithFile(nullptr), nullptr);
  auto missing = std::make_shared<FolderItem>(std::filesystem::temp_directory_path() / "no such image.png");
  EXPECT_TRUE(NSImageRep::CreatesWithFile(missing).empty());
  EXPECT_EQ(NSImageRep::CreateWithFile(missing), nullptr);
  EXPECT_EQ(NSImageRep::CreateWithURL(nullptr), nullptr);
  EXPECT_TRUE(NSImageRep::CreatesWithURL(nullptr).empty());
  auto url = std::make_shared<Cocoa::NSObject>(
      objc::send<::id, "fileURLWithPath:">(objc::cls<"NSURL">(), objc::string(file->NativePath())), false);
  ASSERT_NE(NSBitmapImageRep::CreateWithURL(url), nullptr);
  EXPECT_EQ(NSImageRep::CreatesWithURL(url).size(), 1U);
  EXPECT_EQ(NSImageRep::CreateWithPasteboard(nullptr), nullptr);
  EXPECT_TRUE(NSBitmapImageRep::CreatesWithPasteboard(nullptr).empty());
}

TEST_F(NSImageRepTest, TheRegistry) {
  // The registry is the process's: it is left in the order it had, which decides who reads what.
  struct Restore {
    // The order is saved when `restore` is declared, before the test changes the registry, and the
    // destructor puts it back however the test ends.
    std::vector<Class> order = NSImageRep::RegisteredImageRepClasses();
    ~Restore() {
      // All the saved classes come out before the first goes back in, so the second loop alone
      // decides the order.
      for (Class c : order) NSImageRep::UnregisterImageRepClass(c);
      for (Class c : order) NSImageRep::RegisterImageRepClass(c);
    }
  } restore;
  auto png = red()->Representation(NSBitmapImageRep::NSBitmapImageFileType::PNG, nullptr);
  // GNUstep's base class reads nothing itself; its registry knows who does.
  EXPECT_FALSE(NSImageRep::CanInitWithData(png));
  EXPECT_TRUE(NSBitmapImageRep::CanInitWithData(png));
  EXPECT_FALSE(NSBitmapImageRep::CanInitWithData(nullptr));
  EXPECT_EQ(NSImageRep::ClassForData(png), objc::cls<"NSBitmapImageRep">());
  EXPECT_NE(NSImageRep::ClassForFileType("png"), nullptr);
  EXPECT_EQ(NSImageRep::ClassForFileType("no-such-type"), nullptr);
  EXPECT_EQ(NSImageRep::ClassForPasteboardType("NSTIFFPboardType"), objc::cls<"NSBitmapImageRep">());
  EXPECT_EQ(NSImageRep::ClassForType("public.png"), nullptr) << "GNUstep has no type identifiers";
  EXPECT_FALSE(NSImageRep::CanInitWithPasteboard(nullptr));
  EXPECT_FALSE(Cocoa::NSImage::CanInitWithPasteboard(nullptr));
  auto classes = NSImageRep::RegisteredImageRepClasses();
  EXPECT_EQ(classes.size(), 5U);
  EXPECT_NE(std::find(classes.begin(), classes.end(), objc::cls<"NSBitmapImageRep">()), classes.end());
  NSImageRep::UnregisterImageRepClass(objc::cls<"NSBitmapImageRep">());
  EXPECT_EQ(NSImageRep::RegisteredImageRepClasses().size(), 4U);
  // This holds whether another registered class reads PNG or none does.
  EXPECT_NE(NSImageRep::ClassForData(png), objc::cls<"NSBitmapImageRep">());
  NSImageRep::RegisterImageRepClass(objc::cls<"NSBitmapImageRep">());
  EXPECT_EQ(NSBitmapImageRep::RegisteredImageRepClasses().size(), 5U);
  // Registering the class again may give it another place in the order, so the check is that PNG
  // has a reader, not which one.
  EXPECT_NE(NSImageRep::ClassForData(png), nullptr);
}

TEST_F(NSImageRepTest, TypeListsAreWhatGNUstepReads) {
  // GNUstep's base class lists what it reads itself: nothing.
  EXPECT_TRUE(NSImageRep::ImageFileTypes().empty());
  EXPECT_TRUE(NSImageRep::ImagePasteboardTypes().empty());
  EXPECT_TRUE(NSImageRep::ImageUnfilteredFileTypes().empty());
  EXPECT_TRUE(NSImageRep::ImageUnfilteredPasteboardTypes().empty());
  // The braces hold copies of both lists for the length of the loop, so the iterators from begin()
  // and end() belong to the same vector.
  for (const auto& types : {NSBitmapImageRep::ImageFileTypes(), NSBitmapImageRep::ImageUnfilteredFileTypes()}) {
    EXPECT_NE(std::find(types.begin(), types.end(), "png"), types.end());
    EXPECT_NE(std::find(types.begin(), types.end(), "tiff"), types.end());
  }
  for (const auto& types : {NSBitmapImageRep::ImagePasteboardTypes(), NSBitmapImageRep::ImageUnfilteredPasteboardTypes()})
    EXPECT_NE(std::find(types.begin(), types.end(), "NSTIFFPboardType"), types.end());
  // GNUstep has no type identifiers: empty lists.
  EXPECT_TRUE(NSImageRep::ImageTypes().empty());
  EXPECT_TRUE(NSImageRep::ImageUnfilteredTypes().empty());
  EXPECT_TRUE(NSBitmapImageRep::ImageTypes().empty());
  EXPECT_TRUE(NSBitmapImageRep::ImageUnfilteredTypes().empty());
}

}  // namespace
