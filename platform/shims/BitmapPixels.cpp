#include "platform/shims/BitmapPixels.h"

#include "platform/objc/Message.h"
#include "platform/objc/Strings.h"

#include <cairo.h>

#include <algorithm>
#include <cstdint>

namespace shims {

namespace {

// The platform's bitmap format flags (a 4-byte enumeration).
constexpr std::uint32_t alphaFirst = 1;
constexpr std::uint32_t alphaNonpremultiplied = 2;

std::uint32_t* row(cairo_surface_t* surface, int y) {
  return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface) +
                                          y * cairo_image_surface_get_stride(surface));
}

unsigned unpremultiplied(unsigned value, unsigned alpha) {
  return alpha == 0 ? 0 : std::min(255u, (value * 255 + alpha / 2) / alpha);
}

unsigned premultiplied(unsigned value, unsigned alpha) { return (value * alpha + 127) / 255; }

}  // namespace

id bitmapOfSurface(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  const std::int64_t width = cairo_image_surface_get_width(surface);
  const std::int64_t height = cairo_image_surface_get_height(surface);
  const bool opaque = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_RGB24;
  id bitmap = objc::send<id, "initWithBitmapDataPlanes:pixelsWide:pixelsHigh:bitsPerSample:samplesPerPixel:hasAlpha:isPlanar:colorSpaceName:bitmapFormat:bytesPerRow:bitsPerPixel:">(
      objc::send<id, "alloc">(objc::cls<"NSBitmapImageRep">()), static_cast<unsigned char**>(nullptr), width, height,
      std::int64_t{8}, std::int64_t{4}, static_cast<BOOL>(YES), static_cast<BOOL>(NO),
      objc::string("NSDeviceRGBColorSpace"), alphaNonpremultiplied, width * 4, std::int64_t{32});
  unsigned char* data = objc::send<unsigned char*, "bitmapData">(bitmap);
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* source = row(surface, y);
    for (int x = 0; x < width; ++x) {
      const std::uint32_t argb = source[x];
      const unsigned alpha = opaque ? 255 : argb >> 24;
      unsigned char* pixel = data + (y * width + x) * 4;
      for (int c = 0; c < 3; ++c) pixel[c] = static_cast<unsigned char>(unpremultiplied((argb >> (16 - 8 * c)) & 0xff, alpha));
      pixel[3] = static_cast<unsigned char>(alpha);
    }
  }
  return bitmap;
}

cairo_surface_t* surfaceOfBitmap(id bitmap) {
  const auto width = objc::send<std::int64_t, "pixelsWide">(bitmap);
  const auto height = objc::send<std::int64_t, "pixelsHigh">(bitmap);
  const auto samples = objc::send<std::int64_t, "samplesPerPixel">(bitmap);
  const bool alpha = objc::send<BOOL, "hasAlpha">(bitmap) != 0;
  const auto format = objc::send<std::uint32_t, "bitmapFormat">(bitmap);
  const auto bytesPerRow = objc::send<std::int64_t, "bytesPerRow">(bitmap);
  const unsigned char* data = objc::send<unsigned char*, "bitmapData">(bitmap);
  if (width <= 0 || height <= 0 || data == nullptr || objc::send<BOOL, "isPlanar">(bitmap) ||
      objc::send<std::int64_t, "bitsPerSample">(bitmap) != 8 || samples < 1 || samples > 4 ||
      objc::send<std::int64_t, "bitsPerPixel">(bitmap) != samples * 8)
    return nullptr;
  const int colours = static_cast<int>(samples) - (alpha ? 1 : 0);
  const int first = alpha && (format & alphaFirst) ? 1 : 0;
  // Premultiplied samples (or opaque ones) are taken as they are.
  const bool stored = !alpha || (format & alphaNonpremultiplied) == 0;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(width), static_cast<int>(height));
  for (int y = 0; y < height; ++y) {
    std::uint32_t* target = row(surface, y);
    for (int x = 0; x < width; ++x) {
      const unsigned char* pixel = data + y * bytesPerRow + x * samples;
      const unsigned opacity = alpha ? pixel[first ? 0 : colours] : 255;
      std::uint32_t argb = opacity << 24;
      for (int c = 0; c < 3; ++c) {
        const unsigned value = pixel[first + (colours >= 3 ? c : 0)];
        argb |= (stored ? std::min(value, opacity) : premultiplied(value, opacity)) << (16 - 8 * c);
      }
      target[x] = argb;
    }
  }
  cairo_surface_mark_dirty(surface);
  return surface;
}

id bitmapRepresentationOf(id image) {
  id representations = objc::send<id, "representations">(image);
  const auto count = objc::send<std::uint64_t, "count">(representations);
  for (std::uint64_t i = 0; i < count; ++i) {
    id representation = objc::send<id, "objectAtIndex:">(representations, i);
    if (objc::send<BOOL, "isKindOfClass:">(representation, objc::cls<"NSBitmapImageRep">())) return representation;
  }
  id tiff = objc::send<id, "TIFFRepresentation">(image);
  return tiff == nullptr ? nullptr : objc::send<id, "imageRepWithData:">(objc::cls<"NSBitmapImageRep">(), tiff);
}

}  // namespace shims
