/*
 * Checks how the image wrapper draws, takes focus, manages its representations and converts to and
 * from other forms. Most drawing tests start from a bitmap that is half green and half blue, so
 * the colour found at a pixel tells which part of the source landed there. A subclass of the
 * native image, made at run time, records which representation messages really arrive and with
 * what argument. The last test sends the same members to a wrapper of nil. The fixture gets the
 * application object and then installs the shims.
 */
#include "native/appkit/NSPasteboard.h"
#include "native/foundation/NSData.h"
#include "native/graphics/NSBitmapImageRep.h"
#include "native/graphics/NSColor.h"
#include "native/graphics/NSImage.h"
#include "native/graphics/NSImageRep.h"
#include "native/services/NSURL.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/runtime/MemoryBlock.h"
#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/ClassBuilder.h"
#include "tests/native/graphics/Drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Cocoa::NSBitmapImageRep;
using Cocoa::NSImage;
using Cocoa::NSRect;
using graphics_test::at;
using graphics_test::drawn;

class NSImageDrawingTest : public testing::Test {
 protected:
  void SetUp() override {
    objc::send<::id, "sharedApplication">(objc::cls<"NSApplication">());
    shims::install();
  }
  objc::AutoreleasePool pool;
};

// A width × height bitmap, green on its left half and blue on its right, opaque.
std::shared_ptr<NSBitmapImageRep> halves(int width, int height) {
  auto bitmap = std::make_shared<NSBitmapImageRep>(std::make_shared<MemoryBlock>(), width, height, 8, 4, true, false,
                                                   "NSDeviceRGBColorSpace", 0, 0);
  auto memory = bitmap->BitmapData();
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Goes by the bitmap's own row length, which may include padding. Byte 0 of a pixel is red,
      // 1 green, 2 blue and 3 alpha: in a width of 4, x = 1 sets byte 1 and x = 2 sets byte 2. The
      // bytes are not handed back afterwards, so the block has to refer to the bitmap's own
      // memory.
      const auto p = static_cast<std::size_t>(y * bitmap->BytesPerRow() + x * 4);
      memory->Byte(p + (x < width / 2 ? 1 : 2), 255);
      memory->Byte(p + 3, 255);
    }
  return bitmap;
}

std::shared_ptr<NSImage> imageOf(const std::shared_ptr<NSBitmapImageRep>& bitmap) {
  // The image's size equals the bitmap's pixel count, so one unit of drawing matches one source
  // pixel.
  auto image = std::make_shared<NSImage>(Cocoa::NSMakeSize(static_cast<double>(bitmap->PixelsWide()),
                                                           static_cast<double>(bitmap->PixelsHigh())));
  image->AddRepresentation(bitmap);
  return image;
}

constexpr auto kSourceOver = NSImage::NSComposite{2};

TEST_F(NSImageDrawingTest, TheDrawingFormsPutTheImageWhereTheyAreTold) {
  auto image = imageOf(halves(4, 4));
  // The four draws cover columns 0 to 3, 6 to 7, 12 to 15 and 20 to 23. Column 9 would be blue if
  // the second draw used the whole image, and column 15 would be blue if the third did.
  auto picture = drawn(30, 10, [&] {
    image->Draw(Cocoa::NSPoint{0, 0}, kSourceOver, 1.0);
    // Only the right (blue) half as the source.
    image->Draw(Cocoa::NSPoint{6, 0}, NSRect{{2, 0}, {2, 4}}, kSourceOver, 1.0);
    // Source first: the left (green) half, stretched into 4 × 4.
    image->Draw(NSRect{{0, 0}, {2, 4}}, NSRect{{12, 0}, {4, 4}}, kSourceOver, 1.0);
    image->Draw(NSRect{{2, 0}, {2, 4}}, NSRect{{20, 0}, {4, 4}}, kSourceOver, 1.0, false, nullptr);
  });
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(at(*picture, 0, 1).Green, 255);
  EXPECT_EQ(at(*picture, 3, 1).Blue, 255);
  EXPECT_EQ(at(*picture, 6, 1).Blue, 255);
  EXPECT_EQ(at(*picture, 9, 1).Alpha, 255) << "only two columns drawn";
  EXPECT_EQ(at(*picture, 15, 1).Green, 255);
  EXPECT_EQ(at(*picture, 20, 1).Blue, 255);
}

