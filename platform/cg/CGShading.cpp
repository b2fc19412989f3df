/*
 * Builds axial and radial shadings as reference-counted objects and turns them into cairo
 * gradients on demand. Both constructors fill one state, which retains the colour space and
 * function, and pass it through a shared check. The function is not evaluated at creation, but
 * each time a gradient source is asked for.
 */
#include "platform/cg/CGShading.h"

#include "platform/cf/TypeIds.h"
#include "platform/cg/CGColor.h"
#include "platform/cg/Objects.h"

#include <cairo.h>

namespace {

// The number of steps, so a gradient gets 65 stops, both ends included.
constexpr int samples = 64;

struct Shading {
  cg::Retained<CGColorSpaceRef> space;
  cg::Retained<CGFunctionRef> function;
  bool axial;
  CGPoint start, end;
  CGFloat startRadius, endRadius;
  bool extendStart, extendEnd;
};

// Takes ownership of `state`: on refusal it is deleted here, which drops its retains on the space
// and function.
CGShadingRef made(Shading* state) {
  if (CGColorSpaceGetNumberOfComponents(state->space.get()) == 0 || CFGetTypeID(state->function.get()) != CGFunctionGetTypeID()) {
    delete state;
    return nullptr;
  }
  return cg::make<CGShadingRef, cf::shadingClassName>(state);
}

}  // namespace

namespace cg {

// The caller must destroy the returned pattern. The extend flags travel beside it, as they are not
// set on the pattern here.
ShadingSource shadingSource(CGShadingRef shading) {
  const Shading* state = stateOf<Shading, cf::shadingClassName>(shading);
  if (state == nullptr) return {nullptr, true, false, false, {}, {}};
  cairo_pattern_t* pattern =
      state->axial ? cairo_pattern_create_linear(state->start.x, state->start.y, state->end.x, state->end.y)
                   : cairo_pattern_create_radial(state->start.x, state->start.y, state->startRadius, state->end.x,
                                                 state->end.y, state->endRadius);
  const CGColorSpaceModel model = CGColorSpaceGetModel(state->space.get());
  for (int i = 0; i <= samples; ++i) {
    // Runs from exactly 0 to exactly 1: i = 16 gives 0.25, and i = 64 gives 1.
    const double t = static_cast<double>(i) / samples;
    const std::vector<CGFloat> out = evaluate(state->function.get(), t);
    const RGBA color = rgbaOf(model, out.data(), out.size());
    cairo_pattern_add_color_stop_rgba(pattern, t, color.red, color.green, color.blue, color.alpha);
  }
  return {pattern, state->axial, state->extendStart, state->extendEnd, state->start, state->end};
}

}  // namespace cg

extern "C" {

CFTypeID CGShadingGetTypeID(void) { return cf::kShadingTypeId; }

CGShadingRef CGShadingCreateAxial(CGColorSpaceRef space, CGPoint start, CGPoint end, CGFunctionRef function,
                                  bool extendStart, bool extendEnd) {
  return made(new Shading{cg::Retained(space), cg::Retained(function), true, start, end, 0, 0, extendStart, extendEnd});
}

CGShadingRef CGShadingCreateRadial(CGColorSpaceRef space, CGPoint start, CGFloat startRadius, CGPoint end,
                                   CGFloat endRadius, CGFunctionRef function, bool extendStart, bool extendEnd) {
  // A negative radius becomes 0, so -5 makes that end a point.
  return made(new Shading{cg::Retained(space), cg::Retained(function), false, start, end, std::max(0.0, startRadius),
                          std::max(0.0, endRadius), extendStart, extendEnd});
}

CGShadingRef CGShadingRetain(CGShadingRef shading) { return cg::retainedFor(shading); }

void CGShadingRelease(CGShadingRef shading) {
  if (shading != nullptr) CFRelease(shading);
}

}  // extern "C"
