/*
 * Represents images as 32-bit cairo surfaces plus a description of the samples that callers see.
 * Images come from adopted or copied surfaces, grey samples, or packed mask data, which is
 * expanded into the alpha byte. Where the caller's layout differs from the surface, the original
 * bytes are kept beside it, and CGImageGetDataProvider hands those out instead. Masking draws on
 * the helpers that read and rewrite premultiplied pixels and gives a new image, while plain copies
 * share one surface and differ only in their description.
 */
#include "platform/cg/CGImage.h"

#include "platform/cf/TypeIds.h"
#include "platform/cg/Objects.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace {

// Holds one reference to its surface and drops it in the destructor. The defaults describe a cairo
// ARGB32 surface: four 8-bit channels in a 32-bit word, alpha on top, colours premultiplied.
// Makers of other kinds of image must overwrite the fields that differ.
struct Image {
  Image(cairo_surface_t* pixels, size_t rowBytes) : surface(pixels), bytesPerRow(rowBytes) {}
  // Shares the pixels by taking another surface reference, so changing them through one image
  // would show in its copies. The provider is left out, and each copy builds its own on demand.
  Image(const Image& other)
      : surface(cairo_surface_reference(other.surface)),
        bitsPerComponent(other.bitsPerComponent),
        bitsPerPixel(other.bitsPerPixel),
        bytesPerRow(other.bytesPerRow),
        space(other.space),
        bitmapInfo(other.bitmapInfo),
        isMask(other.isMask),
        samples(other.samples) {}
  Image& operator=(const Image&) = delete;
  ~Image() { cairo_surface_destroy(surface); }

  cairo_surface_t* surface;
  size_t bitsPerComponent = 8;
  size_t bitsPerPixel = 32;
  size_t bytesPerRow;
  cg::Retained<CGColorSpaceRef> space = cg::Retained<CGColorSpaceRef>::adopting(CGColorSpaceCreateDeviceRGB());
  CGBitmapInfo bitmapInfo = kCGImageAlphaPremultipliedFirst | kCGBitmapByteOrder32Little;
  // When set, the surface's alpha byte holds how much gets painted, and the image has no colour
  // space.
  bool isMask = false;
  std::vector<std::uint8_t> samples;  // empty: the surface's own bytes are the samples
  cg::Retained<CGDataProviderRef> provider;
};

Image* imageOf(CGImageRef image) { return cg::stateOf<Image, cf::imageClassName>(image); }

CGImageRef made(Image* image) { return cg::make<CGImageRef, cf::imageClassName>(image); }

// Both accepted formats use 32 bits per pixel, which row relies on.
bool isImageSurface(cairo_surface_t* surface) {
  return surface != nullptr && cairo_surface_get_type(surface) == CAIRO_SURFACE_TYPE_IMAGE &&
         (cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32 ||
          cairo_image_surface_get_format(surface) == CAIRO_FORMAT_RGB24);
}

// The stride counts bytes, so it is applied before the cast to 32-bit pixels.
std::uint32_t* row(cairo_surface_t* surface, int y) {
  return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface));
}

cairo_surface_t* newSurface(int width, int height) { return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height); }

// A new surface of the pixels with `change` applied to each (premultiplied ARGB).
template <class F>
cairo_surface_t* mapped(cairo_surface_t* source, F&& change) {
  // cairo needs a flush before its pixels are read directly, and mark_dirty after they are written
  // directly, or pending drawing and cached contents could disagree with memory.
  cairo_surface_flush(source);
  const int width = cairo_image_surface_get_width(source), height = cairo_image_surface_get_height(source);
  cairo_surface_t* target = newSurface(width, height);
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* in = row(source, y);
    std::uint32_t* out = row(target, y);
    for (int x = 0; x < width; ++x) out[x] = change(in[x], x, y);
  }
  cairo_surface_mark_dirty(target);
  return target;
}

std::uint32_t channel(std::uint32_t pixel, int shift) { return pixel >> shift & 0xFF; }

// Alpha and colours are scaled alike, so the pixel stays premultiplied: 0x80402000 times 0.5 is
// 0x40201000. The factor must lie in 0 to 1, or a channel would spill into its neighbour.
std::uint32_t scaledPixel(std::uint32_t pixel, double factor) {
  std::uint32_t out = 0;
  for (int shift : {0, 8, 16, 24})
    out |= static_cast<std::uint32_t>(std::lround(channel(pixel, shift) * factor)) << shift;
  return out;
}

