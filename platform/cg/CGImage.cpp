#include "platform/cg/CGImage.h"

#include "platform/cf/Bridge.h"
#include "platform/cf/TypeIds.h"
#include "platform/objc/ClassBuilder.h"

#include <cairo.h>

namespace {

void dealloc(id self, SEL s) {
  cairo_surface_destroy(cf::stateOf<cairo_surface_t*>(self));
  cf::deallocAs(objc::cls<"NSObject">(), self, s);
}

Class imageClass() {
  static const Class made = objc::ClassBuilder(cf::imageClassName, "NSObject")
                                .method("dealloc", objc::implementation(dealloc), "v@:")
                                .registerClass();
  return made;
}

bool isImage(CGImageRef image) { return CFGetTypeID(image) == cf::kImageTypeId; }

bool isImageSurface(cairo_surface_t* surface) {
  return surface != nullptr && cairo_surface_get_type(surface) == CAIRO_SURFACE_TYPE_IMAGE &&
         (cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32 ||
          cairo_image_surface_get_format(surface) == CAIRO_FORMAT_RGB24);
}

}  // namespace

namespace cg {

CGImageRef imageAdopting(cairo_surface_t* surface) {
  if (!isImageSurface(surface)) return nullptr;
  return cf::reference<CGImageRef>(cf::allocateWith(imageClass(), surface));
}

CGImageRef imageCopying(cairo_surface_t* surface) {
  if (!isImageSurface(surface)) return nullptr;
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* context = cairo_create(copy);
  cairo_set_operator(context, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(context, surface, 0, 0);
  cairo_paint(context);
  cairo_destroy(context);
  cairo_surface_flush(copy);
  return imageAdopting(copy);
}

cairo_surface_t* surfaceOf(CGImageRef image) {
  return isImage(image) ? cf::stateOf<cairo_surface_t*>(cf::object(image)) : nullptr;
}

}  // namespace cg

extern "C" {

CFTypeID CGImageGetTypeID(void) { return cf::kImageTypeId; }

size_t CGImageGetWidth(CGImageRef image) {
  cairo_surface_t* surface = cg::surfaceOf(image);
  return surface == nullptr ? 0 : static_cast<size_t>(cairo_image_surface_get_width(surface));
}

size_t CGImageGetHeight(CGImageRef image) {
  cairo_surface_t* surface = cg::surfaceOf(image);
  return surface == nullptr ? 0 : static_cast<size_t>(cairo_image_surface_get_height(surface));
}

CGImageRef CGImageRetain(CGImageRef image) {
  if (image != nullptr) CFRetain(image);
  return image;
}

void CGImageRelease(CGImageRef image) {
  if (image != nullptr) CFRelease(image);
}

}  // extern "C"
