#include "platform/cg/CGContext.h"

#include "platform/cf/Bridge.h"
#include "platform/cf/TypeIds.h"
#include "platform/objc/ClassBuilder.h"

#include <cairo.h>

namespace {

struct Target {
  cairo_t* context;
  double height;
};

void dealloc(id self, SEL s) {
  cairo_destroy(cf::stateOf<Target>(self).context);
  cf::deallocAs(objc::cls<"NSObject">(), self, s);
}

Class contextClass() {
  static const Class made = objc::ClassBuilder(cf::contextClassName, "NSObject")
                                .method("dealloc", objc::implementation(dealloc), "v@:")
                                .registerClass();
  return made;
}

}  // namespace

namespace cg {

CGContextRef contextOn(cairo_t* target, double height) {
  if (target == nullptr) return nullptr;
  return cf::reference<CGContextRef>(cf::allocateWith(contextClass(), Target{cairo_reference(target), height}));
}

}  // namespace cg

extern "C" {

CFTypeID CGContextGetTypeID(void) { return cf::kContextTypeId; }

CGContextRef CGContextRetain(CGContextRef context) {
  if (context != nullptr) CFRetain(context);
  return context;
}

void CGContextRelease(CGContextRef context) {
  if (context != nullptr) CFRelease(context);
}

void CGContextDrawImage(CGContextRef context, CGRect rect, CGImageRef image) {
  cairo_surface_t* pixels = cg::surfaceOf(image);
  if (CFGetTypeID(context) != cf::kContextTypeId || pixels == nullptr || rect.size.width <= 0 || rect.size.height <= 0)
    return;
  const Target& target = cf::stateOf<Target>(cf::object(context));
  const double width = cairo_image_surface_get_width(pixels);
  const double height = cairo_image_surface_get_height(pixels);
  cairo_t* c = target.context;
  cairo_save(c);
  // The rectangle's top edge in the target's top-left coordinates; rows keep their order.
  cairo_translate(c, rect.origin.x, target.height - rect.origin.y - rect.size.height);
  cairo_rectangle(c, 0, 0, rect.size.width, rect.size.height);
  cairo_clip(c);
  cairo_scale(c, rect.size.width / width, rect.size.height / height);
  cairo_set_source_surface(c, pixels, 0, 0);
  cairo_pattern_set_extend(cairo_get_source(c), CAIRO_EXTEND_PAD);
  cairo_paint(c);
  cairo_restore(c);
}

}  // extern "C"