TEST_F(NSImageDrawingTest, FocusOnAnImageDrawsIntoIt) {
  NSImage image(Cocoa::NSMakeSize(4, 4));
  // Focus comes before the colour, which is set on the context that is current at that moment, and
  // must be released before the image is read.
  image.LockFocus();
  Cocoa::NSColor(Color{255, 0, 0, 0}, 1.0).SetFillColor();
  objc::send<void, "fillRect:">(objc::cls<"NSBezierPath">(), NSRect{{0, 0}, {4, 4}});
  image.UnlockFocus();
  // Neither this nor the next call may lose the drawing: the pixel is read after both.
  image.Recache();
  image.CancelIncrementalLoad();
  auto picture = image.MakePicture();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Pixel(2, 2).Red, 255);
}

// A flipped focus puts y = 0 at the image's top, an unflipped one at its bottom.
TEST_F(NSImageDrawingTest, AFlippedFocusDrawsFromTheTop) {
  for (const bool flipped : {false, true}) {
    SCOPED_TRACE(flipped);
    NSImage image(Cocoa::NSMakeSize(4, 4));
    image.LockFocusFlipped(flipped);
    Cocoa::NSColor(Color{255, 0, 0, 0}, 1.0).SetFillColor();
    // A strip one unit high at y = 0. In an image 4 high it is row 0 of the picture when flipped
    // and row 3 when not, and the opposite row must not be red.
    objc::send<void, "fillRect:">(objc::cls<"NSBezierPath">(), NSRect{{0, 0}, {4, 1}});
    image.UnlockFocus();
    auto picture = image.MakePicture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Pixel(1, flipped ? 0 : 3).Red, 255);
    EXPECT_NE(picture->Pixel(1, flipped ? 3 : 0).Red, 255);
  }
}

TEST_F(NSImageDrawingTest, RepresentationsInOrderAsPlainRepresentations) {
  NSImage image(Cocoa::NSMakeSize(4, 4));
  EXPECT_TRUE(image.Representations().empty());
  auto a = halves(4, 4), b = halves(2, 2), c = halves(8, 8);
  image.AddRepresentation(a);
  image.AddRepresentations({b, c});
  image.AddRepresentation(nullptr);
  const auto reps = image.Representations();
  ASSERT_EQ(reps.size(), 3U);
  EXPECT_EQ(reps[0]->Id(), a->Id());
  EXPECT_EQ(reps[1]->Id(), b->Id());
  EXPECT_EQ(reps[2]->Id(), c->Id());
  // The list hands out plain representations even for an object that was added as a bitmap.
  EXPECT_EQ(dynamic_cast<NSBitmapImageRep*>(reps[0].get()), nullptr);
  auto best = image.BestRepresentation(NSRect{{0, 0}, {8, 8}}, nullptr, nullptr);
  ASSERT_NE(best, nullptr);
  EXPECT_EQ(dynamic_cast<NSBitmapImageRep*>(best.get()), nullptr);
  // A different wrapper around the same native object is enough to remove it. False means that the
  // wrapper takes no ownership.
  image.RemoveRepresentation(std::make_shared<Cocoa::NSImageRep>(b->Id(), false));
  image.RemoveRepresentation(nullptr);  // GNUstep's own removed every representation
  EXPECT_EQ(image.Representations().size(), 2U);
  EXPECT_THROW(image.AddRepresentations({}), NilObjectException);
  // The list is refused as a whole: the count below is still 2, so the valid first entry was not
  // added before the null was met.
  EXPECT_THROW(image.AddRepresentations({a, nullptr}), NilObjectException);
  EXPECT_EQ(image.Representations().size(), 2U);
  EXPECT_FALSE(image.HitTest(NSRect{{0, 0}, {1, 1}}, NSRect{{0, 0}, {4, 4}}, nullptr, nullptr, false))
      << "GNUstep cannot hit-test";
}