// The image as a rendering in an ARGB32 surface of width x height.
cairo_surface_t* resized(cairo_surface_t* source, int width, int height) {
  cairo_surface_t* target = newSurface(width, height);
  cairo_t* c = cairo_create(target);
  // The scale has to come before the source is set, because cairo fixes the pattern to the matrix
  // in force at that moment. A 10-pixel source drawn 40 wide gets a factor of 4.
  cairo_scale(c, static_cast<double>(width) / cairo_image_surface_get_width(source),
              static_cast<double>(height) / cairo_image_surface_get_height(source));
  cairo_set_source_surface(c, source, 0, 0);
  // Repeats the edge pixels outside the source; otherwise filtering would blend the borders with
  // transparency.
  cairo_pattern_set_extend(cairo_get_source(c), CAIRO_EXTEND_PAD);
  cairo_paint(c);
  cairo_destroy(c);
  cairo_surface_flush(target);
  return target;
}

// The alpha a mask image gives each pixel of a width x height image, 0-255.
std::vector<std::uint8_t> maskAlpha(const Image& mask, int width, int height) {
  // Stretching the mask to the image's size first lets both be indexed by the same x and y. A true
  // mask is read from alpha, an ordinary image from its red byte, which equals the grey level in a
  // grey image.
  cairo_surface_t* sized = resized(mask.surface, width, height);
  std::vector<std::uint8_t> alpha(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      alpha[static_cast<size_t>(y) * width + x] =
          static_cast<std::uint8_t>(mask.isMask ? channel(row(sized, y)[x], 24) : channel(row(sized, y)[x], 16));
  cairo_surface_destroy(sized);
  return alpha;
}

// Undoes the alpha multiplication with rounding: 64 at alpha 128 gives (64 * 255 + 64) / 128 =
// 128. Alpha 0 holds no colour to recover and gives 0, which also avoids dividing by zero.
std::uint32_t unpremultiplied(std::uint32_t pixel, int shift) {
  const std::uint32_t alpha = channel(pixel, 24);
  return alpha == 0 ? 0 : (channel(pixel, shift) * 255 + alpha / 2) / alpha;
}

}  // namespace

