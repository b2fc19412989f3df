// How painting reaches a context: blend modes, global alpha, shadows, masks and transparency layers,
// none of which cairo applies to a drawing step by itself.
#include "platform/cg/ContextState.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// The mode is used directly as an index, so the table must keep the order of the CGBlendMode
// values, from normal at 0 to plus-lighter at 27. There is no range check: a mode outside 0 to 27
// reads past the table.
cairo_operator_t operatorOf(CGBlendMode mode) {
  static constexpr cairo_operator_t operators[] = {
      CAIRO_OPERATOR_OVER,        CAIRO_OPERATOR_MULTIPLY,       CAIRO_OPERATOR_SCREEN,     CAIRO_OPERATOR_OVERLAY,
      CAIRO_OPERATOR_DARKEN,      CAIRO_OPERATOR_LIGHTEN,        CAIRO_OPERATOR_COLOR_DODGE, CAIRO_OPERATOR_COLOR_BURN,
      CAIRO_OPERATOR_SOFT_LIGHT,  CAIRO_OPERATOR_HARD_LIGHT,     CAIRO_OPERATOR_DIFFERENCE, CAIRO_OPERATOR_EXCLUSION,
      CAIRO_OPERATOR_HSL_HUE,     CAIRO_OPERATOR_HSL_SATURATION, CAIRO_OPERATOR_HSL_COLOR,  CAIRO_OPERATOR_HSL_LUMINOSITY,
      CAIRO_OPERATOR_CLEAR,       CAIRO_OPERATOR_SOURCE,         CAIRO_OPERATOR_IN,         CAIRO_OPERATOR_OUT,
      CAIRO_OPERATOR_ATOP,        CAIRO_OPERATOR_DEST_OVER,      CAIRO_OPERATOR_DEST_IN,    CAIRO_OPERATOR_DEST_OUT,
      CAIRO_OPERATOR_DEST_ATOP,   CAIRO_OPERATOR_XOR,
      // Plus-darker has no cairo operator: multiply comes closest. Plus-lighter is cairo's add.
      CAIRO_OPERATOR_MULTIPLY,    CAIRO_OPERATOR_ADD};
  return operators[mode];
}

// Antialiasing needs both the context-wide permission and the current state's wish; either one
// being off turns it off.
void applyAntialias(cg::Context& context) {
  const bool on = context.allowsAntialiasing && context.state().shouldAntialias;
  cairo_set_antialias(context.cr, on ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
}

// The pattern drawn in device pixels over `box`, as a new ARGB32 surface.
cairo_surface_t* rasterise(cairo_t* cr, cairo_pattern_t* pattern, const cairo_rectangle_int_t& box) {
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box.width, box.height);
  cairo_t* target = cairo_create(image);
  cairo_matrix_t kept, toUser, toPattern;
  // The pattern's matrix is borrowed for this one paint and put back below, because the caller
  // goes on to use the same pattern as a source on its own context.
  cairo_pattern_get_matrix(pattern, &kept);
  cairo_get_matrix(cr, &toUser);
  cairo_matrix_invert(&toUser);
  // A pattern matrix leads from user space to pattern space. The target works in device pixels, so
  // the inverse of the context's matrix (device to user) has to be applied first, then the
  // pattern's own.
  cairo_matrix_multiply(&toPattern, &toUser, &kept);
  cairo_pattern_set_matrix(pattern, &toPattern);
  // Device pixel (box.x, box.y) lands on pixel (0, 0) of the new surface.
  cairo_translate(target, -box.x, -box.y);
  cairo_set_source(target, pattern);
  cairo_paint(target);
  cairo_pattern_set_matrix(pattern, &kept);
  cairo_destroy(target);
  // The caller owns the surface and must destroy it.
  return image;
}