// The representation messages an image of the recording class was sent, each with its argument
// (nil as "nil"); the class passes on to NSImage those that are not nil.
std::vector<std::string>& heard() {
  // One list serves both recorders and lasts as long as the process, so a test has to clear it
  // before it counts messages.
  static std::vector<std::string> messages;
  return messages;
}
void heardAdd(::id self, SEL s, ::id rep) {
  heard().push_back(std::string("add ") + (rep == nil ? "nil" : "rep"));
  // Only a real representation goes on to NSImage; a nil stops here after being recorded.
  if (rep != nil) objc::sendSuper<void>(self, s, rep);
}
void heardRemove(::id self, SEL s, ::id rep) {
  heard().push_back(std::string("remove ") + (rep == nil ? "nil" : "rep"));
  if (rep != nil) objc::sendSuper<void>(self, s, rep);
}
Class recordingImage() {
  // Static, so the class is registered once: the runtime does not allow two classes of one name.
  // The type string means no result, then self, the selector and one object argument.
  static Class made = objc::ClassBuilder("GRTestRecordingImage", "NSImage")
                          .method("addRepresentation:", objc::implementation(heardAdd), "v@:@")
                          .method("removeRepresentation:", objc::implementation(heardRemove), "v@:@")
                          .registerClass();
  return made;
}

TEST_F(NSImageDrawingTest, ANilRepresentationIsSentAsNil) {
  ::id native = objc::send<::id, "initWithSize:">(objc::send<::id, "alloc">(recordingImage()), Cocoa::NSMakeSize(4, 4));
  // The wrapper takes over the reference that alloc left.
  NSImage image(native, true);
  // Cleared after the image is made, so that whatever was sent before does not count.
  heard().clear();
  auto rep = halves(2, 2);
  image.AddRepresentation(rep);
  image.AddRepresentation(nullptr);
  image.AddRepresentation(std::make_shared<Cocoa::NSImageRep>(nil, false));
  image.RemoveRepresentation(nullptr);
  image.RemoveRepresentation(std::make_shared<Cocoa::NSImageRep>(nil, false));
  image.RemoveRepresentation(rep);
  // Six calls give six entries. A null pointer and a wrapper of nil look the same to the native
  // image, and neither is held back by the wrapper.
  EXPECT_EQ(heard(), (std::vector<std::string>{"add rep", "add nil", "add nil", "remove nil", "remove nil", "remove rep"}));
  EXPECT_TRUE(image.Representations().empty());
}

TEST_F(NSImageDrawingTest, TIFFOfAnImageReadsBack) {
  auto image = imageOf(halves(4, 2));
  for (const auto& tiff : {image->TIFFRepresentation(), image->TIFFRepresentation(5, 0.1)}) {
    ASSERT_NE(tiff, nullptr);
    NSBitmapImageRep decoded(tiff);
    ASSERT_NE(decoded.Id(), nullptr);
    EXPECT_EQ(decoded.PixelsWide(), 4);
    // Samples are 8 bytes apart, so offset 16 is the third one, blue, and x = 3 lies in the blue
    // half.
    EXPECT_EQ(decoded.GetPixel(3, 0)->Int64Value(16), 255);
  }
  // GNUstep raises for an image without representations.
  NSImage empty(Cocoa::NSMakeSize(0, 0));
  // The wrapper answers null here and lets no exception out.
  EXPECT_EQ(empty.TIFFRepresentation(), nullptr);
  EXPECT_EQ(empty.TIFFRepresentation(1, 0), nullptr);
}

