/*
 * Holds tiling patterns drawn by a callback and turns them into cairo sources. Creation checks and
 * stores the geometry and callbacks, and the setters put the pattern and its components into the
 * context's fill or stroke paint. cg::patternSource then runs the callback once into a bitmap of
 * one step by one step and returns a repeating cairo pattern, placed through the context's base
 * space.
 */
#include "platform/cg/CGPattern.h"

#include "platform/cf/TypeIds.h"
#include "platform/cg/ContextState.h"

#include <cmath>

namespace {

constexpr double largestCell = 2048;

struct Pattern {
  void* info;
  CGRect bounds;
  CGAffineTransform matrix;
  CGFloat xStep, yStep;
  bool isColored;
  CGPatternCallbacks callbacks;

  // Runs when the pattern's state is destroyed, so `info` must stay valid until then.
  ~Pattern() {
    if (callbacks.releaseInfo != nullptr) callbacks.releaseInfo(info);
  }
};

}  // namespace

namespace cg {

// Returns a new cairo pattern that the caller must destroy, or nullptr when there is nothing to
// draw with.
cairo_pattern_t* patternSource(Context& context, CGPatternRef pattern, const std::vector<CGFloat>& components) {
  const Pattern* state = stateOf<Pattern, cf::patternClassName>(pattern);
  if (state == nullptr || state->callbacks.drawPattern == nullptr) return nullptr;
  const CGSize phase = context.state().patternPhase;
  // Pattern space to device space: the pattern's matrix, the phase, then the base space.
  const CGAffineTransform toDevice =
      CGAffineTransformConcat(CGAffineTransformConcat(state->matrix, {1, 0, 0, 1, phase.width, phase.height}), context.base);
  const double scale = std::sqrt(std::fabs(toDevice.a * toDevice.d - toDevice.b * toDevice.c));
  // The cell has as many pixels as a step covers on the device: a step of 10 at scale 2 gives 20.
  // A step that would need more than 2048 is drawn more coarsely, since toCell divides the clamped
  // size by the step.
  const int width = static_cast<int>(std::clamp(std::ceil(std::fabs(state->xStep) * scale), 1.0, largestCell));
  const int height = static_cast<int>(std::clamp(std::ceil(std::fabs(state->yStep) * scale), 1.0, largestCell));
  cairo_surface_t* cell = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cellTarget = cairo_create(cell);
  // Cell pixels of the pattern space: x to the right, y up, one step a cell.
  const CGAffineTransform toCell{width / state->xStep, 0, 0, -height / state->yStep, 0, static_cast<double>(height)};
  // With a step of 10 and a height of 20, y = 0 falls on the cell's lower edge at 20 and y = 10 on
  // its upper edge at 0.
  CGContextRef cellContext = makeContext(new Context(cellTarget, toCell));
  cairo_destroy(cellTarget);
  // A stencil pattern draws without setting colours, so both its colours must be set before the
  // callback runs.
  if (!state->isColored) {
    const RGBA color = rgbaOf(components.size() >= 4 ? kCGColorSpaceModelRGB : kCGColorSpaceModelMonochrome,
                              components.data(), components.size());
    CGContextSetRGBFillColor(cellContext, color.red, color.green, color.blue, color.alpha);
    CGContextSetRGBStrokeColor(cellContext, color.red, color.green, color.blue, color.alpha);
  }
  state->callbacks.drawPattern(state->info, cellContext);
  CGContextRelease(cellContext);
  // The callback's drawing must be finished in the cell before the cell serves as a source.
  cairo_surface_flush(cell);
  cairo_pattern_t* source = cairo_pattern_create_for_surface(cell);
  cairo_surface_destroy(cell);
  cairo_pattern_set_extend(source, CAIRO_EXTEND_REPEAT);
  cairo_pattern_set_filter(source, filterOf(context.state().interpolation));
  // User space to cell pixels.
  const CGAffineTransform userToCell = CGAffineTransformConcat(
      CGAffineTransformConcat(userToDevice(context.cr), CGAffineTransformInvert(toDevice)), toCell);
  // Cairo's pattern matrix goes from user space to the source. Passing through the device cancels
  // the current user transform, so the tiles stay fixed to the base space when that changes. The
  // inverse exists for the pattern's own matrix because CGPatternCreate refuses a zero
  // determinant.
  cairo_matrix_t matrix = matrixOf(userToCell);
  cairo_pattern_set_matrix(source, &matrix);
  if (state->isColored && !components.empty() && components.back() < 1) {
    // A coloured pattern takes its alpha from the last component.
    cairo_pattern_t* faded = nullptr;
    cairo_surface_t* image = nullptr;
    // The surface is only borrowed from `source`, so `source` must live until the copy is painted.
    cairo_pattern_get_surface(source, &image);
    cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* c = cairo_create(copy);
    cairo_set_source_surface(c, image, 0, 0);
    cairo_paint_with_alpha(c, std::clamp(components.back(), 0.0, 1.0));
    cairo_destroy(c);
    faded = cairo_pattern_create_for_surface(copy);
    cairo_surface_destroy(copy);
    // A new cairo pattern starts with default settings, so extend, filter and matrix are set
    // again.
    cairo_pattern_set_extend(faded, CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(faded, filterOf(context.state().interpolation));
    cairo_pattern_set_matrix(faded, &matrix);
    cairo_pattern_destroy(source);
    return faded;
  }
  return source;
}

}  // namespace cg

namespace {

void setPattern(CGContextRef c, CGPatternRef pattern, const CGFloat components[], bool fill) {
  cg::Context* context = cg::contextOf(c);
  if (context == nullptr || cg::stateOf<Pattern, cf::patternClassName>(pattern) == nullptr) return;
  const Pattern* state = cg::stateOf<Pattern, cf::patternClassName>(pattern);
  cg::Paint& paint = fill ? context->state().fill : context->state().stroke;
  // The whole paint is replaced, so nothing of an earlier colour or pattern remains. An invalid
  // pattern returned above and left the paint as it was.
  paint = cg::Paint{};
  paint.pattern = cg::Retained(pattern);
  // A stencil pattern's colour is RGB and alpha; a coloured pattern reads its alpha alone.
  const size_t count = components == nullptr ? 0 : state->isColored ? 1 : 4;
  // A coloured pattern's single value is the alpha that patternSource reads with back(). NULL
  // leaves the list empty, and a coloured pattern is then drawn without fading.
  paint.components.assign(components, components + count);
}

}  // namespace

extern "C" {

CFTypeID CGPatternGetTypeID(void) { return cf::kPatternTypeId; }

CGPatternRef CGPatternCreate(void* info, CGRect bounds, CGAffineTransform matrix, CGFloat xStep, CGFloat yStep,
                             CGPatternTiling, bool isColored, const CGPatternCallbacks* callbacks) {
  // patternSource divides by the steps and inverts the matrix, so zero or non-finite steps and a
  // matrix with determinant 0 are refused here.
  if (callbacks == nullptr || !(xStep != 0 && yStep != 0) || !std::isfinite(xStep) || !std::isfinite(yStep) ||
      matrix.a * matrix.d - matrix.b * matrix.c == 0)
    return nullptr;
  return cg::make<CGPatternRef, cf::patternClassName>(new Pattern{info, bounds, matrix, xStep, yStep, isColored, *callbacks});
}

CGPatternRef CGPatternRetain(CGPatternRef pattern) { return cg::retainedFor(pattern); }

void CGPatternRelease(CGPatternRef pattern) {
  if (pattern != nullptr) CFRelease(pattern);
}

void CGContextSetFillPattern(CGContextRef c, CGPatternRef pattern, const CGFloat components[]) {
  setPattern(c, pattern, components, true);
}

void CGContextSetStrokePattern(CGContextRef c, CGPatternRef pattern, const CGFloat components[]) {
  setPattern(c, pattern, components, false);
}

}  // extern "C"
