/*
 * Creates native bitmaps, gives access to their pixels and encodes them as image data. The
 * constructors hand the base class an object they own, and the helpers above them decide whether
 * there is one: a refused size or an unanswered init gives nil, and the wrapper then holds nil.
 * Pixel memory is exposed through memoryAt, which keeps the bitmap alive with it. The
 * Representation overloads filter the file type and mesh planar bitmaps before they ask the
 * platform to write. Integers, enumerations and floats are converted to the native widths at each
 * call, since the messages are sent with exactly the types given here.
 */
#include "native/graphics/NSBitmapImageRep.h"

#include "native/core/ClassNames.h"
#include "native/core/Frameworks.h"
#include "native/foundation/NSArray.h"
#include "native/foundation/NSDictionary.h"
#include "native/graphics/BitmapMemory.h"
#include "native/graphics/CGImage.h"
#include "native/graphics/CIImage.h"
#include "native/graphics/NSColor.h"
#include "native/graphics/NSColorspace.h"
#include "native/graphics/NamedColorSpaces.h"
#include "native/appkit/Unsupported.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/runtime/MemoryBlock.h"
#include "platform/shims/Shims.h"

#include <algorithm>

namespace Cocoa {

namespace {

// GNUstep's TIFF compressions and bitmap file types are 4-byte enumerations.
using NativeCompression = objc::NativeEnum;
// The size of a plane pointer in planesOf and also of one sample in GetPixel and SetPixel, which
// exchange a full 64-bit word for each sample whatever the bitmap's own depth.
constexpr std::size_t kPixelWord = sizeof(std::uint64_t);
// getBitmapDataPlanes: fills an array of five pointers, so a shorter array would be overrun.
constexpr int kMaximumPlanes = 5;

::id allocated() { return NSObject::Allocate("NSBitmapImageRep"); }

// GNUstep allocates the pixels of a new bitmap and aborts the process when it cannot: a bitmap of a
// negative size, or whose pixels would take more bytes than this, is made as none.
constexpr std::int64_t kMostPixelBytes = std::int64_t{1} << 40;

// A new bitmap's receiver: nil (so that none is made) for one of a negative size or too large.
::id allocatedFor(std::int64_t pixelsWide, std::int64_t pixelsHigh, std::int64_t samplesPerPixel, bool isPlanar,
                  std::int64_t bytesPerRow, std::int64_t bitsPerPixel) {
  // Zero is allowed for all three: a bitmap may be empty, and a row length of 0 asks for one to be
  // worked out.
  if (pixelsWide < 0 || pixelsHigh < 0 || bytesPerRow < 0) return nullptr;
  std::int64_t bits = bitsPerPixel, row = bytesPerRow, bytes = 0;
  if (bits <= 0 && __builtin_mul_overflow(samplesPerPixel, 8, &bits)) return nullptr;
  if (row == 0 && __builtin_mul_overflow(pixelsWide, bits, &row)) return nullptr;
  // The computed row was in bits until here. A width of 100 at 32 bits a pixel gives 3200 bits,
  // then 3200 / 8 + 1 = 401 bytes: the extra byte covers a partly filled last one. A row length
  // given by the caller is already in bytes and is left alone.
  if (bytesPerRow == 0) row = row / 8 + 1;
  // The steps rely on left-to-right evaluation: the row times the height must fit before a planar
  // bitmap multiplies it by its number of planes. With rows of 401 bytes, 100 rows and 3 planes
  // that is 40100, then 120300 bytes. A negative total, which a negative sample count can produce,
  // is refused as well; a total of exactly 2^40 bytes still passes.
  if (__builtin_mul_overflow(row, pixelsHigh, &bytes) ||
      (isPlanar && __builtin_mul_overflow(bytes, samplesPerPixel, &bytes)) || bytes < 0 || bytes > kMostPixelBytes)
    return nullptr;
  // Allocation comes last, so a refused bitmap leaves no instance behind to release.
  return allocated();
}

// The plane pointers of the block once the block is known to hold them; nil, which makes GNUstep
// allocate the pixels, for an empty block or one of null pointers only (GNUstep would use the nulls).
unsigned char** planesOf(const std::shared_ptr<MemoryBlock>& planes, bool isPlanar, std::int64_t samplesPerPixel) {
  // A null block is an error, while an empty one is the way to ask for pixels allocated by the
  // platform.
  if (planes == nullptr) throw NilObjectException("NSBitmapImageRep.Constructor: planes argument cannot be nil.");
  if (planes->Size() == 0) return nullptr;
  // A planar bitmap has one pointer for each sample, a meshed one a single pointer. Planar RGB
  // with 3 samples therefore needs 3 pointers, or 24 bytes; a sample count below 1 still needs
  // one.
  const std::size_t count = static_cast<std::size_t>(isPlanar ? std::max<std::int64_t>(samplesPerPixel, 1) : 1);
  // Dividing the size avoids the overflow that multiplying a huge sample count by 8 could cause. A
  // block of 20 bytes holds 20 / 8 = 2 whole pointers, too few for 3 planes.
  if (planes->Size() / kPixelWord < count)
    throw OutOfBoundsException("The planes block holds " + std::to_string(planes->Size()) + " bytes, too few for the " +
                               std::to_string(count) + " plane pointers of the bitmap.");
  // The result points into the block itself, so it is valid only while the block is.
  auto** pointers = reinterpret_cast<unsigned char**>(planes->Data());
  // Only the pointers the bitmap will use are counted; whatever follows them in the block is
  // ignored. All null means that the platform allocates, none null means the caller's pixels are
  // used, and a mixture fits neither case and throws.
  const auto nulls = std::count(pointers, pointers + count, nullptr);
  if (nulls == static_cast<std::ptrdiff_t>(count)) return nullptr;
  if (nulls != 0) throw OutOfBoundsException("The planes block holds null and non-null plane pointers.");
  return pointers;
}

// An init GNUstep may answer by raising (data too short to sniff): nil then.
template <objc::Name Selector, class... A>
::id initOrNil(A... args) {
  ::id instance = allocated();
  ::id result = nullptr;
  // Only RuntimeException becomes nil; any other exception passes through to the caller. An init
  // that answers nil by itself gives the same result, so the constructor does not distinguish the
  // two failures.
  try {
    result = objc::send<::id, Selector>(instance, args...);
  } catch (const RuntimeException&) {
    result = nullptr;
  }
  return result;
}

// An init of newer systems: nothing is made where the class does not answer it.
template <objc::Name Selector, class... A>
::id initIfAnswered(A... args) {
  // This has to precede the check below, which would otherwise not see the methods the shims
  // provide.
  shims::install();  // the Core Graphics forms
  // The class is asked about its instances before one is allocated, so a missing init leaves
  // nothing to release.
  if (!objc::send<BOOL, "instancesRespondToSelector:">(objc::cls<"NSBitmapImageRep">(), objc::sel<Selector>())) return nullptr;
  return objc::send<::id, Selector>(allocated(), args...);
}

template <objc::Name Symbol>
std::string propertyKey() {
  // Each Symbol has its own instantiation and so its own static: the constant is looked up on the
  // first call and that text is kept for the rest of the process.
  static const std::string key = StringConstant(Symbol.text);
  return key;
}

std::shared_ptr<NSData> dataOrNil(::id data) { return wrapOrNil<NSData>(data); }

// GNUstep's JPEG writer copies past the end of its own output buffer: it is never asked.
bool encodable(NSBitmapImageRep::NSBitmapImageFileType type) { return type != NSBitmapImageRep::NSBitmapImageFileType::JPEG; }

// GNUstep's writers read a planar bitmap as if its samples were meshed, past the end of its first
// plane: they are given a meshed copy (autoreleased) of one of 8-bit samples, and nil for other
// planar ones; a meshed bitmap goes as it is.
::id meshedForWriting(::id bitmap) {
  // Nil and meshed bitmaps come back unchanged, so a nil result means either that nil was given or
  // that a planar bitmap could not be meshed.
  if (bitmap == nullptr || objc::send<BOOL, "isPlanar">(bitmap) == 0) return bitmap;
  // The copy loop below moves one byte for each sample, which is right only for 8-bit samples.
  if (objc::send<std::int64_t, "bitsPerSample">(bitmap) != 8) return nullptr;
  const auto wide = objc::send<std::int64_t, "pixelsWide">(bitmap);
  const auto high = objc::send<std::int64_t, "pixelsHigh">(bitmap);
  const auto samples = objc::send<std::int64_t, "samplesPerPixel">(bitmap);
  // Rows of a plane may be padded, so the source is stepped by this value and not by the width.
  const auto planeRow = objc::send<std::int64_t, "bytesPerRow">(bitmap);
  // The upper bound is the length of the planes array, which the copy loop indexes by sample.
  if (samples < 1 || samples > 5) return nullptr;
  unsigned char* planes[5] = {};
  objc::send<void, "getBitmapDataPlanes:">(bitmap, static_cast<unsigned char**>(planes));
  ::id meshed = objc::send<::id, "initWithBitmapDataPlanes:pixelsWide:pixelsHigh:bitsPerSample:samplesPerPixel:hasAlpha:isPlanar:colorSpaceName:bitmapFormat:bytesPerRow:bitsPerPixel:">(
      allocated(), static_cast<unsigned char**>(nullptr), wide, high, std::int64_t{8}, samples,
      objc::send<BOOL, "hasAlpha">(bitmap), static_cast<BOOL>(NO), objc::send<::id, "colorSpaceName">(bitmap),
      objc::send<objc::NativeEnum, "bitmapFormat">(bitmap), wide * samples, samples * 8);
  // If the init made no bitmap, this message goes to nil and answers null, so one test covers both
  // a missing copy and missing pixels. All the planes in use must be present too, because the loop
  // reads from each of them.
  unsigned char* out = objc::send<unsigned char*, "bitmapData">(meshed);
  if (out == nullptr || std::find(planes, planes + samples, nullptr) != planes + samples) {
    // The copy is still owned here, as autorelease comes only at the end; releasing nil does
    // nothing.
    objc::send<void, "release">(meshed);
    return nullptr;
  }
  // The copy has tightly packed rows of wide * samples bytes. With a width of 4, 3 samples and
  // plane rows padded to 8 bytes, sample 1 of the pixel at x = 2, y = 1 moves from planes[1][1 * 8
  // + 2] = planes[1][10] to out[(1 * 4 + 2) * 3 + 1] = out[19].
  for (std::int64_t y = 0; y < high; ++y)
    for (std::int64_t x = 0; x < wide; ++x)
      for (std::int64_t s = 0; s < samples; ++s) out[(y * wide + x) * samples + s] = planes[s][y * planeRow + x];
  // Autoreleasing balances the allocation, so callers use the result like any borrowed object and
  // must not release it.
  return objc::send<::id, "autorelease">(meshed);
}

}  // namespace

Class NSBitmapImageRep::ClassRef() {
  // The class is looked up once and then kept. A nil from the first call would be kept as well, so
  // the class has to be available before anything here is used.
  static const Class classObject = NSClassFromString("NSBitmapImageRep");
  return classObject;
}

GULLRAKE_DEFINE_IMAGE_REP_CLASS_MEMBERS(NSBitmapImageRep)

std::vector<std::shared_ptr<NSBitmapImageRep>> NSBitmapImageRep::CreatesWithData(const std::shared_ptr<NSData>& data) {
  // Data with several images, such as a multi-page TIFF, gives one wrapper for each;
  // CreateWithData gives one at most.
  return wrapEach<NSBitmapImageRep>(objc::send<::id, "imageRepsWithData:">(ClassRef(), idOf(data)));
}
std::shared_ptr<NSBitmapImageRep> NSBitmapImageRep::CreateWithData(const std::shared_ptr<NSData>& data) {
  return wrapOrNil<NSBitmapImageRep>(objc::send<::id, "imageRepWithData:">(ClassRef(), idOf(data)));
}

// Starts an empty bitmap for IncrementalLoad to fill. The true marks a reference already owned, as
// alloc and init leave it with the caller; the constructors below pass it for the same reason.
NSBitmapImageRep::NSBitmapImageRep() : NSImageRep(objc::send<::id, "initForIncrementalLoad">(allocated()), true) {}

// Both guards run while the message's arguments are evaluated. A refused size makes the receiver
// nil, so the init does nothing and the wrapper holds nil, whereas an unsuitable planes block
// throws and no wrapper is made. Pixels supplied through the block are referenced by the bitmap
// and not copied, so the caller must keep that memory alive as long as the bitmap uses it.
NSBitmapImageRep::NSBitmapImageRep(const std::shared_ptr<MemoryBlock>& planes, std::int64_t pixelsWide,
                                   std::int64_t pixelsHigh, std::int64_t bitsPerSample, std::int64_t samplesPerPixel,
                                   bool hasAlpha, bool isPlanar, const std::string& colorSpaceName,
                                   std::int64_t bytesPerRow, std::int64_t bitsPerPixel)
    : NSImageRep(
          objc::send<::id, "initWithBitmapDataPlanes:pixelsWide:pixelsHigh:bitsPerSample:samplesPerPixel:hasAlpha:isPlanar:colorSpaceName:bytesPerRow:bitsPerPixel:">(
              allocatedFor(pixelsWide, pixelsHigh, samplesPerPixel, isPlanar, bytesPerRow, bitsPerPixel),
              planesOf(planes, isPlanar, samplesPerPixel), pixelsWide, pixelsHigh, bitsPerSample,
              samplesPerPixel, static_cast<BOOL>(hasAlpha), static_cast<BOOL>(isPlanar), objc::string(colorSpaceName),
              bytesPerRow, bitsPerPixel),
          true) {}

// Runs the same guards as the constructor above. The format flags are cast to the 4-byte native
// type, since the argument's type decides how it is passed.
NSBitmapImageRep::NSBitmapImageRep(const std::shared_ptr<MemoryBlock>& planes, std::int64_t pixelsWide,
                                   std::int64_t pixelsHigh, std::int64_t bitsPerSample, std::int64_t samplesPerPixel,
                                   bool hasAlpha, bool isPlanar, const std::string& colorSpaceName,
                                   std::uint32_t bitmapFormat, std::int64_t bytesPerRow, std::int64_t bitsPerPixel)
    : NSImageRep(
          objc::send<::id, "initWithBitmapDataPlanes:pixelsWide:pixelsHigh:bitsPerSample:samplesPerPixel:hasAlpha:isPlanar:colorSpaceName:bitmapFormat:bytesPerRow:bitsPerPixel:">(
              allocatedFor(pixelsWide, pixelsHigh, samplesPerPixel, isPlanar, bytesPerRow, bitsPerPixel),
              planesOf(planes, isPlanar, samplesPerPixel), pixelsWide, pixelsHigh, bitsPerSample,
              samplesPerPixel, static_cast<BOOL>(hasAlpha), static_cast<BOOL>(isPlanar), objc::string(colorSpaceName),
              static_cast<objc::NativeEnum>(bitmapFormat), bytesPerRow, bitsPerPixel),
          true) {}

// A null wrapper and a wrapper of a null reference both reach the init as null.
NSBitmapImageRep::NSBitmapImageRep(const std::shared_ptr<CoreGraphics::CGImage>& image)
    : NSImageRep(initIfAnswered<"initWithCGImage:">(image == nullptr || image->IsNULL() ? nullptr : image->Handle()),
                 true) {}

NSBitmapImageRep::NSBitmapImageRep(const std::shared_ptr<CIImage>& image)
    : NSImageRep(initIfAnswered<"initWithCIImage:">(idOf(image)), true) {}

// Captures pixels from the view that has the drawing focus, so a view must be focused before the
// call.
NSBitmapImageRep::NSBitmapImageRep(NSRect rect)
    : NSImageRep(objc::send<::id, "initWithFocusedViewRect:">(allocated(), rect), true) {}

// Goes through initOrNil because the platform may raise on data it cannot identify; the wrapper
// then holds nil.
NSBitmapImageRep::NSBitmapImageRep(const std::shared_ptr<NSData>& data)
    : NSImageRep(initOrNil<"initWithData:">(idOf(data)), true) {}

// The new NSObject takes its own hold on the bitmap, so the address stays backed by a live object
// even after this wrapper is gone. The length is that of one plane, and a negative answer is
// clamped to 0 before the cast, which would otherwise turn it into an enormous size.
std::shared_ptr<BitmapMemory> NSBitmapImageRep::memoryAt(std::uint8_t* address) const {
  const auto bytes = std::max<std::int64_t>(BytesPerPlane(), 0);
  return std::make_shared<BitmapMemory>(std::make_shared<NSObject>(Id(), false), address, static_cast<std::size_t>(bytes));
}

std::shared_ptr<BitmapMemory> NSBitmapImageRep::BitmapData() const {
  return memoryAt(objc::send<unsigned char*, "bitmapData">(Id()));
}
// The block starts at the first plane and is one plane long. For a meshed bitmap that is all of
// the pixels; for a planar one it is the first component only.
std::shared_ptr<BitmapMemory> NSBitmapImageRep::BitmapDataPlanes() const {
  unsigned char* planes[kMaximumPlanes] = {};
  objc::send<void, "getBitmapDataPlanes:">(Id(), static_cast<unsigned char**>(planes));
  return memoryAt(planes[0]);
}

std::shared_ptr<CoreGraphics::CGImage> NSBitmapImageRep::CGImageValue() const {
  // The shims go in before the bitmap is asked whether it answers CGImage.
  shims::install();  // the Core Graphics forms
  const void* image = sendIfAnswered<const void*, "CGImage">(Id());
  // The accessor does not pass ownership to the caller, hence false.
  return image == nullptr ? nullptr : std::make_shared<CoreGraphics::CGImage>(image, false);
}

void NSBitmapImageRep::ColorizeByMappingGray(double midPoint, const std::shared_ptr<NSColor>& midPointColor,
                                             const std::shared_ptr<NSColor>& blackColor,
                                             const std::shared_ptr<NSColor>& whiteColor) {
  objc::send<void, "colorizeByMappingGray:toColor:blackMapping:whiteMapping:">(Id(), midPoint, idOf(midPointColor),
                                                                                idOf(blackColor), idOf(whiteColor));
}

// Converting recalculates the sample values so that the colours look alike in the new space;
// RetagToColorSpace keeps the values and changes only how they are interpreted.
std::shared_ptr<NSBitmapImageRep> NSBitmapImageRep::ConvertToColorSpace(const std::shared_ptr<NSColorspace>& colorSpace,
                                                                        NSGraphicsContext::NSColorRenderingIntent intent) const {
  return wrapOrNil<NSBitmapImageRep>(sendSupported<::id, "NSBitmapImageRep", "bitmapImageRepByConvertingToColorSpace:renderingIntent:">(
      Id(), idOf(colorSpace), static_cast<std::int64_t>(intent)));
}
std::shared_ptr<NSBitmapImageRep> NSBitmapImageRep::RetagToColorSpace(const std::shared_ptr<NSColorspace>& colorSpace) const {
  return wrapOrNil<NSBitmapImageRep>(
      sendSupported<::id, "NSBitmapImageRep", "bitmapImageRepByRetaggingWithColorSpace:">(Id(), idOf(colorSpace)));
}

std::shared_ptr<NSColor> NSBitmapImageRep::GetColor(std::int64_t x, std::int64_t y) const {
  return wrapOrNil<NSColor>(objc::send<::id, "colorAtX:y:">(Id(), x, y));
}
void NSBitmapImageRep::SetColor(const std::shared_ptr<NSColor>& color, std::int64_t x, std::int64_t y) {
  objc::send<void, "setColor:atX:y:">(Id(), idOf(color), x, y);
}

std::shared_ptr<MemoryBlock> NSBitmapImageRep::GetPixel(std::int64_t x, std::int64_t y) const {
  // One word for each sample: 4 samples take 32 bytes. An empty wrapper reports 0 samples and
  // gives an empty block.
  auto pixel = std::make_shared<MemoryBlock>(kPixelWord * static_cast<std::size_t>(std::max<std::int64_t>(SamplesPerPixel(), 0)));
  // With no samples there is no room to write to, so nothing is sent.
  if (pixel->Size() > 0) objc::send<void, "getPixel:atX:y:">(Id(), reinterpret_cast<std::uint64_t*>(pixel->Data()), x, y);
  return pixel;
}
void NSBitmapImageRep::SetPixel(const std::shared_ptr<MemoryBlock>& pixel, std::int64_t x, std::int64_t y) {
  if (pixel == nullptr) return;
  // setPixel: reads a word for each sample, so a shorter block would be read past its end. With 3
  // samples 24 bytes are needed: 16 throw, while 32 are accepted and the last 8 ignored.
  const auto needed = kPixelWord * static_cast<std::size_t>(std::max<std::int64_t>(SamplesPerPixel(), 0));
  if (pixel->Size() < needed)
    throw OutOfBoundsException("A pixel of this bitmap takes " + std::to_string(needed) + " bytes, not " +
                               std::to_string(pixel->Size()) + ".");
  objc::send<void, "setPixel:atX:y:">(Id(), reinterpret_cast<std::uint64_t*>(pixel->Data()), x, y);
}

NSBitmapImageRep::NSImageRepLoadStatus NSBitmapImageRep::IncrementalLoad(const std::shared_ptr<NSData>& data, bool complete) {
  // GNUstep loads by sending the bitmap initWithData:, which releases it when the data holds no
  // image: a retain of the call's own keeps the wrapper's object, given back unless GNUstep took it.
  const auto retains = objc::send<unsigned long, "retainCount">(Id());
  // The count is taken before this extra retain, so that the comparison after the load can tell
  // whether the retain is still outstanding.
  objc::send<::id, "retain">(Id());
  const auto status = static_cast<NSImageRepLoadStatus>(
      objc::send<std::int64_t, "incrementalLoadFromData:complete:">(Id(), idOf(data), static_cast<BOOL>(complete)));
  // Starting from a count of 1, the retain makes it 2. If the load leaves it at 2, then 2 > 1 and
  // the release brings it back to 1. If the platform released the bitmap, the count is already 1
  // and a further release would destroy the object the wrapper still holds.
  if (objc::send<unsigned long, "retainCount">(Id()) > retains) objc::send<void, "release">(Id());
  return status;
}

std::uint32_t NSBitmapImageRep::BitmapFormat() const { return objc::send<objc::NativeEnum, "bitmapFormat">(Id()); }
std::int64_t NSBitmapImageRep::BitsPerPixel() const { return objc::send<std::int64_t, "bitsPerPixel">(Id()); }
std::int64_t NSBitmapImageRep::BytesPerPlane() const { return objc::send<std::int64_t, "bytesPerPlane">(Id()); }
std::int64_t NSBitmapImageRep::BytesPerRow() const { return objc::send<std::int64_t, "bytesPerRow">(Id()); }
// GNUstep's bitmaps keep only the name of their colour space.
std::shared_ptr<NSColorspace> NSBitmapImageRep::ColorSpace() const {
  // The bitmap's own colour space is preferred where it has one; otherwise its name is mapped to a
  // colour space, and nullptr is returned if that gives none.
  if (objc::responds(Id(), objc::sel<"colorSpace">()))
    return wrapOrNil<NSColorspace>(objc::send<::id, "colorSpace">(Id()));
  return wrapOrNil<NSColorspace>(ColorSpaceNamed(objc::text(objc::send<::id, "colorSpaceName">(Id()))));
}
bool NSBitmapImageRep::IsPlanar() const { return objc::send<BOOL, "isPlanar">(Id()) != 0; }
std::int64_t NSBitmapImageRep::NumberOfPlanes() const { return objc::send<std::int64_t, "numberOfPlanes">(Id()); }
std::int64_t NSBitmapImageRep::SamplesPerPixel() const { return objc::send<std::int64_t, "samplesPerPixel">(Id()); }

bool NSBitmapImageRep::CanBeCompressed(NSTIFFCompression compression) const {
  return objc::send<BOOL, "canBeCompressedUsing:">(Id(), static_cast<NativeCompression>(compression)) != 0;
}
// The platform writes through the two pointers, so they must point at variables of its own widths:
// a float written into a double would fill only half of it. The zeros are what the caller gets
// from an empty wrapper, as a message to nil writes nothing.
void NSBitmapImageRep::GetCompression(NSTIFFCompression& compression, double& factor) const {
  NativeCompression code = 0;
  float narrow = 0;
  objc::send<void, "getCompression:factor:">(Id(), &code, &narrow);
  compression = static_cast<NSTIFFCompression>(code);
  factor = narrow;
}
void NSBitmapImageRep::SetCompression(NSTIFFCompression compression, double factor) {
  objc::send<void, "setCompression:factor:">(Id(), static_cast<NativeCompression>(compression), static_cast<float>(factor));
}

std::shared_ptr<NSData> NSBitmapImageRep::Representation(NSBitmapImageFileType type,
                                                         const std::shared_ptr<NSDictionary>& properties) const {
  ::id writable = meshedForWriting(Id());
  // nullptr stands for three cases here: JPEG, an empty wrapper, and a planar bitmap that could
  // not be meshed. The platform can still answer nil afterwards, which gives nullptr too.
  if (!encodable(type) || writable == nullptr) return nullptr;
  return dataOrNil(objc::send<::id, "representationUsingType:properties:">(writable, static_cast<objc::NativeEnum>(type),
                                                                           idOf(properties)));
}
std::shared_ptr<NSData> NSBitmapImageRep::Representation(const std::shared_ptr<NSArray>& representations,
                                                         NSBitmapImageFileType type,
                                                         const std::shared_ptr<NSDictionary>& properties) {
  // Refused before the list is built, so no bitmap is copied for nothing.
  if (!encodable(type)) return nullptr;
  ::id given = idOf(representations);
  ::id writable = given == nullptr ? nullptr : objc::send<::id, "array">(objc::cls<"NSMutableArray">());
  // Builds a second array, so the caller's own is never changed. For a null list both arrays are
  // nil, the loop is skipped and nil is sent.
  for (unsigned long i = 0; given != nullptr && i < objc::send<unsigned long, "count">(given); ++i) {
    ::id each = objc::send<::id, "objectAtIndex:">(given, i);
    // Only bitmaps can be planar, so other representations go in as they are. The assignment
    // replaces a planar bitmap with its meshed copy; if one cannot be meshed the whole call gives
    // nullptr, since dropping it would silently lose an image.
    if (objc::send<BOOL, "isKindOfClass:">(each, ClassRef()) != 0 && (each = meshedForWriting(each)) == nullptr)
      return nullptr;
    // The array retains what it is given, which keeps the meshed copies alive for the write.
    objc::send<void, "addObject:">(writable, each);
  }
  return dataOrNil(objc::send<::id, "representationOfImageRepsInArray:usingType:properties:">(
      ClassRef(), writable, static_cast<objc::NativeEnum>(type), idOf(properties)));
}
std::shared_ptr<NSData> NSBitmapImageRep::TIFFRepresentation() const {
  return dataOrNil(objc::send<::id, "TIFFRepresentation">(Id()));
}
std::shared_ptr<NSData> NSBitmapImageRep::TIFFRepresentation(NSTIFFCompression compression, double factor) const {
  return dataOrNil(objc::send<::id, "TIFFRepresentationUsingCompression:factor:">(
      Id(), static_cast<NativeCompression>(compression), static_cast<float>(factor)));
}
std::shared_ptr<NSData> NSBitmapImageRep::TIFFRepresentation(const std::shared_ptr<NSArray>& representations) {
  return dataOrNil(objc::send<::id, "TIFFRepresentationOfImageRepsInArray:">(ClassRef(), idOf(representations)));
}
std::shared_ptr<NSData> NSBitmapImageRep::TIFFRepresentation(const std::shared_ptr<NSArray>& representations,
                                                             NSTIFFCompression compression, double factor) {
  return dataOrNil(objc::send<::id, "TIFFRepresentationOfImageRepsInArray:usingCompression:factor:">(
      ClassRef(), idOf(representations), static_cast<NativeCompression>(compression), static_cast<float>(factor)));
}

std::vector<NSBitmapImageRep::NSTIFFCompression> NSBitmapImageRep::TIFFCompressionTypes() {
  // The list belongs to the bitmap class: it is copied into the vector and must not be freed. The
  // element type has to have the native width, as an 8-byte type would read two entries as one.
  const NativeCompression* list = nullptr;
  std::int64_t count = 0;
  objc::send<void, "getTIFFCompressionTypes:count:">(ClassRef(), &list, &count);
  std::vector<NSTIFFCompression> types;
  // If the class leaves the pointer null, the result is empty whatever the count says.
  for (std::int64_t i = 0; list != nullptr && i < count; ++i) types.push_back(static_cast<NSTIFFCompression>(list[i]));
  return types;
}
std::string NSBitmapImageRep::TIFFCompressionTypeLocalizedName(NSTIFFCompression compression) {
  return objc::text(objc::send<::id, "localizedNameForTIFFCompressionType:">(ClassRef(),
                                                                              static_cast<NativeCompression>(compression)));
}

// Keys are the texts answered by the NSImage... functions below; a property that is not set gives
// nullptr.
std::shared_ptr<NSObject> NSBitmapImageRep::GetProperty(const std::string& key) const {
  return wrapOrNil<NSObject>(objc::send<::id, "valueForProperty:">(Id(), objc::string(key)));
}
void NSBitmapImageRep::SetProperty(const std::string& key, const std::shared_ptr<NSObject>& value) {
  objc::send<void, "setProperty:withValue:">(Id(), objc::string(key), idOf(value));
}

// These functions answer the text of the platform's exported constants, which need not equal the
// symbol's name. Use them as keys for GetProperty and SetProperty, and in the properties
// dictionary of Representation, instead of writing the names out.
std::string NSBitmapImageRep::NSImageColorSyncProfileData() { return propertyKey<"NSImageColorSyncProfileData">(); }
std::string NSBitmapImageRep::NSImageCompressionFactor() { return propertyKey<"NSImageCompressionFactor">(); }
std::string NSBitmapImageRep::NSImageCompressionMethod() { return propertyKey<"NSImageCompressionMethod">(); }
std::string NSBitmapImageRep::NSImageCurrentFrame() { return propertyKey<"NSImageCurrentFrame">(); }
std::string NSBitmapImageRep::NSImageCurrentFrameDuration() { return propertyKey<"NSImageCurrentFrameDuration">(); }
std::string NSBitmapImageRep::NSImageDitherTransparency() { return propertyKey<"NSImageDitherTransparency">(); }
std::string NSBitmapImageRep::NSImageEXIFData() { return propertyKey<"NSImageEXIFData">(); }
std::string NSBitmapImageRep::NSImageFallbackBackgroundColor() { return propertyKey<"NSImageFallbackBackgroundColor">(); }
std::string NSBitmapImageRep::NSImageFrameCount() { return propertyKey<"NSImageFrameCount">(); }
std::string NSBitmapImageRep::NSImageGamma() { return propertyKey<"NSImageGamma">(); }
std::string NSBitmapImageRep::NSImageInterlaced() { return propertyKey<"NSImageInterlaced">(); }
std::string NSBitmapImageRep::NSImageLoopCount() { return propertyKey<"NSImageLoopCount">(); }
std::string NSBitmapImageRep::NSImageProgressive() { return propertyKey<"NSImageProgressive">(); }
std::string NSBitmapImageRep::NSImageRGBColorTable() { return propertyKey<"NSImageRGBColorTable">(); }

}  // namespace Cocoa
