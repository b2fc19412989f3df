// A native image representation that keeps its pixels in memory: made from pixel planes, encoded
// data or the focused view; its pixels, colours and layout; encoding and image properties.
#pragma once

#include "native/graphics/BitmapMemory.h"
#include "native/graphics/NSGraphicsContext.h"
#include "native/graphics/NSImageRep.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class MemoryBlock;

namespace CoreGraphics {
class CGImage;
}

namespace Cocoa {

class CIImage;
class NSArray;
class NSColor;
class NSColorspace;

class NSBitmapImageRep : public NSImageRep {
 public:
  // The platform's TIFF compressions, file types and load statuses, their numbers unchanged.
  enum class NSTIFFCompression : std::uint64_t { None = 1, CCITTFAX3 = 3, CCITTFAX4 = 4, LZW = 5, JPEG = 6, NEXT = 32766, PackBits = 32773, OldJPEG = 32865 };
  enum class NSBitmapImageFileType : std::uint32_t { TIFF = 0, BMP = 1, GIF = 2, JPEG = 3, PNG = 4, JPEG2000 = 5 };
  enum class NSImageRepLoadStatus : std::int64_t { UnknownType = -1, ReadingHeader = -2, WillNeedAllData = -3, InvalidData = -4, UnexpectedEOF = -5, Completed = -6 };

  using NSImageRep::NSImageRep;
  // Empty, to be filled by IncrementalLoad.
  NSBitmapImageRep();
  // Over the plane pointers `planes` holds (one 8-byte entry per plane; an empty block lets the
  // bitmap allocate its own pixels). The buffers must outlive the bitmap. NilObjectException for
  // nullptr, OutOfBoundsException for a block too small for the planes; a wrapper of nil for a negative
  // size or pixels that would take more than 2^40 bytes.
  NSBitmapImageRep(const std::shared_ptr<MemoryBlock>& planes, std::int64_t pixelsWide, std::int64_t pixelsHigh,
                   std::int64_t bitsPerSample, std::int64_t samplesPerPixel, bool hasAlpha, bool isPlanar,
                   const std::string& colorSpaceName, std::int64_t bytesPerRow, std::int64_t bitsPerPixel);
  NSBitmapImageRep(const std::shared_ptr<MemoryBlock>& planes, std::int64_t pixelsWide, std::int64_t pixelsHigh,
                   std::int64_t bitsPerSample, std::int64_t samplesPerPixel, bool hasAlpha, bool isPlanar,
                   const std::string& colorSpaceName, std::uint32_t bitmapFormat, std::int64_t bytesPerRow,
                   std::int64_t bitsPerPixel);
  // Wrappers of nil where the platform cannot make them (GNUstep has neither form).
  explicit NSBitmapImageRep(const std::shared_ptr<CoreGraphics::CGImage>& image);
  explicit NSBitmapImageRep(const std::shared_ptr<CIImage>& image);
  // The pixels of that rectangle of the view that has the drawing focus.
  explicit NSBitmapImageRep(NSRect rect);
  // A wrapper of nil for data that holds no image.
  explicit NSBitmapImageRep(const std::shared_ptr<NSData>& data);

  // Views of the pixels of the first plane, sized and keeping the bitmap alive.
  std::shared_ptr<BitmapMemory> BitmapData() const;
  std::shared_ptr<BitmapMemory> BitmapDataPlanes() const;
  // nullptr where the platform makes none.
  std::shared_ptr<CoreGraphics::CGImage> CGImageValue() const;
  void ColorizeByMappingGray(double midPoint, const std::shared_ptr<NSColor>& midPointColor,
                             const std::shared_ptr<NSColor>& blackColor, const std::shared_ptr<NSColor>& whiteColor);
  // New bitmaps; nullptr where the platform makes none.
  std::shared_ptr<NSBitmapImageRep> ConvertToColorSpace(const std::shared_ptr<NSColorspace>& colorSpace,
                                                        NSGraphicsContext::NSColorRenderingIntent intent) const;
  std::shared_ptr<NSBitmapImageRep> RetagToColorSpace(const std::shared_ptr<NSColorspace>& colorSpace) const;
  std::shared_ptr<NSColor> GetColor(std::int64_t x, std::int64_t y) const;
  void SetColor(const std::shared_ptr<NSColor>& color, std::int64_t x, std::int64_t y);
  // The pixel's samples, one 8-byte word each.
  std::shared_ptr<MemoryBlock> GetPixel(std::int64_t x, std::int64_t y) const;
  // Nothing is sent for nullptr; OutOfBoundsException for a block of fewer words than samples.
  void SetPixel(const std::shared_ptr<MemoryBlock>& pixel, std::int64_t x, std::int64_t y);
  NSImageRepLoadStatus IncrementalLoad(const std::shared_ptr<NSData>& data, bool complete);

