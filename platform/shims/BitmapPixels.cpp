/*
 * Copies pixels one at a time between bitmap representations and cairo image surfaces, by way of
 * 8-bit channels. Reading an existing bitmap and writing into one both go through Layout, which
 * queries the bitmap once and then addresses samples directly in its memory. A kind it does not
 * handle is marked by a null first plane, so hasPixels must be checked before a sample is touched.
 * Making a new bitmap needs no Layout, because its format is fixed there. Cairo requires a flush
 * before a surface's memory is read and a dirty mark after it is written.
 */
#include "platform/shims/BitmapPixels.h"

#include "platform/objc/Message.h"
#include "platform/objc/Strings.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>

namespace shims {

namespace {

// The platform's bitmap format flags (a 4-byte enumeration).
constexpr std::uint32_t alphaFirst = 1;
constexpr std::uint32_t alphaNonpremultiplied = 2;

// The stride counts bytes and can exceed four times the width, so it is applied to the byte
// pointer before the cast. Each word is then one pixel with alpha, if any, in its top byte.
std::uint32_t* row(cairo_surface_t* surface, int y) {
  return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface) +
                                          y * cairo_image_surface_get_stride(surface));
}

// Rounds to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128. Alpha 0 has no colour to
// recover and would divide by zero; the cap covers a value above its alpha.
unsigned unpremultiplied(unsigned value, unsigned alpha) {
  return alpha == 0 ? 0 : std::min(255u, (value * 255 + alpha / 2) / alpha);
}

// The rounded inverse: 128 at alpha 128 gives 16511 / 255 = 64. For values up to 255 the result
// does not exceed alpha.
unsigned premultiplied(unsigned value, unsigned alpha) { return (value * alpha + 127) / 255; }

}  // namespace

id bitmapOfSurface(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  const std::int64_t width = cairo_image_surface_get_width(surface);
  const std::int64_t height = cairo_image_surface_get_height(surface);
  // In RGB24 the top byte is undefined, so it must not be taken for alpha.
  const bool opaque = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_RGB24;
  // Null planes make the representation allocate its own buffer. Rows are packed at width * 4
  // bytes, which the pixel offsets below rely on.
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
      // Shifts of 16, 8 and 0 store red, green and blue in that byte order, whatever the machine's
      // own order.
      for (int c = 0; c < 3; ++c) pixel[c] = static_cast<unsigned char>(unpremultiplied((argb >> (16 - 8 * c)) & 0xff, alpha));
      pixel[3] = static_cast<unsigned char>(alpha);
    }
  }
  return bitmap;
}

