/*
 * Draws a native image through an offscreen canvas and turns the result into a cairo surface whose
 * pixels are then edited directly in memory. The render step fits the image into the square, reads
 * the canvas back as a bitmap, converts that to cairo's pixel words and, for a template, replaces
 * the colour while keeping the alpha. The outline step is separate and works in place on a
 * finished surface. All the arithmetic relies on premultiplied pixels, where no colour channel
 * exceeds its alpha.
 */
#include "platform/tray/IconPicture.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace tray {

namespace {

struct Size {
  double width, height;
};
struct Rect {
  double x, y, width, height;
};

constexpr unsigned long kCompositeSourceOver = 2;
constexpr unsigned kAlphaFirst = 1;
constexpr unsigned kAlphaNonpremultiplied = 2;

// Where an image of `image` points goes in a square of `size` pixels: scaled to fit, centred.
Rect fitted(Size image, int size) {
  // The smaller ratio wins, so the whole image stays visible: 32 x 16 points in a square of 16
  // give a scale of 0.5, a picture of 16 x 8 and an offset of (0, 4). Both sides of the image must
  // be above zero, which render checks first.
  double scale = std::min(size / image.width, size / image.height);
  double width = image.width * scale, height = image.height * scale;
  return {(size - width) / 2, (size - height) / 2, width, height};
}

// Adding 127 before the division rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 =
// 100. For a value up to 255 the result never exceeds the alpha.
std::uint8_t premultiplied(unsigned value, unsigned alpha) { return static_cast<std::uint8_t>((value * alpha + 127) / 255); }

}  // namespace

cairo_surface_t* IconPicture::render(id image, int size, bool asTemplate, Rgb foreground) {
  if (image == nullptr || size <= 0) return nullptr;
  Size natural = objc::send<Size, "size">(image);
  if (natural.width <= 0 || natural.height <= 0) return nullptr;

  Rect square{0, 0, static_cast<double>(size), static_cast<double>(size)};
  id canvas = objc::send<id, "initWithSize:">(objc::send<id, "alloc">(objc::cls<"NSImage">()), Size{square.width, square.height});
  objc::send<void, "lockFocus">(canvas);
  // The empty source rectangle stands for the whole image.
  objc::send<void, "drawInRect:fromRect:operation:fraction:">(image, fitted(natural, size), Rect{}, kCompositeSourceOver, 1.0);
  // Reads from the view that has the focus, so it has to come between lockFocus and unlockFocus.
  id bitmap = objc::send<id, "initWithFocusedViewRect:">(objc::send<id, "alloc">(objc::cls<"NSBitmapImageRep">()), square);
  objc::send<void, "unlockFocus">(canvas);
  objc::send<void, "release">(canvas);
  if (bitmap == nullptr) return nullptr;

  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  // A bitmap in a layout that copyPixels does not take leaves the new surface as created, fully
  // transparent; render still returns it rather than nullptr.
  copyPixels(bitmap, surface);
  objc::send<void, "release">(bitmap);
  if (asTemplate) recolour(surface, foreground);
  cairo_surface_mark_dirty(surface);
  return surface;
}

