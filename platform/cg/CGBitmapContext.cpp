/*
 * Makes drawing contexts over a block of pixels in memory, with cairo doing the drawing. Where
 * cairo can use the block's layout, its surface lies directly on the block; otherwise a separate
 * surface is kept and pixels are converted between the two. toSurface brings changes in the block
 * to cairo, and fromSurface brings finished drawing back to the block. The context owns this
 * Pixels object as its bitmap, and the getters find it there.
 */
#include "platform/cg/CGBitmapContext.h"

#include "platform/cg/ContextState.h"

#include <cstring>

namespace {

// With native the surface shares the block's memory. With rgbBytes four-byte pixels are reordered
// to and from a separate surface, and with grey one byte per pixel is widened to colour and back.
enum class Layout { native, rgbBytes, grey };

struct Pixels final : cg::Bitmap {
  // Runs before the members are destroyed, so the surface goes while an owned block beneath it
  // still exists. The surface is still null when creation gives up early, which cairo accepts.
  ~Pixels() override { cairo_surface_destroy(surface); }

  // Cairo requires a flush before its pixels are touched directly and a dirty mark afterwards.
  // Both are needed for native too, as the caller may have written to the shared block.
  void toSurface() override {
    cairo_surface_flush(surface);
    if (layout != Layout::native) convert(true);
    cairo_surface_mark_dirty(surface);
  }

  // The flush completes pending drawing in the surface's memory; for native that is already the
  // block. The surface itself is not changed, so it needs no dirty mark.
  void fromSurface() override {
    cairo_surface_flush(surface);
    if (layout != Layout::native) convert(false);
  }

  // The caller's memory if it gave some, otherwise the block owned here.
  std::uint8_t* block() { return data != nullptr ? static_cast<std::uint8_t*>(data) : owned.data(); }

  // Between the caller's block and the surface, in either direction.
  void convert(bool intoSurface) {
    for (size_t y = 0; y < height; ++y) {
      // The two sides step by their own row lengths: a grey row 3 pixels wide may take 4 bytes in
      // the block but takes 12 in the surface. Padding after the last pixel is left alone.
      std::uint8_t* in = block() + y * bytesPerRow;
      auto* out = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface) +
                                                   y * static_cast<size_t>(cairo_image_surface_get_stride(surface)));
      for (size_t x = 0; x < width; ++x) {
        if (layout == Layout::grey) {
          if (intoSurface) {
            // Grey 0x80 becomes the opaque pixel 0xFF808080.
            const std::uint32_t v = in[x];
            out[x] = 0xFF000000u | v << 16 | v << 8 | v;
          } else {
            // The weights add up to 256 and 128 rounds, so a grey pixel comes back unchanged: 200
            // * 256 + 128, shifted right by 8, is 200. Full red gives 77.
            in[x] = static_cast<std::uint8_t>(((out[x] >> 16 & 0xFF) * 77 + (out[x] >> 8 & 0xFF) * 150 + (out[x] & 0xFF) * 29 + 128) >> 8);
          }
        } else {
          std::uint8_t* p = in + 4 * x;
          if (intoSurface) out[x] = toArgb(p);
          else fromArgb(out[x], p);
        }
      }
    }
  }

  // Joins four bytes into a word, then moves the alpha to the top. With alpha last and big-endian
  // order, the bytes 11 22 33 44 make 0x11223344 and then 0x44112233. Colours are not scaled,
  // because both sides hold them premultiplied or without alpha.
  std::uint32_t toArgb(const std::uint8_t* p) const {
    const std::uint32_t v = littleEndian ? p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24
                                         : static_cast<std::uint32_t>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
    std::uint32_t argb = alphaFirst ? v : (v >> 8 | v << 24);
    if (skipsAlpha) argb |= 0xFF000000u;
    return argb;
  }

  // The reverse of toArgb: 0x44112233 goes back to the bytes 11 22 33 44. A skipped alpha byte is
  // written as FF.
  void fromArgb(std::uint32_t argb, std::uint8_t* p) const {
    if (skipsAlpha) argb |= 0xFF000000u;
    const std::uint32_t v = alphaFirst ? argb : (argb << 8 | argb >> 24);
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(littleEndian ? v >> (8 * i) : v >> (24 - 8 * i));
  }

  // The caller's block, which is not freed here; null when owned holds the pixels.
  void* data = nullptr;
  std::vector<std::uint8_t> owned;
  size_t width = 0, height = 0, bytesPerRow = 0, bitsPerPixel = 0;
  cg::Retained<CGColorSpaceRef> space;
  CGBitmapInfo bitmapInfo = 0;
  Layout layout = Layout::native;
  bool littleEndian = false, alphaFirst = true, skipsAlpha = false;
  cairo_surface_t* surface = nullptr;
};