namespace {

// Enough for four CMYK inks and alpha.
constexpr int kMaximumPlanes = 5;

// How a bitmap's colour samples stand for a colour: red, green and blue; one grey of white (0 is
// black) or of black (0 is white); cyan, magenta, yellow and black.
enum class Model { RGB, White, Black, CMYK };

// Goes by a part of the colour space's name; a name with none of these words counts as RGB.
Model modelOf(id bitmap) {
  const std::string name = objc::text(objc::send<id, "colorSpaceName">(bitmap));
  if (name.find("CMYK") != std::string::npos) return Model::CMYK;
  if (name.find("Black") != std::string::npos) return Model::Black;
  if (name.find("White") != std::string::npos) return Model::White;
  return Model::RGB;
}

// A bitmap's layout, meshed or planar, of 8- or 16-bit samples (16-bit ones in the machine's order)
// in its colour model; no pixels for any other kind.
struct Layout {
  explicit Layout(id bitmap)
      : width(objc::send<std::int64_t, "pixelsWide">(bitmap)),
        height(objc::send<std::int64_t, "pixelsHigh">(bitmap)),
        samples(objc::send<std::int64_t, "samplesPerPixel">(bitmap)),
        bytesPerRow(objc::send<std::int64_t, "bytesPerRow">(bitmap)),
        planar(objc::send<BOOL, "isPlanar">(bitmap) != 0),
        model(modelOf(bitmap)) {
    const bool alpha = objc::send<BOOL, "hasAlpha">(bitmap) != 0;
    const auto format = objc::send<std::uint32_t, "bitmapFormat">(bitmap);
    const auto bits = objc::send<std::int64_t, "bitsPerSample">(bitmap);
    sampleBytes = bits / 8;
    colours = static_cast<int>(samples) - (alpha ? 1 : 0);
    // The sample limit keeps the plane array from overrunning. The bits-per-pixel test turns away
    // padded pixels, such as three 8-bit samples in 32 bits, because sampleAt steps by exactly
    // samples * sampleBytes.
    const bool known = width > 0 && height > 0 && (bits == 8 || bits == 16) && colours >= 1 &&
                       samples <= kMaximumPlanes && (model != Model::CMYK || colours == 4) &&
                       objc::send<std::int64_t, "bitsPerPixel">(bitmap) == (planar ? bits : samples * bits);
    if (known) objc::send<void, "getBitmapDataPlanes:">(bitmap, static_cast<unsigned char**>(planes));
    if (!known || planes[0] == nullptr) planes[0] = nullptr;
    // A planar bitmap needs a pointer for every sample; one missing plane rules out the whole
    // layout.
    for (std::int64_t s = 1; planar && s < samples; ++s)
      if (planes[s] == nullptr) planes[0] = nullptr;
    // For four samples with alpha last, first is 0 and alphaAt 3; with alpha first they are 1 and
    // 0. Without alpha, alphaAt is -1.
    first = alpha && (format & alphaFirst) ? 1 : 0;
    alphaAt = alpha ? (first ? 0 : colours) : -1;
    // Premultiplied samples (or opaque ones) are taken as they are.
    stored = !alpha || (format & alphaNonpremultiplied) == 0;
  }

  bool hasPixels() const { return planes[0] != nullptr; }
  // The coordinates must lie inside the bitmap. In meshed 16-bit RGBA, sample 1 of x = 2 lies (2 *
  // 4 + 1) * 2 = 18 bytes into its row.
  unsigned char* sampleAt(std::int64_t x, std::int64_t y, int sample) const {
    if (planar) return planes[sample] + y * bytesPerRow + x * sampleBytes;
    return planes[0] + y * bytesPerRow + (x * samples + sample) * sampleBytes;
  }
  // A sample as 8 bits, and written from 8 bits.
  unsigned read(std::int64_t x, std::int64_t y, int sample) const {
    const unsigned char* at = sampleAt(x, y, sample);
    if (sampleBytes == 1) return *at;
    std::uint16_t wide;
    // Copying bytes avoids any demand on the pointer's alignment.
    std::memcpy(&wide, at, sizeof wide);
    return wide >> 8;
  }
  void write(std::int64_t x, std::int64_t y, int sample, unsigned value) const {
    unsigned char* at = sampleAt(x, y, sample);
    if (sampleBytes == 1) {
      *at = static_cast<unsigned char>(value);
      return;
    }
    // Multiplying by 257 repeats the byte, so 0xAB becomes 0xABAB and 255 becomes 65535; read then
    // returns the same 8 bits.
    const auto wide = static_cast<std::uint16_t>(value * 257);
    std::memcpy(at, &wide, sizeof wide);
  }

