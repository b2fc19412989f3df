/*
 * Renders an image at each panel size and repacks the cairo pixels as plain bytes, or encodes a
 * single rendering as PNG. A template without a given colour takes its own path, which draws it
 * smaller and surrounds it with an outline. Each surface lives only until its pixels are copied
 * out, and is destroyed by the function that asked for it.
 */
#include "platform/tray/IconPixmaps.h"

#include <algorithm>

namespace tray {

namespace {

// Undoes the premultiplication, with rounding: 120 at alpha 128 gives 239. Alpha 0 holds no colour
// and would divide by zero, so it gives 0.
std::uint8_t straight(unsigned value, unsigned alpha) {
  return alpha == 0 ? 0 : static_cast<std::uint8_t>(std::min(255u, (value * 255 + alpha / 2) / alpha));
}

// The surface must measure at least `size` pixels each way, as the loops do not check its
// dimensions.
Pixmap fromSurface(cairo_surface_t* surface, int size) {
  Pixmap made{size, {}};
  made.argb.reserve(static_cast<std::size_t>(size) * size * 4);
  cairo_surface_flush(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  for (int y = 0; y < size; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = 0; x < size; ++x) {
      const unsigned a = row[x] >> 24;
      made.argb.push_back(static_cast<std::uint8_t>(a));
      // Taking the channels by shift after the alpha gives A, R, G, B on machines of either byte
      // order.
      for (int shift : {16, 8, 0}) made.argb.push_back(straight((row[x] >> shift) & 0xff, a));
    }
  }
  return made;
}

// The template in the unannounced colours, drawn inside its outline's width so that the outline
// surrounds it whole.
cairo_surface_t* outlined(id image, int size) {
  // One pixel for sizes 16, 22 and 24, two for 32 and three for 48, so the picture inside is 14,
  // 20, 22, 28 or 42 pixels wide.
  const int width = std::max(1, size / 16);
  cairo_surface_t* inner = IconPicture::render(image, size - 2 * width, true, IconPixmaps::kUnannouncedForeground);
  if (inner == nullptr) return nullptr;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_surface(cr, inner, width, width);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_destroy(inner);
  IconPicture::outline(surface, IconPixmaps::kUnannouncedOutline, width);
  return surface;
}

// Cairo hands over the PNG in pieces; `closure` is the vector that collects them in order.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
  auto* into = static_cast<std::vector<std::uint8_t>*>(closure);
  into->insert(into->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

std::vector<Pixmap> IconPixmaps::of(id image, bool asTemplate, std::optional<Rgb> foreground) {
  std::vector<Pixmap> pixmaps;
  for (int size : kSizes) {
    // The default Rgb is passed only for an image that is no template, and render ignores the
    // colour then.
    cairo_surface_t* surface = asTemplate && !foreground
                                   ? outlined(image, size)
                                   : IconPicture::render(image, size, asTemplate, foreground.value_or(Rgb{}));
    // One size that fails drops those already made, so the result holds either every size or none.
    if (surface == nullptr) return {};
    pixmaps.push_back(fromSurface(surface, size));
    cairo_surface_destroy(surface);
  }
  return pixmaps;
}

std::vector<std::uint8_t> IconPixmaps::png(id image, int size) {
  std::vector<std::uint8_t> bytes;
  cairo_surface_t* surface = IconPicture::render(image, size, false, Rgb{});
  if (surface == nullptr) return bytes;
  cairo_surface_write_to_png_stream(surface, appendBytes, &bytes);
  cairo_surface_destroy(surface);
  return bytes;
}

}  // namespace tray
