// The state of a Core Graphics context (not part of the C API). Cairo keeps the transformation, the
// clip, the path and the line style; the rest of the graphics state lives here, one entry per saved
// level.
#pragma once

#include "platform/cg/CGContext.h"
#include "platform/cg/Objects.h"

#include <cairo.h>

#include <functional>
#include <memory>
#include <vector>

namespace cg {

struct Paint {
  RGBA color{0, 0, 0, 1};
  Retained<CGPatternRef> pattern;
  std::vector<CGFloat> components;
};

struct Shadow {
  bool on = false;
  CGSize offset{0, 0};
  double blur = 0;
  RGBA color{0, 0, 0, 1.0 / 3};
};

using SurfaceHolder = std::shared_ptr<cairo_surface_t>;
SurfaceHolder holding(cairo_surface_t* surface);

// An alpha mask in device pixels, its top-left corner at (x, y).
struct DeviceMask {
  SurfaceHolder alpha;
  int x = 0, y = 0;
};

struct GState {
  Paint fill, stroke;
  double alpha = 1;
  CGBlendMode blendMode = kCGBlendModeNormal;
  Shadow shadow;
  DeviceMask clipMask;
  Retained<CGFontRef> font;
  double fontSize = 0;
  bool shouldAntialias = true;
  bool shouldSmoothFonts = true;
  CGInterpolationQuality interpolation = kCGInterpolationDefault;
  CGSize patternPhase{0, 0};
  CGColorRenderingIntent renderingIntent = kCGRenderingIntentDefault;
  bool opensLayer = false;  // this level was pushed by a transparency layer
};

// How a bitmap context's pixels differ from the cairo surface it draws on.
struct Bitmap {
  virtual ~Bitmap() = default;
  // Brings the surface up to date with the caller's pixels, and back.
  virtual void toSurface() = 0;
  virtual void fromSurface() = 0;
};

struct Context {
  Context(cairo_t* target, CGAffineTransform base);
  ~Context();
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  cairo_t* cr;      // the context's own, on the target's surface
  cairo_t* target;  // referenced: what the context was made over
  CGAffineTransform base;  // user space of the fresh context to device space
  std::vector<GState> states{1};
  bool allowsAntialiasing = true;
  CGAffineTransform textMatrix = CGAffineTransformIdentity;
  std::unique_ptr<Bitmap> bitmap;

  GState& state() { return states.back(); }
};

// The context of a reference; nullptr for NULL or another type.
Context* contextOf(CGContextRef c);
// Runs `body` with the context's state; nothing for NULL or a reference of another type.
template <class F>
void with(CGContextRef c, F&& body) {
  if (Context* context = contextOf(c)) body(*context);
}

// `body`'s answer for the context's state; `fallback` for NULL or a reference of another type.
template <class R, class F>
R answer(CGContextRef c, R fallback, F&& body) {
  Context* context = contextOf(c);
  return context == nullptr ? fallback : body(*context);
}

// A new reference (+1) owning `context`.
CGContextRef makeContext(Context* context);

// Runs a painting step: through a group when the shadow, global alpha or clip mask needs one,
// with the blend mode and antialiasing of the state; a bitmap is synchronised around it.
void paint(Context& context, const std::function<void()>& draw);
// Sets the paint as cairo's source.
void setSource(Context& context, const Paint& paint);
// The pattern's source for the context's current space; nullptr when it cannot be made.
cairo_pattern_t* patternSource(Context& context, CGPatternRef pattern, const std::vector<CGFloat>& components);
// The current user space as a transform.
CGAffineTransform userToDevice(cairo_t* cr);
cairo_matrix_t matrixOf(CGAffineTransform t);
// The integer device-pixel box of the clip, empty when nothing can be drawn.
cairo_rectangle_int_t deviceClipBox(cairo_t* cr);
// Sets cairo's transformation to map the unit square upright onto `rect` of an image of
// width x height pixels (row 0 at the top).
void placeImage(cairo_t* cr, CGRect rect, int width, int height);
cairo_filter_t filterOf(CGInterpolationQuality quality);

}  // namespace cg