TEST_F(NSImageDrawingTest, ImagesFromURLsPasteboardsAndEmptyPictures) {
  auto missing = std::make_shared<Cocoa::NSURL>(std::string("file:///nonexistent/none.png"));
  // A file that cannot be read gives a wrapper without a native image, while passing no URL or no
  // pasteboard at all throws.
  EXPECT_EQ(NSImage(missing).Id(), nullptr);
  EXPECT_THROW(NSImage(std::shared_ptr<Cocoa::NSURL>()), NilObjectException);
  EXPECT_THROW(NSImage(std::shared_ptr<Cocoa::NSPasteboard>()), NilObjectException);
  EXPECT_EQ(NSImage(NSImage::IconRef{}).Id(), nullptr) << "no icon references here";
  auto empty = std::make_shared<Picture>(0, 0);
  // For a picture of no size the constructor still makes a wrapper, with a null id; the static
  // function gives no wrapper at all.
  EXPECT_EQ(NSImage(empty).Id(), nullptr);
  EXPECT_EQ(NSImage::CreateFromPicture(empty), nullptr);
}

TEST_F(NSImageDrawingTest, TypeListsAndTheSymbolBundle) {
  const auto files = NSImage::ImageFileTypes();
  EXPECT_NE(std::find(files.begin(), files.end(), "png"), files.end());
  EXPECT_FALSE(NSImage::ImageUnfilteredFileTypes().empty());
  EXPECT_FALSE(NSImage::ImageUnfilteredPasteboardTypes().empty());
  const auto pasteboard = NSImage::PasteboardTypes();
  EXPECT_NE(std::find(pasteboard.begin(), pasteboard.end(), "NSTIFFPboardType"), pasteboard.end());
  EXPECT_TRUE(NSImage::ImageTypes().empty());
  EXPECT_TRUE(NSImage::ImageUnfilteredTypes().empty());
  CFStringRef name = NSImage::ResolveSymbol("NSImageNameCaution");
  // The symbol may be absent, and the test accepts that.
  if (name != nullptr) {
    EXPECT_EQ(objc::text(reinterpret_cast<::id>(const_cast<CFOpaqueString*>(name))), "NSCaution");
    // The string is released here, so ResolveSymbol has to hand its caller a reference of its own.
    // The casts drop the const and treat the string as an Objective-C object, which works because
    // the two types are interchangeable.
    objc::send<void, "release">(reinterpret_cast<::id>(const_cast<CFOpaqueString*>(name)));
  }
}

}  // namespace

namespace {

TEST_F(NSImageDrawingTest, EveryDrawingMemberOnAWrapperOfNilDoesNothing) {
  NSImage none(static_cast<::id>(nullptr), false);
  const NSRect r{{0, 0}, {2, 2}};
  // Run with a context current, so the draws have somewhere to go and must still do nothing
  // without a native image.
  drawn(4, 4, [&] {
    none.Draw(Cocoa::NSPoint{1, 1}, kSourceOver, 1.0);
    none.Draw(Cocoa::NSPoint{1, 1}, r, kSourceOver, 1.0);
    none.Draw(r, r, kSourceOver, 1.0);
    none.Draw(r, r, kSourceOver, 1.0, true, nullptr);
  });
  none.LockFocus();
  none.LockFocusFlipped(false);
  none.UnlockFocus();
  none.Recache();
  none.CancelIncrementalLoad();
  // A real representation meets a nil image here, the reverse of the nil representation sent to a
  // real image above.
  none.AddRepresentation(halves(2, 2));
  none.RemoveRepresentation(halves(2, 2));
  EXPECT_FALSE(none.HitTest(r, r, nullptr, nullptr, true));
  EXPECT_EQ(none.BestRepresentation(r, nullptr, nullptr), nullptr);
  EXPECT_TRUE(none.Representations().empty());
  EXPECT_EQ(none.TIFFRepresentation(), nullptr);
}

}  // namespace
