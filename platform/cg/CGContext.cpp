/*
 * Carries out Core Graphics calls for state, transformation, colour and line style on a cairo
 * context. `contextOn` gives a borrowed target a Context with its own cairo_t and a bottom-left
 * origin, and shares it while it lives. Setters reach that Context through `with`: matrix, clip
 * and line style sit in the cairo_t, while paints, shadow, alpha and blend mode sit in the top
 * entry of `states`. Saving and restoring must move both stacks together. Several setters filter
 * their input first, because a cairo_t that has met an error ignores all later drawing.
 */
#include "platform/cg/CGContext.h"

#include "platform/cf/TypeIds.h"
#include "platform/cg/ContextState.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace cg {

SurfaceHolder holding(cairo_surface_t* surface) { return SurfaceHolder(surface, &cairo_surface_destroy); }

namespace {

// The live contexts made over a borrowed target, each with its target and base space.
std::vector<std::pair<Context*, CGContextRef>>& sharedContexts() {
  // The entries are plain pointers and hold no reference, otherwise a shared context could never
  // be freed. The destructor of Context takes its entry out.
  static std::vector<std::pair<Context*, CGContextRef>> live;
  return live;
}

// Exact comparison is enough, because the same target matrix and height give the same numbers each
// time.
bool sameTransform(CGAffineTransform a, CGAffineTransform b) {
  return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

// Clips `cr` (in the target's user space) as `target` is clipped.
void copyClip(cairo_t* target, cairo_t* cr) {
  cairo_rectangle_list_t* rectangles = cairo_copy_clip_rectangle_list(target);
  // An empty list is a success too: it leaves an empty path, and clipping to that shuts out all
  // drawing.
  if (rectangles->status == CAIRO_STATUS_SUCCESS) {
    for (int i = 0; i < rectangles->num_rectangles; ++i) {
      const cairo_rectangle_t& r = rectangles->rectangles[i];
      cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    }
  } else {
    // A clip that is no set of whole rectangles, such as a circle or a rotated box, cannot be
    // listed. Its bounding box is used instead, which may let through more than the target's clip
    // does.
    double x1, y1, x2, y2;
    cairo_clip_extents(target, &x1, &y1, &x2, &y2);
    cairo_rectangle(cr, x1, y1, x2 - x1, y2 - y1);
  }
  cairo_rectangle_list_destroy(rectangles);
  cairo_clip(cr);
}

}  // namespace

// A cairo context of its own on the target's surface: drawing lands there at once, in the order
// drawn, and the target's own state (its matrix above all) is never touched.
Context::Context(cairo_t* target, CGAffineTransform baseSpace)
    : cr(cairo_create(cairo_get_group_target(target))), target(cairo_reference(target)) {
  // The target's matrix goes in first because `copyClip` gets its rectangles in the target's user
  // space. The base space replaces it afterwards; the clip stays where it was on the surface.
  cairo_matrix_t matrix;
  cairo_get_matrix(target, &matrix);
  cairo_set_matrix(cr, &matrix);
  copyClip(target, cr);
  matrix = matrixOf(baseSpace);
  cairo_set_matrix(cr, &matrix);
  base = userToDevice(cr);
  cairo_new_path(cr);
}

Context::~Context() {
  // Without this, `contextOn` could hand out a context that no longer exists. A context that was
  // never shared has no entry, and nothing is erased.
  std::erase_if(sharedContexts(), [this](const auto& entry) { return entry.first == this; });
  cairo_destroy(cr);
  cairo_destroy(target);
}

Context* contextOf(CGContextRef c) { return stateOf<Context, cf::contextClassName>(c); }

CGContextRef makeContext(Context* context) { return make<CGContextRef, cf::contextClassName>(context); }

// cairo's xx, yx, xy, yy, x0, y0 correspond to a, b, c, d, tx, ty in that order; `matrixOf` is the
// inverse conversion.
CGAffineTransform userToDevice(cairo_t* cr) {
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  return {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
}

cairo_matrix_t matrixOf(CGAffineTransform t) { return {t.a, t.b, t.c, t.d, t.tx, t.ty}; }

cairo_rectangle_int_t deviceClipBox(cairo_t* cr) {
  double x1, y1, x2, y2;
  cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
  const CGRect device = CGRectApplyAffineTransform({{x1, y1}, {x2 - x1, y2 - y1}}, userToDevice(cr));
  const int left = static_cast<int>(std::floor(device.origin.x));
  const int top = static_cast<int>(std::floor(device.origin.y));
  const int right = static_cast<int>(std::ceil(device.origin.x + device.size.width));
  const int bottom = static_cast<int>(std::ceil(device.origin.y + device.size.height));
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// Maps image pixels, with row 0 at the top, onto `rect` in a space whose y runs up. For a 200 by
// 100 image in the rectangle at (10, 20) sized 100 by 50, the origin moves to (10, 70) and the
// scale is (0.5, -0.5), so pixel corner (200, 100) lands on (110, 20). Width and height are
// divisors and must not be 0.
void placeImage(cairo_t* cr, CGRect rect, int width, int height) {
  cairo_translate(cr, rect.origin.x, rect.origin.y + rect.size.height);
  cairo_scale(cr, rect.size.width / width, -rect.size.height / height);
}

cairo_filter_t filterOf(CGInterpolationQuality quality) {
  switch (quality) {
    case kCGInterpolationNone: return CAIRO_FILTER_NEAREST;
    case kCGInterpolationLow: return CAIRO_FILTER_FAST;
    case kCGInterpolationHigh: return CAIRO_FILTER_BEST;
    // Default and medium quality both come here.
    default: return CAIRO_FILTER_GOOD;
  }
}

CGContextRef contextOn(cairo_t* target, double height) {
  if (target == nullptr) return nullptr;
  // The flip applies first, then the target's matrix: with a height of 600, y 0 becomes 600 in the
  // target's space and y 600 becomes 0.
  const CGAffineTransform baseSpace = CGAffineTransformConcat({1, 0, 0, -1, 0, height}, userToDevice(target));
  // A match by pointer is sound because each listed context holds a reference to its target, so
  // that address cannot belong to a newer cairo_t. The context found keeps the state it has, and
  // the caller gets a further reference.
  for (const auto& [context, reference] : sharedContexts())
    if (context->target == target && sameTransform(context->base, baseSpace)) return CGContextRetain(reference);
  auto* context = new Context(target, baseSpace);
  CGContextRef made = makeContext(context);
  sharedContexts().emplace_back(context, made);
  return made;
}

}  // namespace cg

namespace {

using cg::answer;
using cg::with;

// Applies a change of the transformation unless it would make user space collapse (cairo would
// refuse every later call): such a change is ignored.
void transform(CGContextRef c, CGAffineTransform t) {
  // Written as a negated test so that a NaN determinant is refused along with zero and infinity.
  // Scaling by (0, 1), for example, has determinant 0 and changes nothing.
  if (!(std::isfinite(t.a * t.d - t.b * t.c) && t.a * t.d - t.b * t.c != 0)) return;
  with(c, [&](cg::Context& context) {
    cairo_matrix_t m = cg::matrixOf(t);
    // The new transformation acts on coordinates before the present matrix does, so successive
    // calls nest: translate and then scale scales about the translated origin.
    cairo_transform(context.cr, &m);
  });
}

cg::RGBA rgba(CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha) { return {red, green, blue, alpha}; }

void setPaint(cg::Paint& paint, cg::RGBA color) {
  // Starting from a fresh Paint leaves nothing of the previous one behind but the new colour.
  paint = cg::Paint{};
  paint.color = color;
}

}  // namespace

extern "C" {

CFTypeID CGContextGetTypeID(void) { return cf::kContextTypeId; }

CGContextRef CGContextRetain(CGContextRef context) { return cg::retainedFor(context); }

void CGContextRelease(CGContextRef context) {
  if (context != nullptr) CFRelease(context);
}

void CGContextSaveGState(CGContextRef c) {
  with(c, [](cg::Context& context) {
    cairo_save(context.cr);
    cg::GState copy = context.state();
    // The mark stays on the entry that opened the layer. The copy is an ordinary save, so a
    // matching restore can pop it.
    copy.opensLayer = false;
    context.states.push_back(copy);
  });
}

void CGContextRestoreGState(CGContextRef c) {
  with(c, [](cg::Context& context) {
    // Surplus restores are ignored: the bottom entry stays, and a restore cannot go past the start
    // of an open transparency layer. cairo_restore without a matching save would put the cairo_t
    // into an error state.
    if (context.states.size() < 2 || context.state().opensLayer) return;
    context.states.pop_back();
    cairo_restore(context.cr);
  });
}

void CGContextFlush(CGContextRef c) {
  with(c, [](cg::Context& context) { cairo_surface_flush(cairo_get_target(context.cr)); });
}

void CGContextConcatCTM(CGContextRef c, CGAffineTransform t) { transform(c, t); }

void CGContextRotateCTM(CGContextRef c, CGFloat angle) {
  // The angle is in radians: a quarter turn gives {0, 1, -1, 0}, which takes (1, 0) to (0, 1).
  transform(c, {std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle), 0, 0});
}

void CGContextScaleCTM(CGContextRef c, CGFloat sx, CGFloat sy) { transform(c, {sx, 0, 0, sy, 0, 0}); }

void CGContextTranslateCTM(CGContextRef c, CGFloat tx, CGFloat ty) { transform(c, {1, 0, 0, 1, tx, ty}); }

CGAffineTransform CGContextGetCTM(CGContextRef c) {
  return answer(c, CGAffineTransformIdentity, [](cg::Context& context) { return cg::userToDevice(context.cr); });
}

CGRect CGContextConvertRectToDeviceSpace(CGContextRef c, CGRect rect) {
  return answer(c, rect, [&](cg::Context& context) {
    return CGRectApplyAffineTransform(rect, cg::userToDevice(context.cr));
  });
}

CGRect CGContextConvertRectToUserSpace(CGContextRef c, CGRect rect) {
  return answer(c, rect, [&](cg::Context& context) {
    // The result is a bounding box, so under a rotation, converting to device space and back can
    // return a larger rectangle than the one given.
    return CGRectApplyAffineTransform(rect, CGAffineTransformInvert(cg::userToDevice(context.cr)));
  });
}

void CGContextSetRGBFillColor(CGContextRef c, CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha) {
  with(c, [&](cg::Context& context) { setPaint(context.state().fill, rgba(red, green, blue, alpha)); });
}

void CGContextSetRGBStrokeColor(CGContextRef c, CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha) {
  with(c, [&](cg::Context& context) { setPaint(context.state().stroke, rgba(red, green, blue, alpha)); });
}

void CGContextSetFillColorWithColor(CGContextRef c, CGColorRef color) {
  // A NULL colour has no components and leaves the paint as it is; without this check `rgbaOf`
  // would turn it into transparent black.
  if (CGColorGetNumberOfComponents(color) == 0) return;
  with(c, [&](cg::Context& context) { setPaint(context.state().fill, cg::rgbaOf(color)); });
}

void CGContextSetStrokeColorWithColor(CGContextRef c, CGColorRef color) {
  if (CGColorGetNumberOfComponents(color) == 0) return;
  with(c, [&](cg::Context& context) { setPaint(context.state().stroke, cg::rgbaOf(color)); });
}

void CGContextSetPatternPhase(CGContextRef c, CGSize phase) {
  with(c, [&](cg::Context& context) { context.state().patternPhase = phase; });
}

void CGContextSetAlpha(CGContextRef c, CGFloat alpha) {
  with(c, [&](cg::Context& context) { context.state().alpha = std::clamp(alpha, 0.0, 1.0); });
}

void CGContextSetBlendMode(CGContextRef c, CGBlendMode mode) {
  if (mode < kCGBlendModeNormal || mode > kCGBlendModePlusLighter) return;
  with(c, [&](cg::Context& context) { context.state().blendMode = mode; });
}

void CGContextSetRenderingIntent(CGContextRef c, CGColorRenderingIntent intent) {
  with(c, [&](cg::Context& context) { context.state().renderingIntent = intent; });
}

void CGContextSetLineWidth(CGContextRef c, CGFloat width) {
  // cairo keeps the line style itself, so cairo_save and cairo_restore carry it and GState has no
  // part in it.
  with(c, [&](cg::Context& context) { cairo_set_line_width(context.cr, std::max(0.0, width)); });
}

void CGContextSetLineCap(CGContextRef c, CGLineCap cap) {
  if (cap < kCGLineCapButt || cap > kCGLineCapSquare) return;
  // The cast works because both enumerations run butt, round, square from 0; the joins likewise
  // run miter, round, bevel.
  with(c, [&](cg::Context& context) { cairo_set_line_cap(context.cr, static_cast<cairo_line_cap_t>(cap)); });
}

void CGContextSetLineJoin(CGContextRef c, CGLineJoin join) {
  if (join < kCGLineJoinMiter || join > kCGLineJoinBevel) return;
  with(c, [&](cg::Context& context) { cairo_set_line_join(context.cr, static_cast<cairo_line_join_t>(join)); });
}

void CGContextSetMiterLimit(CGContextRef c, CGFloat limit) {
  with(c, [&](cg::Context& context) { cairo_set_miter_limit(context.cr, limit); });
}

void CGContextSetLineDash(CGContextRef c, CGFloat phase, const CGFloat lengths[], size_t count) {
  if (lengths == nullptr) count = 0;
  bool anyLength = false;
  for (size_t i = 0; i < count; ++i) {
    // A negative or NaN length leaves the earlier dash in force.
    if (!(lengths[i] >= 0)) return;
    anyLength = anyLength || lengths[i] > 0;
  }
  with(c, [&](cg::Context& context) {
    // cairo treats a dash whose lengths are all 0 as an error, so {0, 0} becomes a solid line, as
    // an empty array does.
    cairo_set_dash(context.cr, anyLength ? lengths : nullptr, anyLength ? static_cast<int>(count) : 0, phase);
  });
}

void CGContextSetFlatness(CGContextRef c, CGFloat flatness) {
  // 0.1 is cairo's default tolerance, restored by a flatness of 0 or less.
  with(c, [&](cg::Context& context) { cairo_set_tolerance(context.cr, flatness > 0 ? flatness : 0.1); });
}

void CGContextSetShadow(CGContextRef c, CGSize offset, CGFloat blur) {
  with(c, [&](cg::Context& context) { context.state().shadow = {true, offset, std::max(0.0, blur)}; });
}

void CGContextSetShadowWithColor(CGContextRef c, CGSize offset, CGFloat blur, CGColorRef color) {
  with(c, [&](cg::Context& context) {
    // `rgbaOf` accepts NULL, so turning the shadow off needs no separate branch.
    context.state().shadow = {color != nullptr, offset, std::max(0.0, blur), cg::rgbaOf(color)};
  });
}

void CGContextSetShouldAntialias(CGContextRef c, bool shouldAntialias) {
  with(c, [&](cg::Context& context) { context.state().shouldAntialias = shouldAntialias; });
}

void CGContextSetAllowsAntialiasing(CGContextRef c, bool allowsAntialiasing) {
  // Kept on the context rather than in the graphics state, so unlike `shouldAntialias` it is not
  // undone by CGContextRestoreGState.
  with(c, [&](cg::Context& context) { context.allowsAntialiasing = allowsAntialiasing; });
}

void CGContextSetShouldSmoothFonts(CGContextRef c, bool shouldSmoothFonts) {
  with(c, [&](cg::Context& context) { context.state().shouldSmoothFonts = shouldSmoothFonts; });
}

void CGContextSetInterpolationQuality(CGContextRef c, CGInterpolationQuality quality) {
  // The constants are not in order of quality: medium is 4, above high at 3, and is therefore the
  // upper bound.
  if (quality < kCGInterpolationDefault || quality > kCGInterpolationMedium) return;
  with(c, [&](cg::Context& context) { context.state().interpolation = quality; });
}

CGInterpolationQuality CGContextGetInterpolationQuality(CGContextRef c) {
  return answer(c, CGInterpolationQuality{kCGInterpolationDefault}, [](cg::Context& context) { return context.state().interpolation; });
}

}  // extern "C"
