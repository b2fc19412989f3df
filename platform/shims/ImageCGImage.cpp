#include "platform/shims/ImageCGImage.h"

#include "platform/cg/CGGeometry.h"
#include "platform/cg/CGImage.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/Message.h"
#include "platform/shims/BitmapPixels.h"

#include <cairo.h>

#include <cmath>

namespace shims {

namespace {

// A zero size stands for the Core Graphics image's own size in pixels.
id initWithCGImage(id self, SEL, CGImageRef image, CGSize size) {
  return objc::guard<id>(nullptr, [&]() -> id {
    cairo_surface_t* pixels = cg::surfaceOf(image);
    if (pixels == nullptr) {
      objc::send<void, "release">(self);
      return nullptr;
    }
    if (size.width == 0 && size.height == 0)
      size = {static_cast<CGFloat>(CGImageGetWidth(image)), static_cast<CGFloat>(CGImageGetHeight(image))};
    id made = objc::send<id, "initWithSize:">(self, size);
    id bitmap = bitmapOfSurface(pixels);
    objc::send<void, "setSize:">(bitmap, size);
    objc::send<void, "addRepresentation:">(made, bitmap);
    objc::send<void, "release">(bitmap);
    return made;
  });
}

// A new surface of `source` scaled to width x height pixels; `source` itself when it has that size.
cairo_surface_t* scaled(cairo_surface_t* source, int width, int height) {
  const int sourceWidth = cairo_image_surface_get_width(source);
  const int sourceHeight = cairo_image_surface_get_height(source);
  if (sourceWidth == width && sourceHeight == height) return source;
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* context = cairo_create(target);
  cairo_scale(context, static_cast<double>(width) / sourceWidth, static_cast<double>(height) / sourceHeight);
  cairo_set_source_surface(context, source, 0, 0);
  cairo_pattern_set_extend(cairo_get_source(context), CAIRO_EXTEND_PAD);
  cairo_pattern_set_filter(cairo_get_source(context), CAIRO_FILTER_GOOD);
  cairo_paint(context);
  cairo_destroy(context);
  cairo_surface_destroy(source);
  return target;
}

// Autoreleased; nil for an image without pixels or an empty rectangle. A null rectangle stands for
// the image's size.
CGImageRef imageForProposedRect(id self, SEL, CGRect* proposed, id, id) {
  return objc::guard<CGImageRef>(nullptr, [&]() -> CGImageRef {
    const CGSize size = proposed != nullptr ? proposed->size : objc::send<CGSize, "size">(self);
    const long width = std::lround(size.width);
    const long height = std::lround(size.height);
    if (!(width > 0 && height > 0)) return nullptr;
    id bitmap = bitmapRepresentationOf(self);
    cairo_surface_t* pixels = bitmap == nullptr ? nullptr : surfaceOfBitmap(bitmap);
    if (pixels == nullptr) return nullptr;
    CGImageRef image = cg::imageAdopting(scaled(pixels, static_cast<int>(width), static_cast<int>(height)));
    objc::send<id, "autorelease">(reinterpret_cast<id>(image));
    return image;
  });
}

// The bitmap (+1) of the Core Graphics image's pixels in place of `self`; nil for NULL.
id bitmapInitWithCGImage(id self, SEL, CGImageRef image) {
  return objc::guard<id>(nullptr, [&]() -> id {
    cairo_surface_t* pixels = cg::surfaceOf(image);
    objc::send<void, "release">(self);
    return pixels == nullptr ? nullptr : bitmapOfSurface(pixels);
  });
}

// Autoreleased; nil for a bitmap of a kind that has no Core Graphics form here.
CGImageRef bitmapCGImage(id self, SEL) {
  return objc::guard<CGImageRef>(nullptr, [&]() -> CGImageRef {
    cairo_surface_t* pixels = surfaceOfBitmap(self);
    if (pixels == nullptr) return nullptr;
    CGImageRef image = cg::imageAdopting(pixels);
    objc::send<id, "autorelease">(reinterpret_cast<id>(image));
    return image;
  });
}

}  // namespace

void installImageCGImage() {
  if (Class bitmap = objc::lookUpClass("NSBitmapImageRep");
      bitmap != nullptr && class_getInstanceMethod(bitmap, objc::selector("initWithCGImage:")) == nullptr) {
    class_addMethod(bitmap, objc::selector("initWithCGImage:"), objc::implementation(bitmapInitWithCGImage), "@@:^v");
    class_addMethod(bitmap, objc::selector("CGImage"), objc::implementation(bitmapCGImage), "^v@:");
  }
  Class image = objc::lookUpClass("NSImage");
  if (image == nullptr || class_getInstanceMethod(image, objc::selector("initWithCGImage:size:")) != nullptr) return;
  class_addMethod(image, objc::selector("initWithCGImage:size:"), objc::implementation(initWithCGImage),
                  "@@:^v{_NSSize=dd}");
  class_addMethod(image, objc::selector("CGImageForProposedRect:context:hints:"),
                  objc::implementation(imageForProposedRect), "^v@:^{_NSRect={_NSPoint=dd}{_NSSize=dd}}@@");
}

}  // namespace shims