// Null for a context without a bitmap or with another kind of bitmap, so the getters then give
// their fallback.
Pixels* pixelsOf(CGContextRef c) {
  cg::Context* context = cg::contextOf(c);
  return context == nullptr ? nullptr : dynamic_cast<Pixels*>(context->bitmap.get());
}

template <class R, class F>
R answer(CGContextRef c, R fallback, F&& body) {
  Pixels* pixels = pixelsOf(c);
  return pixels == nullptr ? fallback : body(*pixels);
}

// Cairo's limit for the sides of an image surface; it also keeps the casts to int below in range.
constexpr size_t largest = 32767;

}  // namespace

extern "C" {

CGContextRef CGBitmapContextCreate(void* data, size_t width, size_t height, size_t bitsPerComponent,
                                   size_t bytesPerRow, CGColorSpaceRef space, uint32_t bitmapInfo) {
  if (bitsPerComponent != 8 || width == 0 || height == 0 || width > largest || height > largest) return nullptr;
  // Flags beyond alpha and byte order, such as floating-point samples, are refused.
  if ((bitmapInfo & ~static_cast<uint32_t>(kCGBitmapAlphaInfoMask | kCGBitmapByteOrderMask)) != 0) return nullptr;
  const CGImageAlphaInfo alpha = bitmapInfo & kCGBitmapAlphaInfoMask;
  const uint32_t order = bitmapInfo & kCGBitmapByteOrderMask;
  const CGColorSpaceModel model = CGColorSpaceGetModel(space);
  auto pixels = std::make_unique<Pixels>();
  cairo_format_t format;
  if (model == kCGColorSpaceModelRGB) {
    const bool premultiplied = alpha == kCGImageAlphaPremultipliedFirst || alpha == kCGImageAlphaPremultipliedLast;
    const bool skipped = alpha == kCGImageAlphaNoneSkipFirst || alpha == kCGImageAlphaNoneSkipLast;
    // Alpha that is not premultiplied is refused: cairo works with premultiplied colour, and
    // convert only reorders bytes.
    if (!(premultiplied || skipped) || (order != kCGBitmapByteOrderDefault && order != kCGBitmapByteOrder32Little &&
                                        order != kCGBitmapByteOrder32Big))
      return nullptr;
    pixels->bitsPerPixel = 32;
    pixels->littleEndian = order == kCGBitmapByteOrder32Little;
    pixels->alphaFirst = alpha == kCGImageAlphaPremultipliedFirst || alpha == kCGImageAlphaNoneSkipFirst;
    pixels->skipsAlpha = skipped;
    format = skipped ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32;
    // Cairo keeps a pixel as one 32-bit word with alpha on top, which on a little-endian machine
    // is exactly this byte order.
    pixels->layout = pixels->littleEndian && pixels->alphaFirst ? Layout::native : Layout::rgbBytes;
  } else if (model == kCGColorSpaceModelMonochrome && alpha == kCGImageAlphaNone && order == kCGBitmapByteOrderDefault) {
    pixels->bitsPerPixel = 8;
    format = CAIRO_FORMAT_RGB24;
    pixels->layout = Layout::grey;
  } else if (space == nullptr && alpha == kCGImageAlphaOnly && order == kCGBitmapByteOrderDefault) {
    pixels->bitsPerPixel = 8;
    // The layout stays native, so cairo draws coverage straight into the block.
    format = CAIRO_FORMAT_A8;
  } else {
    return nullptr;
  }
  const size_t smallest = width * pixels->bitsPerPixel / 8;
  // Rounds the row up to a multiple of 4 bytes, as cairo needs: 5 grey pixels take 8 bytes.
  if (bytesPerRow == 0) bytesPerRow = (smallest + 3) / 4 * 4;
  if (bytesPerRow < smallest) return nullptr;
  // Cairo cannot lie on rows that are not a multiple of 4, such as 30 bytes for 7 colour pixels,
  // so these get a separate surface. Alpha-only pixels have no conversion and are refused on the
  // next line.
  if (pixels->layout == Layout::native && bytesPerRow % 4 != 0) pixels->layout = Layout::rgbBytes;
  if (format == CAIRO_FORMAT_A8 && bytesPerRow % 4 != 0) return nullptr;
  pixels->data = data;
  if (data == nullptr) pixels->owned.assign(bytesPerRow * height, 0);
  pixels->width = width;
  pixels->height = height;
  pixels->bytesPerRow = bytesPerRow;
  pixels->space = cg::Retained(space);
  pixels->bitmapInfo = bitmapInfo;
  // A native surface keeps pointing into the block, so a caller's block must outlive the context.
  pixels->surface = pixels->layout == Layout::native
                        ? cairo_image_surface_create_for_data(pixels->block(), format, static_cast<int>(width),
                                                              static_cast<int>(height), static_cast<int>(bytesPerRow))
                        : cairo_image_surface_create(format, static_cast<int>(width), static_cast<int>(height));
  if (cairo_surface_status(pixels->surface) != CAIRO_STATUS_SUCCESS) return nullptr;
  // Brings in what the block already holds, so drawing goes on top of it.
  pixels->toSurface();
  cairo_t* target = cairo_create(pixels->surface);
  // Turns the y axis over, since cairo counts rows from the top and this API from the bottom: with
  // a height of 100, y = 10 lands at 90.
  auto* context = new cg::Context(target, {1, 0, 0, -1, 0, static_cast<double>(height)});
  cairo_destroy(target);
  context->bitmap = std::move(pixels);
  return cg::makeContext(context);
}

// Nothing is converted here: for rgbBytes and grey the block shows new drawing only after
// fromSurface has run.
void* CGBitmapContextGetData(CGContextRef c) {
  return answer(c, static_cast<void*>(nullptr), [](Pixels& p) { return static_cast<void*>(p.block()); });
}

size_t CGBitmapContextGetWidth(CGContextRef c) { return answer(c, size_t{0}, [](Pixels& p) { return p.width; }); }

size_t CGBitmapContextGetHeight(CGContextRef c) { return answer(c, size_t{0}, [](Pixels& p) { return p.height; }); }

size_t CGBitmapContextGetBitsPerComponent(CGContextRef c) { return answer(c, size_t{0}, [](Pixels&) { return size_t{8}; }); }

size_t CGBitmapContextGetBitsPerPixel(CGContextRef c) { return answer(c, size_t{0}, [](Pixels& p) { return p.bitsPerPixel; }); }

size_t CGBitmapContextGetBytesPerRow(CGContextRef c) { return answer(c, size_t{0}, [](Pixels& p) { return p.bytesPerRow; }); }

// The colour space is lent without a new reference; it is null for alpha-only contexts.
CGColorSpaceRef CGBitmapContextGetColorSpace(CGContextRef c) {
  return answer(c, static_cast<CGColorSpaceRef>(nullptr), [](Pixels& p) { return p.space.get(); });
}

CGImageAlphaInfo CGBitmapContextGetAlphaInfo(CGContextRef c) {
  return CGBitmapContextGetBitmapInfo(c) & kCGBitmapAlphaInfoMask;
}

CGBitmapInfo CGBitmapContextGetBitmapInfo(CGContextRef c) {
  return answer(c, CGBitmapInfo{0}, [](Pixels& p) { return p.bitmapInfo; });
}

CGImageRef CGBitmapContextCreateImage(CGContextRef c) {
  return answer(c, static_cast<CGImageRef>(nullptr), [](Pixels& p) -> CGImageRef {
    // Picks up bytes the caller wrote directly. For converted layouts this overwrites the surface,
    // so earlier drawing must already be back in the block through fromSurface.
    p.toSurface();
    if (p.layout == Layout::grey) {
      // Grey samples are copied from the block, so the image stays one channel and later drawing
      // does not alter it.
      std::vector<std::uint8_t> samples(p.block(), p.block() + p.bytesPerRow * p.height);
      return cg::greyImage(static_cast<int>(p.width), static_cast<int>(p.height), p.bytesPerRow, std::move(samples));
    }
    if (cairo_image_surface_get_format(p.surface) == CAIRO_FORMAT_A8) {
      // Coverage becomes the alpha of black on a surface that starts transparent: coverage 0x80
      // gives the pixel 0x80000000.
      cairo_surface_t* argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(p.width), static_cast<int>(p.height));
      cairo_t* target = cairo_create(argb);
      cairo_set_source_rgb(target, 0, 0, 0);
      cairo_mask_surface(target, p.surface, 0, 0);
      cairo_destroy(target);
      cairo_surface_flush(argb);
      return cg::imageAdopting(argb);
    }
    return cg::imageCopying(p.surface);
  });
}

}  // extern "C"
