// Images and shadings drawn into a context.
#include "platform/cg/CGShading.h"
#include "platform/cg/ContextState.h"

#include <cmath>

namespace {

constexpr double far = 1e5;

// Clips to the band of an axial shading that is not extended past its start or its end.
void clipAxialBand(cairo_t* cr, const cg::ShadingSource& source) {
  const double dx = source.end.x - source.start.x, dy = source.end.y - source.start.y;
  const double length = std::hypot(dx, dy);
  if (length == 0) return;
  cairo_save(cr);
  cairo_translate(cr, source.start.x, source.start.y);
  cairo_rotate(cr, std::atan2(dy, dx));
  const double from = source.extendStart ? -far : 0, to = source.extendEnd ? far : length;
  cairo_new_path(cr);
  cairo_rectangle(cr, from, -far, to - from, 2 * far);
  cairo_restore(cr);
  cairo_clip(cr);
}

}  // namespace

extern "C" {

void CGContextDrawImage(CGContextRef c, CGRect rect, CGImageRef image) {
  cg::Context* context = cg::contextOf(c);
  cairo_surface_t* pixels = cg::surfaceOf(image);
  if (context == nullptr || pixels == nullptr || rect.size.width == 0 || rect.size.height == 0) return;
  cairo_t* cr = context->cr;
  const int width = cairo_image_surface_get_width(pixels), height = cairo_image_surface_get_height(pixels);
  cg::paint(*context, [&] {
    cairo_save(cr);
    cairo_new_path(cr);
    cg::placeImage(cr, rect, width, height);
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_clip(cr);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(pixels);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(pattern, cg::filterOf(context->state().interpolation));
    if (CGImageIsMask(image)) {
      cg::setSource(*context, context->state().fill);
      cairo_mask(cr, pattern);
    } else {
      cairo_set_source(cr, pattern);
      cairo_paint(cr);
    }
    cairo_pattern_destroy(pattern);
    cairo_restore(cr);
  });
}

void CGContextDrawShading(CGContextRef c, CGShadingRef shading) {
  cg::Context* context = cg::contextOf(c);
  const cg::ShadingSource source = cg::shadingSource(shading);
  if (context == nullptr || source.pattern == nullptr) {
    if (source.pattern != nullptr) cairo_pattern_destroy(source.pattern);
    return;
  }
  cairo_t* cr = context->cr;
  // Cairo extends both ends or neither: an axial shading extended at one end only is padded and
  // clipped; a radial one is padded when either end extends.
  const bool pad = source.extendStart || source.extendEnd;
  cairo_pattern_set_extend(source.pattern, pad ? CAIRO_EXTEND_PAD : CAIRO_EXTEND_NONE);
  cg::paint(*context, [&] {
    cairo_save(cr);
    if (source.axial) clipAxialBand(cr, source);
    cairo_set_source(cr, source.pattern);
    cairo_paint(cr);
    cairo_restore(cr);
  });
  cairo_pattern_destroy(source.pattern);
}

}  // extern "C"