// Three passes of a box blur of the alpha channel approximate a Gaussian of deviation blur / 2.
void blurAlpha(std::vector<double>& alpha, int width, int height, double blur) {
  // A blur below 1 rounds to radius 0 and leaves the alpha as it is. A blur of 4 gives radius 2, a
  // window of 5 samples.
  const int radius = static_cast<int>(std::lround(blur / 2));
  if (radius <= 0) return;
  std::vector<double> line;
  // Blurs `count` lines of `length` samples with a sliding window, so the cost does not grow with
  // the radius. `at` hides whether a line is a row or a column.
  auto pass = [&](int count, int length, auto at) {
    for (int i = 0; i < count; ++i) {
      line.assign(length, 0);
      double sum = 0;
      // The window around sample 0 reaches from -radius to radius; samples off the line count as
      // 0, so the sum starts with 0 to radius.
      for (int k = 0; k <= radius && k < length; ++k) sum += at(i, k);
      for (int j = 0; j < length; ++j) {
        line[j] = sum / (2 * radius + 1);
        if (const int out = j - radius; out >= 0) sum -= at(i, out);
        if (const int in = j + radius + 1; in < length) sum += at(i, in);
      }
      // Results are copied back after the whole line is done, since the window still subtracts the
      // unblurred samples behind it.
      for (int j = 0; j < length; ++j) at(i, j) = line[j];
    }
  };
  for (int round = 0; round < 3; ++round) {
    // Rows first, then columns: a box blur separates into the two directions.
    pass(height, width, [&](int y, int x) -> double& { return alpha[static_cast<size_t>(y) * width + x]; });
    pass(width, height, [&](int x, int y) -> double& { return alpha[static_cast<size_t>(y) * width + x]; });
  }
}

// The shadow of the group's content: its alpha, blurred, in the shadow's colour, offset in device space.
void drawShadow(cg::Context& context, cairo_pattern_t* group) {
  cairo_t* cr = context.cr;
  const cg::Shadow& shadow = context.state().shadow;
  const cairo_rectangle_int_t box = cg::deviceClipBox(cr);
  // With an empty clip nothing could show, and there would be no pixels to rasterise.
  if (box.width == 0 || box.height == 0) return;
  cairo_surface_t* content = rasterise(cr, group, box);
  // Cairo must finish pending drawing before the pixels are read directly.
  cairo_surface_flush(content);
  // Three passes spread alpha by three radii, which is about 1.5 times the blur: blur 4 has radius
  // 2, spreads 6 pixels and gets a pad of 6. Without the margin the soft edge would be cut at the
  // box.
  const int pad = static_cast<int>(std::ceil(shadow.blur * 1.5));
  const int width = box.width + 2 * pad, height = box.height + 2 * pad;
  std::vector<double> alpha(static_cast<size_t>(width) * height, 0);
  const unsigned char* pixels = cairo_image_surface_get_data(content);
  const int stride = cairo_image_surface_get_stride(content);
  // ARGB32 pixels are native-endian 32-bit words with alpha in the top byte, hence the shift by 24
  // whatever the byte order. The content sits `pad` pixels in from every side of the buffer.
  for (int y = 0; y < box.height; ++y)
    for (int x = 0; x < box.width; ++x)
      alpha[static_cast<size_t>(y + pad) * width + x + pad] =
          (reinterpret_cast<const std::uint32_t*>(pixels + y * stride)[x] >> 24) / 255.0;
  cairo_surface_destroy(content);
  blurAlpha(alpha, width, height, shadow.blur);
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
  unsigned char* maskPixels = cairo_image_surface_get_data(mask);
  const int maskStride = cairo_image_surface_get_stride(mask);
  // The clamp keeps rounding errors of the running sums from wrapping around in the byte.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      maskPixels[y * maskStride + x] =
          static_cast<unsigned char>(std::lround(std::clamp(alpha[static_cast<size_t>(y) * width + x], 0.0, 1.0) * 255));
  // Tells cairo that the pixels were changed behind its back, so it does not use stale contents.
  cairo_surface_mark_dirty(mask);
  const CGAffineTransform& base = context.base;
  // The offset is a vector, so the translation of the base matrix is left out. The current matrix
  // plays no part: scaling or rotating user space does not move the shadow.
  const double dx = base.a * shadow.offset.width + base.c * shadow.offset.height;
  const double dy = base.b * shadow.offset.width + base.d * shadow.offset.height;
  cairo_save(cr);
  // Mask position and offset are in device pixels. The operator set by composite stays in force,
  // so the shadow blends with the state's mode.
  cairo_identity_matrix(cr);
  cairo_set_source_rgba(cr, shadow.color.red, shadow.color.green, shadow.color.blue, shadow.color.alpha);
  cairo_mask_surface(cr, mask, box.x - pad + dx, box.y - pad + dy);
  cairo_restore(cr);
  cairo_surface_destroy(mask);
}