  // The pixel's colour as red, green and blue of 8 bits each, and written from them.
  std::array<unsigned, 3> colour(std::int64_t x, std::int64_t y) const {
    if (model == Model::CMYK) {
      // This is the light the black ink lets through, and it scales each channel. With no cyan and
      // black ink 55, red is (255 * 200 + 127) / 255 = 200.
      const unsigned black = 255 - read(x, y, first + 3);
      std::array<unsigned, 3> rgb{};
      for (int c = 0; c < 3; ++c) rgb[static_cast<std::size_t>(c)] = ((255 - read(x, y, first + c)) * black + 127) / 255;
      return rgb;
    }
    if (colours >= 3) return {read(x, y, first), read(x, y, first + 1), read(x, y, first + 2)};
    const unsigned grey = model == Model::Black ? 255 - read(x, y, first) : read(x, y, first);
    return {grey, grey, grey};
  }
  void colour(std::int64_t x, std::int64_t y, const std::array<unsigned, 3>& rgb) const {
    if (model == Model::CMYK) {
      // The brightest channel sets the black ink, and the other inks are relative to it. For 200,
      // 100, 0 the inks are 0, 128, 255 and black 55, which reads back as the same colour. Pure
      // black takes black ink alone, avoiding a division by zero.
      const unsigned most = std::max({rgb[0], rgb[1], rgb[2]});
      for (int c = 0; c < 3; ++c)
        write(x, y, first + c, most == 0 ? 0 : ((most - rgb[static_cast<std::size_t>(c)]) * 255 + most / 2) / most);
      write(x, y, first + 3, 255 - most);
    } else if (colours >= 3) {
      for (int c = 0; c < 3; ++c) write(x, y, first + c, rgb[static_cast<std::size_t>(c)]);
    } else {
      // The weights add up to 1000, so white stays 255; 200, 100, 0 gives 119000 / 1000 = 119.
      const unsigned grey = (rgb[0] * 299 + rgb[1] * 587 + rgb[2] * 114 + 500) / 1000;
      write(x, y, first, model == Model::Black ? 255 - grey : grey);
    }
  }

  std::int64_t width, height, samples, bytesPerRow;
  bool planar;
  Model model;
  std::int64_t sampleBytes = 1;
  // These point into the bitmap's own memory, so a Layout is good only while the bitmap lives, and
  // its const methods can still write pixels.
  unsigned char* planes[kMaximumPlanes] = {};
  int colours = 0, first = 0, alphaAt = -1;
  bool stored = true;
};

}  // namespace

cairo_surface_t* surfaceOfBitmap(id bitmap) {
  const Layout layout(bitmap);
  if (!layout.hasPixels()) return nullptr;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(layout.width),
                                                        static_cast<int>(layout.height));
  for (int y = 0; y < layout.height; ++y) {
    std::uint32_t* target = row(surface, y);
    for (int x = 0; x < layout.width; ++x) {
      const unsigned opacity = layout.alphaAt >= 0 ? layout.read(x, y, layout.alphaAt) : 255;
      std::uint32_t argb = opacity << 24;
      const auto rgb = layout.colour(x, y);
      for (int c = 0; c < 3; ++c) {
        const unsigned value = rgb[static_cast<std::size_t>(c)];
        // Cairo expects no channel above its alpha, hence the cap on samples taken as they are.
        // With opacity 255 both branches leave the value unchanged.
        argb |= (layout.stored ? std::min(value, opacity) : premultiplied(value, opacity)) << (16 - 8 * c);
      }
      target[x] = argb;
    }
  }
  cairo_surface_mark_dirty(surface);
  return surface;
}

void copySurfaceToBitmap(cairo_surface_t* surface, id bitmap) {
  const Layout layout(bitmap);
  cairo_surface_flush(surface);
  // Nothing is scaled or clipped: a size mismatch leaves the bitmap untouched.
  if (!layout.hasPixels() || cairo_image_surface_get_width(surface) != layout.width ||
      cairo_image_surface_get_height(surface) != layout.height)
    return;
  for (int y = 0; y < layout.height; ++y) {
    const std::uint32_t* source = row(surface, y);
    for (int x = 0; x < layout.width; ++x) {
      const std::uint32_t argb = source[x];
      const unsigned opacity = argb >> 24;
      std::array<unsigned, 3> channel{};
      for (int c = 0; c < 3; ++c) {
        const unsigned value = (argb >> (16 - 8 * c)) & 0xff;
        // Without an alpha sample the premultiplied value is kept, which is the pixel as seen over
        // black: white at alpha 128 is stored as 128.
        channel[static_cast<std::size_t>(c)] = layout.stored || layout.alphaAt < 0 ? value : unpremultiplied(value, opacity);
      }
      layout.colour(x, y, channel);
      if (layout.alphaAt >= 0) layout.write(x, y, layout.alphaAt, opacity);
    }
  }
}

// A representation found in the list is the image's own, so writing to its pixels changes the
// image; one decoded from TIFF data is separate. Neither is retained for the caller.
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