// GNUstep's bitmap (8 bits a sample, meshed, RGB or RGBA in its own order) into cairo's premultiplied
// native-endian ARGB words.
void IconPicture::copyPixels(id bitmap, cairo_surface_t* surface) {
  // The canvas may be backed by more or fewer pixels than the surface has, so only the area common
  // to both is copied, without scaling.
  long width = std::min<long>(objc::send<long, "pixelsWide">(bitmap), cairo_image_surface_get_width(surface));
  long height = std::min<long>(objc::send<long, "pixelsHigh">(bitmap), cairo_image_surface_get_height(surface));
  long samples = objc::send<long, "samplesPerPixel">(bitmap);
  long rowBytes = objc::send<long, "bytesPerRow">(bitmap);
  bool alpha = objc::send<BOOL, "hasAlpha">(bitmap);
  unsigned format = objc::send<unsigned, "bitmapFormat">(bitmap);
  const auto* source = objc::send<const std::uint8_t*, "bitmapData">(bitmap);
  // The loop below reads one byte a sample, with a pixel's samples side by side and at least three
  // of them; grey, planar or deeper bitmaps are left out.
  if (source == nullptr || objc::send<long, "bitsPerSample">(bitmap) != 8 || objc::send<BOOL, "isPlanar">(bitmap) ||
      samples < 3)
    return;
  // The position flag counts only when there is an alpha sample; otherwise the colours start at
  // the first byte.
  bool alphaFirst = alpha && (format & kAlphaFirst);
  bool straight = format & kAlphaNonpremultiplied;
  int stride = cairo_image_surface_get_stride(surface);
  unsigned char* target = cairo_image_surface_get_data(surface);
  for (long y = 0; y < height; ++y) {
    auto* out = reinterpret_cast<std::uint32_t*>(target + y * stride);
    for (long x = 0; x < width; ++x) {
      const std::uint8_t* p = source + y * rowBytes + x * samples;
      const std::uint8_t* rgb = alphaFirst ? p + 1 : p;
      unsigned a = alpha ? (alphaFirst ? p[0] : p[3]) : 255;
      unsigned r = rgb[0], g = rgb[1], b = rgb[2];
      // Bitmaps that are already premultiplied skip this, since a second pass would darken their
      // translucent pixels.
      if (straight) r = premultiplied(r, a), g = premultiplied(g, a), b = premultiplied(b, a);
      out[x] = (a << 24) | (r << 16) | (g << 8) | b;
    }
  }
}

// Works in two passes: the first records the band from the untouched picture, the second changes
// the pixels. Merging them would let pixels already outlined widen the band for their neighbours.
void IconPicture::outline(cairo_surface_t* surface, Rgb colour, int width) {
  // Drawing still pending in cairo has to reach the memory before it is read directly.
  cairo_surface_flush(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const int columns = cairo_image_surface_get_width(surface), rows = cairo_image_surface_get_height(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const auto at = [&](int x, int y) -> std::uint32_t& { return reinterpret_cast<std::uint32_t*>(data + y * stride)[x]; };
  // The band's alpha at each pixel: the most opaque pixel of the picture within `width` of it.
  std::vector<unsigned> band(static_cast<std::size_t>(columns) * rows, 0);
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < columns; ++x)
      for (int dy = -width; dy <= width; ++dy)
        for (int dx = -width; dx <= width; ++dx) {
          const int nx = x + dx, ny = y + dy;
          // The limit is close to the square of width + 0.5, which rounds the band's corners: at
          // width 1 the diagonal neighbour counts (2 <= 2), at width 2 the offset (2, 1) counts (5
          // <= 6) but (2, 2) does not (8 > 6). Neighbours off the surface are skipped.
          if (nx < 0 || ny < 0 || nx >= columns || ny >= rows || dx * dx + dy * dy > width * width + width) continue;
          auto& alpha = band[static_cast<std::size_t>(y) * columns + x];
          alpha = std::max(alpha, at(nx, ny) >> 24);
        }
  // The picture over the band, premultiplied.
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < columns; ++x) {
      const std::uint32_t over = at(x, y);
      // The band shows only as far as the picture lets it through: under an opaque pixel it is 0
      // and the pixel stays as it was; under alpha 128 a full band gives 255 * 127 / 255 = 127,
      // and the sum is 255.
      const unsigned below = band[static_cast<std::size_t>(y) * columns + x] * (255 - (over >> 24)) / 255;
      const std::uint32_t under = (below << 24) | (premultiplied(colour.red, below) << 16) |
                                  (premultiplied(colour.green, below) << 8) | premultiplied(colour.blue, below);
      at(x, y) = over + under;  // no channel overflows: each is at most its alpha, and the alphas add to 255 at most
    }
  cairo_surface_mark_dirty(surface);
}

// Only the alpha of the old pixel is used. A foreground channel of 240 at alpha 128 becomes 120,
// and a transparent pixel becomes 0. The caller marks the surface dirty afterwards, as render
// does.
void IconPicture::recolour(cairo_surface_t* surface, Rgb foreground) {
  int stride = cairo_image_surface_get_stride(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  for (int y = 0; y < cairo_image_surface_get_height(surface); ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (int x = 0; x < cairo_image_surface_get_width(surface); ++x) {
      unsigned a = row[x] >> 24;
      unsigned r = premultiplied(foreground.red, a), g = premultiplied(foreground.green, a),
               b = premultiplied(foreground.blue, a);
      row[x] = (a << 24) | (r << 16) | (g << 8) | b;
    }
  }
}

}  // namespace tray