  std::uint32_t BitmapFormat() const;
  std::int64_t BitsPerPixel() const;
  std::int64_t BytesPerPlane() const;
  std::int64_t BytesPerRow() const;
  // nullptr where the platform keeps no colour space object.
  std::shared_ptr<NSColorspace> ColorSpace() const;
  bool IsPlanar() const;
  std::int64_t NumberOfPlanes() const;
  std::int64_t SamplesPerPixel() const;

  // Encoding. Arrays and properties may be nullptr; nullptr when the platform encodes nothing, and
  // for JPEG, which this platform cannot write safely.
  bool CanBeCompressed(NSTIFFCompression compression) const;
  // The factor crosses in single precision.
  void GetCompression(NSTIFFCompression& compression, double& factor) const;
  void SetCompression(NSTIFFCompression compression, double factor);
  std::shared_ptr<NSData> Representation(NSBitmapImageFileType type, const std::shared_ptr<NSDictionary>& properties) const;
  static std::shared_ptr<NSData> Representation(const std::shared_ptr<NSArray>& representations, NSBitmapImageFileType type,
                                                const std::shared_ptr<NSDictionary>& properties);
  std::shared_ptr<NSData> TIFFRepresentation() const;
  std::shared_ptr<NSData> TIFFRepresentation(NSTIFFCompression compression, double factor) const;
  static std::shared_ptr<NSData> TIFFRepresentation(const std::shared_ptr<NSArray>& representations);
  static std::shared_ptr<NSData> TIFFRepresentation(const std::shared_ptr<NSArray>& representations,
                                                    NSTIFFCompression compression, double factor);
  static std::vector<NSTIFFCompression> TIFFCompressionTypes();
  static std::string TIFFCompressionTypeLocalizedName(NSTIFFCompression compression);
  // A plain wrapper of the value; nullptr for none. The value may be nullptr.
  std::shared_ptr<NSObject> GetProperty(const std::string& key) const;
  void SetProperty(const std::string& key, const std::shared_ptr<NSObject>& value);

  // The image property keys, each looked up once; "" where the platform exports none.
  static std::string NSImageColorSyncProfileData();
  static std::string NSImageCompressionFactor();
  static std::string NSImageCompressionMethod();
  static std::string NSImageCurrentFrame();
  static std::string NSImageCurrentFrameDuration();
  static std::string NSImageDitherTransparency();
  static std::string NSImageEXIFData();
  static std::string NSImageFallbackBackgroundColor();
  static std::string NSImageFrameCount();
  static std::string NSImageGamma();
  static std::string NSImageInterlaced();
  static std::string NSImageLoopCount();
  static std::string NSImageProgressive();
  static std::string NSImageRGBColorTable();

  // The registry and reading representations; object arguments may be nullptr (sent as nil), a
  // nullptr file answers nullptr or an empty list and sends nothing. Messages this platform
  // lacks answer nil, an empty list or false.
  static bool CanInitWithData(const std::shared_ptr<NSData>& data);
  static bool CanInitWithPasteboard(const std::shared_ptr<NSObject>& pasteboard);
  static Class ClassForData(const std::shared_ptr<NSData>& data);
  static Class ClassForFileType(const std::string& fileType);
  static Class ClassForPasteboardType(const std::string& pasteboardType);
  static Class ClassForType(const std::string& typeIdentifier);
  static std::vector<std::shared_ptr<NSBitmapImageRep>> CreatesWithFile(const std::shared_ptr<FolderItem>& file);
  static std::vector<std::shared_ptr<NSBitmapImageRep>> CreatesWithPasteboard(const std::shared_ptr<NSObject>& pasteboard);
  static std::vector<std::shared_ptr<NSBitmapImageRep>> CreatesWithURL(const std::shared_ptr<NSObject>& url);
  static std::shared_ptr<NSBitmapImageRep> CreateWithFile(const std::shared_ptr<FolderItem>& file);
  static std::shared_ptr<NSBitmapImageRep> CreateWithPasteboard(const std::shared_ptr<NSObject>& pasteboard);
  static std::shared_ptr<NSBitmapImageRep> CreateWithURL(const std::shared_ptr<NSObject>& url);
  static std::vector<Class> RegisteredImageRepClasses();
  static void RegisterImageRepClass(Class imageRepClass);
  static void UnregisterImageRepClass(Class imageRepClass);
  static std::vector<std::string> ImageFileTypes();
  static std::vector<std::string> ImagePasteboardTypes();
  static std::vector<std::string> ImageTypes();
  static std::vector<std::string> ImageUnfilteredFileTypes();
  static std::vector<std::string> ImageUnfilteredPasteboardTypes();
  static std::vector<std::string> ImageUnfilteredTypes();
  static std::vector<std::shared_ptr<NSBitmapImageRep>> CreatesWithData(const std::shared_ptr<NSData>& data);
  static std::shared_ptr<NSBitmapImageRep> CreateWithData(const std::shared_ptr<NSData>& data);

 private:
  // Looked up once.
  static Class ClassRef();
  std::shared_ptr<BitmapMemory> memoryAt(std::uint8_t* address) const;
};

}  // namespace Cocoa
