#include "native/graphics/NSImage.h"

#include "native/appkit/Wrapping.h"
#include "native/core/ClassNames.h"
#include "native/core/Frameworks.h"
#include "platform/framework/Exceptions.h"
#include "platform/framework/Picture.h"
#include "platform/objc/Strings.h"

#include <algorithm>

namespace Cocoa {

namespace {

// The platform's bitmap format flags (a 4-byte enumeration).
constexpr std::uint32_t alphaFirst = 1;
constexpr std::uint32_t alphaNonpremultiplied = 2;

// A bitmap of the picture's pixels: 8-bit RGBA, not premultiplied, owned by the caller.
::id bitmapOf(const Picture& picture) {
  const std::int64_t width = picture.Width();
  const std::int64_t height = picture.Height();
  ::id bitmap = objc::send<::id, "initWithBitmapDataPlanes:pixelsWide:pixelsHigh:bitsPerSample:samplesPerPixel:hasAlpha:isPlanar:colorSpaceName:bitmapFormat:bytesPerRow:bitsPerPixel:">(
      NSObject::Allocate("NSBitmapImageRep"), static_cast<unsigned char**>(nullptr), width, height, std::int64_t{8},
      std::int64_t{4}, static_cast<BOOL>(YES), static_cast<BOOL>(NO), objc::string("NSDeviceRGBColorSpace"),
      alphaNonpremultiplied, width * 4, std::int64_t{32});
  unsigned char* data = objc::send<unsigned char*, "bitmapData">(bitmap);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Color color = picture.Pixel(x, y);
      unsigned char* pixel = data + (y * width + x) * 4;
      pixel[0] = color.Red;
      pixel[1] = color.Green;
      pixel[2] = color.Blue;
      pixel[3] = static_cast<unsigned char>(255 - color.Alpha);
    }
  }
  return bitmap;
}

// The first bitmap representation of the image, or one made of its TIFF form; nil for none.
::id bitmapRepresentationOf(::id image) {
  ::id representations = objc::send<::id, "representations">(image);
  const auto count = objc::send<std::uint64_t, "count">(representations);
  for (std::uint64_t i = 0; i < count; ++i) {
    ::id representation = objc::send<::id, "objectAtIndex:">(representations, i);
    if (objc::send<BOOL, "isKindOfClass:">(representation, objc::cls<"NSBitmapImageRep">())) return representation;
  }
  ::id tiff = objc::send<::id, "TIFFRepresentation">(image);
  return tiff == nullptr ? nullptr : objc::send<::id, "imageRepWithData:">(objc::cls<"NSBitmapImageRep">(), tiff);
}

std::uint8_t unpremultiplied(unsigned value, unsigned alpha) {
  return alpha == 0 ? 0 : static_cast<std::uint8_t>(std::min(255u, (value * 255 + alpha / 2) / alpha));
}

// A picture of a meshed 8-bit bitmap (grey or RGB, with or without alpha); nullptr for another kind.
std::shared_ptr<Picture> pictureOf(::id bitmap) {
  const auto width = objc::send<std::int64_t, "pixelsWide">(bitmap);
  const auto height = objc::send<std::int64_t, "pixelsHigh">(bitmap);
  const auto samples = objc::send<std::int64_t, "samplesPerPixel">(bitmap);
  const bool alpha = objc::send<BOOL, "hasAlpha">(bitmap) != 0;
  const auto format = objc::send<std::uint32_t, "bitmapFormat">(bitmap);
  const auto bytesPerRow = objc::send<std::int64_t, "bytesPerRow">(bitmap);
  const auto bitsPerPixel = objc::send<std::int64_t, "bitsPerPixel">(bitmap);
  const unsigned char* data = objc::send<unsigned char*, "bitmapData">(bitmap);
  if (width <= 0 || height <= 0 || data == nullptr || objc::send<BOOL, "isPlanar">(bitmap) ||
      objc::send<std::int64_t, "bitsPerSample">(bitmap) != 8 || bitsPerPixel != samples * 8 || samples < 1 || samples > 4)
    return nullptr;
  const int colours = static_cast<int>(samples) - (alpha ? 1 : 0);
  const int first = alpha && (format & alphaFirst) ? 1 : 0;
  auto picture = std::make_shared<Picture>(static_cast<int>(width), static_cast<int>(height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const unsigned char* pixel = data + y * bytesPerRow + x * samples;
      const unsigned opacity = alpha ? pixel[first ? 0 : colours] : 255;
      unsigned rgb[3];
      for (int c = 0; c < 3; ++c) {
        const unsigned value = pixel[first + (colours >= 3 ? c : 0)];
        rgb[c] = alpha && !(format & alphaNonpremultiplied) ? unpremultiplied(value, opacity) : value;
      }
      picture->Pixel(x, y, Color{static_cast<std::uint8_t>(rgb[0]), static_cast<std::uint8_t>(rgb[1]),
                                 static_cast<std::uint8_t>(rgb[2]), static_cast<std::uint8_t>(255 - opacity)});
    }
  }
  return picture;
}