// The clip mask with the global alpha applied, as a new surface.
cairo_surface_t* fadedMask(const cg::DeviceMask& mask, double alpha) {
  cairo_surface_t* alphaSurface = mask.alpha.get();
  cairo_surface_t* faded = cairo_image_surface_create(CAIRO_FORMAT_A8, cairo_image_surface_get_width(alphaSurface),
                                                      cairo_image_surface_get_height(alphaSurface));
  cairo_t* target = cairo_create(faded);
  cairo_set_source_surface(target, alphaSurface, 0, 0);
  // Painting over a fresh transparent surface stores mask times alpha: a mask value of 0.5 at
  // alpha 0.5 becomes 0.25. The caller destroys the result.
  cairo_paint_with_alpha(target, alpha);
  cairo_destroy(target);
  return faded;
}

// Composites the group with the state's blend mode, shadow, alpha and clip mask.
void composite(cg::Context& context, cairo_pattern_t* group) {
  cairo_t* cr = context.cr;
  const cg::GState& state = context.state();
  cairo_save(cr);
  cairo_set_operator(cr, operatorOf(state.blendMode));
  // The shadow goes first so that the content lies on top of it.
  if (state.shadow.on) drawShadow(context, group);
  // The source is set before the matrix is reset: cairo ties a pattern to the user space in force
  // at this call, and the group would be misplaced if the order were swapped.
  cairo_set_source(cr, group);
  if (state.clipMask.alpha) {
    cairo_identity_matrix(cr);
    // cairo_mask_surface takes no alpha, so a global alpha has to be worked into the mask.
    // Otherwise an extra reference is taken, so that the one destroy below suits both cases.
    cairo_surface_t* mask = state.alpha < 1 ? fadedMask(state.clipMask, state.alpha) : cairo_surface_reference(state.clipMask.alpha.get());
    cairo_mask_surface(cr, mask, state.clipMask.x, state.clipMask.y);
    cairo_surface_destroy(mask);
  } else {
    cairo_paint_with_alpha(cr, state.alpha);
  }
  cairo_restore(cr);
}

// These effects must act on the finished drawing as a whole. At alpha 0.5, a fill and stroke
// applied separately would show the fill through the stroke. A blend mode alone needs no group.
bool needsGroup(const cg::GState& state) { return state.shadow.on || state.alpha < 1 || state.clipMask.alpha; }

using cg::with;

// A device-space alpha mask of the clip's box with the image drawn into `rect` (grey samples as
// alpha, an image mask's inverse samples as alpha), multiplied by the mask already in force.
cg::DeviceMask deviceMaskOf(cg::Context& context, CGRect rect, CGImageRef image) {
  cairo_t* cr = context.cr;
  const cairo_rectangle_int_t box = cg::deviceClipBox(cr);
  // At least one pixel each way, so that an empty clip still yields a real surface.
  cg::DeviceMask made{cg::holding(cairo_image_surface_create(CAIRO_FORMAT_A8, std::max(1, box.width), std::max(1, box.height))),
                      box.x, box.y};
  cairo_surface_t* alpha = cg::alphaOf(image);
  if (alpha == nullptr) return made;
  cairo_t* target = cairo_create(made.alpha.get());
  // The matrices stack up so that image pixels go through the rectangle and user space to device
  // pixels, and then to pixels of the box.
  cairo_translate(target, -box.x, -box.y);
  cairo_matrix_t user;
  cairo_get_matrix(cr, &user);
  cairo_transform(target, &user);
  cg::placeImage(target, rect, cairo_image_surface_get_width(alpha), cairo_image_surface_get_height(alpha));
  cairo_set_source_surface(target, alpha, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(target), cg::filterOf(context.state().interpolation));
  cairo_rectangle(target, 0, 0, cairo_image_surface_get_width(alpha), cairo_image_surface_get_height(alpha));
  cairo_fill(target);
  // DEST_IN multiplies what is drawn by the earlier mask's alpha, so nested masks narrow each
  // other: 0.5 within 0.5 leaves 0.25. Beyond the earlier mask's surface the source is
  // transparent, and the result is 0.
  const cg::DeviceMask& before = context.state().clipMask;
  if (before.alpha) {
    cairo_identity_matrix(target);
    cairo_set_operator(target, CAIRO_OPERATOR_DEST_IN);
    cairo_set_source_surface(target, before.alpha.get(), before.x - box.x, before.y - box.y);
    cairo_paint(target);
  }
  cairo_destroy(target);
  cairo_surface_destroy(alpha);
  return made;
}

}  // namespace

