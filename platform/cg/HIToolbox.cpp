/*
 * Makes toolbox variants of an image by rewriting its pixels into a new surface. The entry point
 * checks its arguments and picks the two factors, and one loop serves both looks.
 */
#include "platform/cg/HIToolbox.h"

#include <cairo.h>

#include <cmath>

namespace {

constexpr int32_t parameterError = -50;

// A copy of the image with every channel of each premultiplied pixel scaled: alpha and colour
// together fade it, colour alone darkens it.
CGImageRef scaled(CGImageRef image, double colour, double alpha) {
  // Flushing comes before the direct read of the pixels, so that cairo's pending drawing is in
  // them.
  cairo_surface_t* source = cg::surfaceOf(image);
  cairo_surface_flush(source);
  const int width = cairo_image_surface_get_width(source), height = cairo_image_surface_get_height(source);
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  for (int y = 0; y < height; ++y) {
    const auto* in = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(source) + y * cairo_image_surface_get_stride(source));
    auto* out = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(target) + y * cairo_image_surface_get_stride(target));
    for (int x = 0; x < width; ++x) {
      uint32_t pixel = 0;
      // With factors of at most 1 no channel outgrows its byte, and colour stays within alpha.
      // Disabled (1, 0.5) takes alpha 255 to 128 and colour 200 to 100; selected (0.5, 1) keeps
      // alpha 255 and halves the colour.
      for (int shift : {0, 8, 16})
        pixel |= static_cast<uint32_t>(std::lround((in[x] >> shift & 0xFF) * colour * alpha)) << shift;
      out[x] = pixel | static_cast<uint32_t>(std::lround((in[x] >> 24) * alpha)) << 24;
    }
  }
  // Cairo must be told of pixels written behind its back.
  cairo_surface_mark_dirty(target);
  return cg::imageAdopting(target);
}

}  // namespace

extern "C" {

// On an error `outImage` is left as it was.
int32_t HICreateTransformedCGImage(CGImageRef image, HITransformType transform, CGImageRef* outImage) {
  if (outImage == nullptr || cg::surfaceOf(image) == nullptr) return parameterError;
  switch (transform) {
    case kHITransformNone: *outImage = CGImageCreateCopy(image); return 0;
    case kHITransformDisabled: *outImage = scaled(image, 1, 0.5); return 0;
    case kHITransformSelected: *outImage = scaled(image, 0.5, 1); return 0;
    default: return parameterError;
  }
}

}  // extern "C"