::id imageOf(const std::shared_ptr<Picture>& picture) {
  if (picture == nullptr) throw NilObjectException("NSImage.Constructor: Picture argument cannot be nil.");
  ::id image = objc::send<::id, "initWithSize:">(NSObject::Allocate("NSImage"),
                                                 NSMakeSize(picture->Width(), picture->Height()));
  ::id bitmap = bitmapOf(*picture);
  objc::send<void, "addRepresentation:">(image, bitmap);
  objc::send<void, "release">(bitmap);
  return image;
}

}  // namespace

NSImage::NSImage(NSSize size) : NSObject(objc::send<::id, "initWithSize:">(Allocate("NSImage"), size), true) {}

NSImage::NSImage(const std::filesystem::path& file)
    : NSObject(objc::send<::id, "initWithContentsOfFile:">(Allocate("NSImage"), objc::string(file.string())), true) {}

NSImage::NSImage(const std::shared_ptr<Picture>& picture) : NSObject(imageOf(picture), true) {}

std::shared_ptr<NSImage> NSImage::CreateFromPicture(const std::shared_ptr<Picture>& picture) {
  return picture == nullptr ? nullptr : std::make_shared<NSImage>(picture);
}
std::shared_ptr<NSImage> NSImage::CreateWithPicture(const std::shared_ptr<Picture>& picture) {
  return std::make_shared<NSImage>(picture);
}

std::shared_ptr<NSImage> NSImage::ImageNamed(const std::string& name) {
  return wrapOrNil<NSImage>(objc::send<::id, "imageNamed:">(NSClassFromString("NSImage"), objc::string(name)));
}
std::shared_ptr<NSImage> NSImage::NamedImage(const std::string& symbolName) {
  const std::string name = StringConstant(symbolName);
  return name.empty() ? nullptr : ImageNamed(name);
}

// The copy is owned by the wrapper, so it is freed with it.
std::shared_ptr<NSImage> NSImage::Copy() const {
  return std::make_shared<NSImage>(objc::send<::id, "copyWithZone:">(Id(), static_cast<void*>(nullptr)), true);
}

std::shared_ptr<Picture> NSImage::MakePicture() const {
  if (Id() == nullptr) return nullptr;
  ::id bitmap = bitmapRepresentationOf(Id());
  return bitmap == nullptr ? nullptr : pictureOf(bitmap);
}


NSSize NSImage::Size() const { return objc::send<NSSize, "size">(Id()); }
void NSImage::Size(NSSize value) { objc::send<void, "setSize:">(Id(), value); }
void NSImage::SetSize(double width, double height) { Size(NSMakeSize(width, height)); }

bool NSImage::Template() const { return objc::send<BOOL, "isTemplate">(Id()) != 0; }
void NSImage::Template(bool value) { objc::send<void, "setTemplate:">(Id(), static_cast<BOOL>(value)); }

}  // namespace Cocoa