namespace cg {

// Runs `draw` exactly once, before returning, either straight onto the context or into a group
// that composite then applies. Callers may therefore capture locals by reference and read results
// afterwards.
void paint(Context& context, const std::function<void()>& draw) {
  if (context.bitmap) context.bitmap->toSurface();
  cairo_t* cr = context.cr;
  applyAntialias(context);
  if (!needsGroup(context.state())) {
    cairo_set_operator(cr, operatorOf(context.state().blendMode));
    draw();
    // Back to OVER, because a later group inherits the operator and its inner steps must combine
    // normally.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  } else {
    cairo_push_group(cr);
    draw();
    cairo_pattern_t* group = cairo_pop_group(cr);
    composite(context, group);
    cairo_pattern_destroy(group);
  }
  // Pairs with toSurface above, so `draw` must not leave by an exception.
  if (context.bitmap) context.bitmap->fromSurface();
}

// A pattern that yields no source falls back to the plain colour.
void setSource(Context& context, const Paint& paint) {
  if (paint.pattern) {
    if (cairo_pattern_t* source = patternSource(context, paint.pattern.get(), paint.components)) {
      cairo_set_source(context.cr, source);
      cairo_pattern_destroy(source);
      return;
    }
  }
  cairo_set_source_rgba(context.cr, paint.color.red, paint.color.green, paint.color.blue, paint.color.alpha);
}

}  // namespace cg

extern "C" {

void CGContextClipToMask(CGContextRef c, CGRect rect, CGImageRef mask) {
  if (mask == nullptr) return;
  with(c, [&](cg::Context& context) {
    // The new mask is built first, as it reads both the clip box and the mask it is about to
    // replace.
    cg::DeviceMask made = deviceMaskOf(context, rect, mask);
    context.state().clipMask = made;
    CGContextClipToRect(c, rect);
  });
}

void CGContextBeginTransparencyLayer(CGContextRef c, CFTypeRef) {
  with(c, [](cg::Context& context) {
    // This save is matched by the restore in CGContextEndTransparencyLayer, which undoes matrix
    // and clip changes made within the layer.
    cairo_save(context.cr);
    cg::GState inner = context.state();
    // Alpha, shadow, blend mode and mask start neutral inside the layer. The outer state keeps
    // them, and they are applied once, to the finished layer.
    inner.alpha = 1;
    inner.shadow = {};
    inner.blendMode = kCGBlendModeNormal;
    inner.clipMask = {};
    inner.opensLayer = true;
    context.states.push_back(inner);
    cairo_push_group(context.cr);
  });
}

void CGContextEndTransparencyLayer(CGContextRef c) {
  with(c, [](cg::Context& context) {
    // An end without a layer on top of the state stack is ignored; popping a group that was never
    // pushed would put the cairo context into an error state.
    if (!context.state().opensLayer) return;
    cairo_pattern_t* layer = cairo_pop_group(context.cr);
    // The outer state must be current again before cg::paint, which reads its alpha, shadow, blend
    // mode and mask to composite the layer as one drawing.
    context.states.pop_back();
    cairo_restore(context.cr);
    cg::paint(context, [&] {
      cairo_set_source(context.cr, layer);
      cairo_paint(context.cr);
    });
    cairo_pattern_destroy(layer);
  });
}

}  // extern "C"
