/*
 * Reduces a colour space to its model, grey or RGB, which is the whole state of the object. Device
 * and named spaces of the same model therefore behave alike, and the queries derive their answers
 * from the model alone.
 */
#include "platform/cg/CGColorSpace.h"

#include "platform/cf/TypeIds.h"
#include "platform/cg/Objects.h"
#include "platform/objc/Strings.h"

#include <string>

namespace {

struct Space {
  CGColorSpaceModel model;
};

Space* spaceOf(CGColorSpaceRef space) { return cg::stateOf<Space, cf::colorSpaceClassName>(space); }

// Each call makes a new object, so equal spaces have different pointers; compare their models
// instead.
CGColorSpaceRef made(CGColorSpaceModel model) {
  return cg::make<CGColorSpaceRef, cf::colorSpaceClassName>(new Space{model});
}

}  // namespace

extern "C" {

CFTypeID CGColorSpaceGetTypeID(void) { return cf::kColorSpaceTypeId; }

CGColorSpaceRef CGColorSpaceCreateDeviceRGB(void) { return made(kCGColorSpaceModelRGB); }

CGColorSpaceRef CGColorSpaceCreateDeviceGray(void) { return made(kCGColorSpaceModelMonochrome); }

CGColorSpaceRef CGColorSpaceCreateWithName(CFStringRef name) {
  if (name == nullptr) return nullptr;
  const std::string text = objc::text(cf::object(name));
  if (text == "kCGColorSpaceGenericRGB" || text == "kCGColorSpaceSRGB") return made(kCGColorSpaceModelRGB);
  if (text == "kCGColorSpaceGenericGray" || text == "kCGColorSpaceGenericGrayGamma2_2")
    return made(kCGColorSpaceModelMonochrome);
  return nullptr;
}

size_t CGColorSpaceGetNumberOfComponents(CGColorSpaceRef space) {
  const Space* state = spaceOf(space);
  if (state == nullptr) return 0;
  // Just two models are ever made, so anything but RGB counts as grey; a further model needs its
  // own case here.
  return state->model == kCGColorSpaceModelRGB ? 3 : 1;
}

CGColorSpaceModel CGColorSpaceGetModel(CGColorSpaceRef space) {
  const Space* state = spaceOf(space);
  // Grey is 0, so a missing space needs the separate value -1 to be told apart from it.
  return state == nullptr ? kCGColorSpaceModelUnknown : state->model;
}

CGColorSpaceRef CGColorSpaceRetain(CGColorSpaceRef space) { return cg::retainedFor(space); }

void CGColorSpaceRelease(CGColorSpaceRef space) {
  if (space != nullptr) CFRelease(space);
}

}  // extern "C"