namespace cg {

// On success the image takes over the caller's surface reference; a surface refused with null
// still belongs to the caller. The row size is the stride, because the surface's own bytes serve
// as the samples.
CGImageRef imageAdopting(cairo_surface_t* surface) {
  if (!isImageSurface(surface)) return nullptr;
  auto* image = new Image(surface, static_cast<size_t>(cairo_image_surface_get_stride(surface)));
  // RGB24 also takes 32 bits per pixel, but its top byte is unused, so only the bitmap info
  // changes.
  if (cairo_image_surface_get_format(surface) == CAIRO_FORMAT_RGB24)
    image->bitmapInfo = kCGImageAlphaNoneSkipFirst | kCGBitmapByteOrder32Little;
  return made(image);
}

CGImageRef imageCopying(cairo_surface_t* surface) {
  if (!isImageSurface(surface)) return nullptr;
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  cairo_surface_t* copy = cairo_image_surface_create(cairo_image_surface_get_format(surface), width, height);
  cairo_t* context = cairo_create(copy);
  // SOURCE replaces the target pixels, alpha included, instead of blending over them.
  cairo_set_operator(context, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(context, surface, 0, 0);
  cairo_paint(context);
  cairo_destroy(context);
  cairo_surface_flush(copy);
  return imageAdopting(copy);
}

cairo_surface_t* surfaceOf(CGImageRef image) {
  const Image* state = imageOf(image);
  return state == nullptr ? nullptr : state->surface;
}

// Expands each sample to an opaque pixel for drawing, while the 8-bit samples stay as the data
// callers see. With bytesPerRow 4, the pixel at x = 2, y = 1 reads samples[6], and 0x80 becomes
// 0xFF808080.
CGImageRef greyImage(int width, int height, size_t bytesPerRow, std::vector<std::uint8_t> samples) {
  if (width <= 0 || height <= 0 || samples.size() < bytesPerRow * static_cast<size_t>(height)) return nullptr;
  cairo_surface_t* surface = newSurface(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const std::uint32_t v = samples[y * bytesPerRow + x];
      row(surface, y)[x] = 0xFF000000u | v << 16 | v << 8 | v;
    }
  cairo_surface_mark_dirty(surface);
  auto* image = new Image(surface, bytesPerRow);
  image->bitsPerPixel = 8;
  image->space = Retained<CGColorSpaceRef>::adopting(CGColorSpaceCreateDeviceGray());
  image->bitmapInfo = kCGImageAlphaNone;
  // Moved only now, since the loop above reads the samples.
  image->samples = std::move(samples);
  return made(image);
}

// Gives a new A8 surface that the caller must destroy. A grey image without alpha supplies its
// grey level, and other images their alpha byte.
cairo_surface_t* alphaOf(CGImageRef image) {
  const Image* state = imageOf(image);
  if (state == nullptr) return nullptr;
  cairo_surface_flush(state->surface);
  const int width = cairo_image_surface_get_width(state->surface), height = cairo_image_surface_get_height(state->surface);
  cairo_surface_t* alpha = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
  // isMask is tested first because a mask has no colour space to ask about.
  const bool grey = !state->isMask && CGColorSpaceGetModel(state->space.get()) == kCGColorSpaceModelMonochrome &&
                    (state->bitmapInfo & kCGBitmapAlphaInfoMask) == kCGImageAlphaNone;
  for (int y = 0; y < height; ++y) {
    // A8 rows may be padded, so each row start comes from the stride, not the width.
    unsigned char* out = cairo_image_surface_get_data(alpha) + y * cairo_image_surface_get_stride(alpha);
    for (int x = 0; x < width; ++x) out[x] = static_cast<unsigned char>(channel(row(state->surface, y)[x], grey ? 16 : 24));
  }
  cairo_surface_mark_dirty(alpha);
  return alpha;
}

}  // namespace cg

extern "C" {

CFTypeID CGImageGetTypeID(void) { return cf::kImageTypeId; }

size_t CGImageGetWidth(CGImageRef image) {
  cairo_surface_t* surface = cg::surfaceOf(image);
  return surface == nullptr ? 0 : static_cast<size_t>(cairo_image_surface_get_width(surface));
}

size_t CGImageGetHeight(CGImageRef image) {
  cairo_surface_t* surface = cg::surfaceOf(image);
  return surface == nullptr ? 0 : static_cast<size_t>(cairo_image_surface_get_height(surface));
}

size_t CGImageGetBitsPerComponent(CGImageRef image) {
  const Image* state = imageOf(image);
  return state == nullptr ? 0 : state->bitsPerComponent;
}

size_t CGImageGetBitsPerPixel(CGImageRef image) {
  const Image* state = imageOf(image);
  return state == nullptr ? 0 : state->bitsPerPixel;
}

size_t CGImageGetBytesPerRow(CGImageRef image) {
  const Image* state = imageOf(image);
  return state == nullptr ? 0 : state->bytesPerRow;
}

CGImageAlphaInfo CGImageGetAlphaInfo(CGImageRef image) { return CGImageGetBitmapInfo(image) & kCGBitmapAlphaInfoMask; }

CGBitmapInfo CGImageGetBitmapInfo(CGImageRef image) {
  const Image* state = imageOf(image);
  return state == nullptr ? 0 : state->bitmapInfo;
}

CGColorSpaceRef CGImageGetColorSpace(CGImageRef image) {
  const Image* state = imageOf(image);
  return state == nullptr ? nullptr : state->space.get();
}

// Builds the provider on first use and keeps it in the image, so later calls return the same one.
// It holds a snapshot of the bytes, either the stored samples or, when there are none, the full
// surface rows with their padding.
CGDataProviderRef CGImageGetDataProvider(CGImageRef image) {
  Image* state = imageOf(image);
  if (state == nullptr) return nullptr;
  if (!state->provider) {
    std::vector<std::uint8_t> bytes = state->samples;
    if (bytes.empty()) {
      cairo_surface_flush(state->surface);
      const unsigned char* data = cairo_image_surface_get_data(state->surface);
      bytes.assign(data, data + state->bytesPerRow * static_cast<size_t>(cairo_image_surface_get_height(state->surface)));
    }
    state->provider = cg::Retained<CGDataProviderRef>::adopting(cg::providerOf(std::move(bytes)));
  }
  return state->provider.get();
}

bool CGImageIsMask(CGImageRef image) {
  const Image* state = imageOf(image);
  return state != nullptr && state->isMask;
}

CGImageRef CGImageRetain(CGImageRef image) { return cg::retainedFor(image); }

void CGImageRelease(CGImageRef image) {
  if (image != nullptr) CFRelease(image);
}

CGImageRef CGImageCreateCopy(CGImageRef image) {
  const Image* state = imageOf(image);
  if (state == nullptr) return nullptr;
  auto* copy = new Image(*state);
  copy->provider = {};
  return made(copy);
}

// Swaps only the colour space; the samples are not converted, which is why the component counts
// must match.
CGImageRef CGImageCreateCopyWithColorSpace(CGImageRef image, CGColorSpaceRef space) {
  const Image* state = imageOf(image);
  if (state == nullptr || state->isMask || space == nullptr ||
      CGColorSpaceGetNumberOfComponents(space) != CGColorSpaceGetNumberOfComponents(state->space.get()))
    return nullptr;
  auto* copy = new Image(*state);
  copy->provider = {};
  copy->space = cg::Retained(space);
  return made(copy);
}

// The result is a new premultiplied ARGB32 image, even for a grey source. A mask alpha of 128
// turns opaque white into 0x80808080.
CGImageRef CGImageCreateWithMask(CGImageRef image, CGImageRef mask) {
  const Image* state = imageOf(image);
  const Image* maskState = imageOf(mask);
  if (state == nullptr || state->isMask || maskState == nullptr) return nullptr;
  const int width = cairo_image_surface_get_width(state->surface), height = cairo_image_surface_get_height(state->surface);
  const std::vector<std::uint8_t> alpha = maskAlpha(*maskState, width, height);
  return cg::imageAdopting(mapped(state->surface, [&](std::uint32_t pixel, int x, int y) {
    return scaledPixel(pixel, alpha[static_cast<size_t>(y) * width + x] / 255.0);
  }));
}

// The components are low and high pairs on the 0 to 255 scale, one pair per colour component,
// compared with colours freed of their alpha.
CGImageRef CGImageCreateWithMaskingColors(CGImageRef image, const CGFloat components[]) {
  const Image* state = imageOf(image);
  if (state == nullptr || state->isMask || components == nullptr) return nullptr;
  const bool rgb = CGColorSpaceGetModel(state->space.get()) == kCGColorSpaceModelRGB;
  return cg::imageAdopting(mapped(state->surface, [&](std::uint32_t pixel, int, int) {
    const int shifts[] = {16, 8, 0};
    for (int i = 0; i < (rgb ? 3 : 1); ++i) {
      const double sample = unpremultiplied(pixel, shifts[i]);
      // One component outside its pair keeps the pixel. With 250 to 255 for each component, (255,
      // 255, 200) stays and (255, 255, 255) becomes transparent.
      if (sample < components[2 * i] || sample > components[2 * i + 1]) return pixel;
    }
    // The suffix matters: the lambda's return type is deduced, and both returns must agree on an
    // unsigned type.
    return 0u;
  }));
}

CGImageRef CGImageMaskCreate(size_t width, size_t height, size_t bitsPerComponent, size_t bitsPerPixel,
                             size_t bytesPerRow, CGDataProviderRef provider, const CGFloat decode[], bool) {
  const std::vector<std::uint8_t>* bytes = cg::bytesOf(provider);
  const bool validDepth = bitsPerComponent == 1 || bitsPerComponent == 2 || bitsPerComponent == 4 || bitsPerComponent == 8;
  // The row test counts bits: ten 1-bit samples need 2 bytes, since 8 < 10 fails. The size limit
  // matches cairo's image surfaces and keeps the casts to int in range.
  if (bytes == nullptr || !validDepth || bitsPerPixel != bitsPerComponent || width == 0 || height == 0 ||
      width > 32767 || height > 32767 || bytesPerRow * 8 < width * bitsPerPixel || bytes->size() < bytesPerRow * height)
    return nullptr;
  // Without a decode array samples map to 0 through 1; a decode of {1, 0} inverts the mask.
  const double low = decode == nullptr ? 0 : decode[0], high = decode == nullptr ? 1 : decode[1];
  const std::uint32_t top = (1u << bitsPerComponent) - 1;
  cairo_surface_t* surface = newSurface(static_cast<int>(width), static_cast<int>(height));
  for (size_t y = 0; y < height; ++y)
    for (size_t x = 0; x < width; ++x) {
      // Samples are packed from the high bits down. At 2 bits, x = 5 starts at bit 10, which is
      // byte 1 shifted right by 8 - 2 - 2 = 4.
      const size_t bit = x * bitsPerComponent;
      const std::uint32_t byte = (*bytes)[y * bytesPerRow + bit / 8];
      const std::uint32_t sample = byte >> (8 - bitsPerComponent - bit % 8) & top;
      const double value = std::clamp(low + (high - low) * sample / top, 0.0, 1.0);
      // Mask samples block paint: a decoded 0 gives alpha 255 and a decoded 1 gives alpha 0. The
      // colour bytes stay 0.
      row(surface, static_cast<int>(y))[x] = static_cast<std::uint32_t>(std::lround((1 - value) * 255)) << 24;
    }
  cairo_surface_mark_dirty(surface);
  auto* image = new Image(surface, bytesPerRow);
  image->bitsPerComponent = bitsPerComponent;
  image->bitsPerPixel = bitsPerPixel;
  image->space = {};
  image->bitmapInfo = kCGImageAlphaNone;
  image->isMask = true;
  // Keeps the packed input for the data provider, because the surface holds expanded alpha
  // instead. Bytes beyond the last row are dropped.
  image->samples.assign(bytes->begin(), bytes->begin() + static_cast<std::ptrdiff_t>(bytesPerRow * height));
  return made(image);
}

}  // extern "C"
