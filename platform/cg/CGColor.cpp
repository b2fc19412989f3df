/*
 * Makes colours as counted objects, each pairing a colour space with a component array that ends
 * in alpha. The Create functions build a Color and hand it to `made`; the getters go back through
 * `colorOf` and answer 0 or NULL when there is no state. Nothing here changes a colour once it is
 * made, so a different alpha means a new object. Drawing code gets its plain RGB values through
 * `rgbaOf`.
 */
#include "platform/cg/CGColor.h"

#include "platform/cf/TypeIds.h"
#include "platform/cg/Objects.h"

#include <vector>

namespace {

// `components` holds the space's component count plus one, so it is never empty, and the calls to
// `back()` for alpha rely on that.
struct Color {
  cg::Retained<CGColorSpaceRef> space;
  std::vector<CGFloat> components;
};

Color* colorOf(CGColorRef color) { return cg::stateOf<Color, cf::colorClassName>(color); }

CGColorRef made(Color* color) { return cg::make<CGColorRef, cf::colorClassName>(color); }

}  // namespace

namespace cg {

RGBA rgbaOf(CGColorSpaceModel model, const CGFloat* components, size_t count) {
  if (components == nullptr || count == 0) return {0, 0, 0, 0};
  if (model == kCGColorSpaceModelRGB && count >= 3)
    return {components[0], components[1], components[2], count > 3 ? components[3] : 1.0};
  // Grey is spread over all three channels: {0.5, 0.25} gives red, green and blue 0.5 with alpha
  // 0.25. An RGB array of fewer than three values also ends up here.
  return {components[0], components[0], components[0], count > 1 ? components[1] : 1.0};
}

RGBA rgbaOf(CGColorRef color) {
  const Color* state = colorOf(color);
  if (state == nullptr) return {0, 0, 0, 0};
  return rgbaOf(CGColorSpaceGetModel(state->space.get()), state->components.data(), state->components.size());
}

}  // namespace cg

extern "C" {

CFTypeID CGColorGetTypeID(void) { return cf::kColorTypeId; }

CGColorRef CGColorCreate(CGColorSpaceRef space, const CGFloat components[]) {
  // The count leaves out alpha and is 0 for a NULL space, so the check below covers that case too.
  // For RGB it is 3, and four values are read from the caller's array.
  const size_t count = CGColorSpaceGetNumberOfComponents(space);
  if (count == 0 || components == nullptr) return nullptr;
  return made(new Color{cg::Retained(space), std::vector<CGFloat>(components, components + count + 1)});
}

CGColorRef CGColorCreateGenericRGB(CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha) {
  return made(new Color{cg::Retained<CGColorSpaceRef>::adopting(CGColorSpaceCreateDeviceRGB()), {red, green, blue, alpha}});
}

CGColorRef CGColorCreateGenericGray(CGFloat gray, CGFloat alpha) {
  return made(new Color{cg::Retained<CGColorSpaceRef>::adopting(CGColorSpaceCreateDeviceGray()), {gray, alpha}});
}

CGColorRef CGColorCreateCopy(CGColorRef color) {
  const Color* state = colorOf(color);
  return state == nullptr ? nullptr : made(new Color(*state));
}

CGColorRef CGColorCreateCopyWithAlpha(CGColorRef color, CGFloat alpha) {
  const Color* state = colorOf(color);
  if (state == nullptr) return nullptr;
  auto* copy = new Color(*state);
  // The alpha is set before the copy is wrapped, so the colour passed in keeps its own.
  copy->components.back() = alpha;
  return made(copy);
}

bool CGColorEqualToColor(CGColorRef first, CGColorRef second) {
  if (first == second) return true;
  const Color* a = colorOf(first);
  const Color* b = colorOf(second);
  // Spaces are compared by model, since two device RGB spaces made separately are different
  // objects. Components must match exactly, with no tolerance.
  return a != nullptr && b != nullptr && CGColorSpaceGetModel(a->space.get()) == CGColorSpaceGetModel(b->space.get()) &&
         a->components == b->components;
}

CGFloat CGColorGetAlpha(CGColorRef color) {
  const Color* state = colorOf(color);
  return state == nullptr ? 0 : state->components.back();
}

CGColorSpaceRef CGColorGetColorSpace(CGColorRef color) {
  const Color* state = colorOf(color);
  return state == nullptr ? nullptr : state->space.get();
}

const CGFloat* CGColorGetComponents(CGColorRef color) {
  const Color* state = colorOf(color);
  return state == nullptr ? nullptr : state->components.data();
}

size_t CGColorGetNumberOfComponents(CGColorRef color) {
  const Color* state = colorOf(color);
  return state == nullptr ? 0 : state->components.size();
}

CGPatternRef CGColorGetPattern(CGColorRef) { return nullptr; }

CGColorRef CGColorRetain(CGColorRef color) { return cg::retainedFor(color); }

void CGColorRelease(CGColorRef color) {
  if (color != nullptr) CFRelease(color);
}

}  // extern "C"
