/*
 * Makes graphics contexts that draw on a cairo surface chosen here: that of a Core Graphics
 * context, or an image of a bitmap's pixels. Both replaced constructors let GNUstep make a
 * context, then contextOn puts a GRTargetSurface into its graphics state. The targets table holds
 * each such surface's size and bitmap until the surface is deallocated. Pixels return to the
 * bitmap through writeBack, on a flush, on a change of current context and on deallocation.
 */
#include "platform/shims/TargetContexts.h"

#include "platform/cg/ContextState.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/MethodReplacement.h"
#include "platform/objc/ClassBuilder.h"
#include "platform/objc/InstanceVariable.h"
#include "platform/objc/Message.h"
#include "platform/shims/BitmapPixels.h"

#include <cairo.h>

#include <unordered_map>

namespace shims {

namespace {

struct Size {
  double width;
  double height;
};

// What a target surface draws for: its size and the bitmap (retained) its pixels go back to, or nil.
struct Target {
  Size size;
  id bitmap;
};

// Keyed by address and without retaining the surface. surfaceDealloc must erase the entry, or a
// later object at the same address would find it.
std::unordered_map<id, Target>& targets() {
  static std::unordered_map<id, Target> bySurface;
  return bySurface;
}

Class surfaceClass = nullptr;
IMP platformPortContext = nullptr;
IMP platformBitmapContext = nullptr;
IMP platformFlush = nullptr;
IMP platformSetCurrent = nullptr;

cairo_surface_t** cairoSurfaceOf(id surface) { return objc::instanceVariable<cairo_surface_t*>(surface, "_surface"); }

// The target surface a context draws on; nil for a context of GNUstep's own.
id targetSurfaceOf(id context) {
  id* gstate = objc::instanceVariable<id>(context, "gstate");
  id* surface = gstate == nullptr ? nullptr : objc::instanceVariable<id>(*gstate, "_surface");
  // The class must match exactly, so a plain CairoSurface counts as GNUstep's own.
  return surface != nullptr && *surface != nullptr && object_getClass(*surface) == surfaceClass ? *surface : nullptr;
}

// With a bitmap the pixels are copied back. Without one the cairo surface is the Core Graphics
// context's own, so finishing the pending drawing is enough.
void writeBack(id surface) {
  auto found = targets().find(surface);
  if (found == targets().end()) return;
  cairo_surface_t* pixels = *cairoSurfaceOf(surface);
  if (found->second.bitmap != nullptr) copySurfaceToBitmap(pixels, found->second.bitmap);
  else cairo_surface_flush(pixels);
}

Size surfaceSize(id self, SEL) {
  auto found = targets().find(self);
  return found == targets().end() ? Size{0, 0} : found->second.size;
}

BOOL notToScreen(id, SEL) { return NO; }

void surfaceDealloc(id self, SEL selector) {
  objc::guard([&] {
    // Must come first: it needs the table entry, the retained bitmap and the cairo surface, all of
    // which are given up below.
    writeBack(self);
    auto found = targets().find(self);
    if (found != targets().end()) {
      if (found->second.bitmap != nullptr) objc::send<void, "release">(found->second.bitmap);
      targets().erase(found);
    }
  });
  objc::sendSuper<void>(self, selector);  // the cairo surface goes with it
}

// A context drawing on `pixels` (adopted) with its origin `origin` device pixels right and down from
// the surface's top-left corner, the y axis up; nil when GNUstep makes no context.
id contextOn(id made, cairo_surface_t* pixels, Size size, double left, double bottom, id bitmap) {
  id* gstate = objc::instanceVariable<id>(made, "gstate");
  if (made == nullptr || gstate == nullptr || *gstate == nullptr) {
    // The caller handed over its reference to the surface, so it is dropped here when no context
    // can take it.
    cairo_surface_destroy(pixels);
    return made;
  }
  id surface = objc::send<id, "alloc">(surfaceClass);
  *cairoSurfaceOf(surface) = pixels;
  // The entry is made before the surface is handed to the graphics state, because its size and
  // write-back are looked up here.
  targets()[surface] = {size, bitmap == nullptr ? nullptr : objc::send<id, "retain">(bitmap)};
  // GNUstep takes the offset of the origin with its x negated.
  objc::send<void, "GSSetSurface:::">(*gstate, surface, static_cast<int>(-left), static_cast<int>(bottom));
  objc::send<void, "release">(surface);
  return made;
}

id portContext(id self, SEL selector, void* port, BOOL flipped) {
  auto platform = [](id self, SEL selector, void* port, BOOL flipped) {
    return objc::callImplementation<id>(platformPortContext, self, selector, port, flipped);
  };
  cg::Context* context = cg::contextOf(static_cast<CGContextRef>(port));
  if (context == nullptr) return platform(self, selector, port, flipped);
  return objc::guard<id>(nullptr, [&]() -> id {
    double left = 0;
    double bottom = 0;
    // The base matrix takes (0, 0) to the device position of the context's origin. With the origin
    // at (10, 200) and the clip's right edge at 110, the size becomes 100 by 200 and GNUstep is
    // given the offset -10, 200.
    cairo_matrix_t base = cg::matrixOf(context->base);
    cairo_matrix_transform_point(&base, &left, &bottom);
    double x0, y0, x1, y1;
    cairo_clip_extents(context->cr, &x0, &y0, &x1, &y1);
    cairo_user_to_device(context->cr, &x1, &y1);
    // Takes a reference of its own, since contextOn adopts one and the Core Graphics context keeps
    // using the surface.
    cairo_surface_t* pixels = cairo_surface_reference(cairo_get_target(context->cr));
    return contextOn(platform(self, selector, port, flipped), pixels, {x1 - left, bottom}, left, bottom, nullptr);
  });
}

// GNUstep's own context of a bitmap draws nothing: a bitmap whose pixels cairo cannot reach gets none.
id bitmapContext(id self, SEL selector, id bitmap) {
  if (bitmap == nullptr) return objc::callImplementation<id>(platformBitmapContext, self, selector, bitmap);
  cairo_surface_t* pixels = surfaceOfBitmap(bitmap);
  if (pixels == nullptr) return nullptr;
  return objc::guard<id>(nullptr, [&]() -> id {
    const Size size{static_cast<double>(cairo_image_surface_get_width(pixels)),
                    static_cast<double>(cairo_image_surface_get_height(pixels))};
    // Calls the saved implementation directly and without a port, only to get a context whose
    // surface contextOn can replace.
    id made = objc::callImplementation<id>(platformPortContext, self,
                                           objc::selector("graphicsContextWithGraphicsPort:flipped:"),
                                           static_cast<void*>(nullptr), static_cast<BOOL>(NO));
    // The origin is the bottom-left corner: for a bitmap of 64 by 32 pixels it lies 0 right and 32
    // down from the top left.
    return contextOn(made, pixels, size, 0, size.height, bitmap);
  });
}

// A context of no window has nothing to show: flushing it writes a bitmap's pixels back.
void flushGraphics(id self, SEL selector) {
  if (objc::send<BOOL, "isDrawingToScreen">(self)) {
    objc::callImplementation<void>(platformFlush, self, selector);
    return;
  }
  objc::guard([&] {
    if (id surface = targetSurfaceOf(self)) writeBack(surface);
  });
}

void setCurrentContext(id self, SEL selector, id context) {
  objc::guard([&] {
    id current = objc::send<id, "currentContext">(self);
    // The outgoing context is written back before the switch, while it can still be asked for.
    // Setting the same context again copies nothing.
    if (id surface = current == context ? nullptr : targetSurfaceOf(current)) writeBack(surface);
  });
  objc::callImplementation<void>(platformSetCurrent, self, selector, context);
}


}  // namespace

void installTargetContexts() {
  // Replacing the methods twice would save our own functions as the platform's, and they would
  // call themselves.
  if (surfaceClass != nullptr) return;
  Class cairoContext = objc::lookUpClass("CairoContext");
  // Returns with surfaceClass still null, so a later call can install once the back end has
  // loaded.
  if (cairoContext == nullptr || objc::lookUpClass("CairoSurface") == nullptr) return;
  objc::ClassBuilder builder("GRTargetSurface", "CairoSurface");
  builder.method("size", objc::implementation(surfaceSize), "{_NSSize=dd}@:");
  builder.method("isDrawingToScreen", objc::implementation(notToScreen), "C@:");
  builder.method("dealloc", objc::implementation(surfaceDealloc), "v@:");
  // Registered before the methods are replaced, because contextOn allocates from this class.
  surfaceClass = builder.registerClass();
  Class contexts = objc::cls<"NSGraphicsContext">();
  platformPortContext =
      objc::replaceClassMethod(contexts, "graphicsContextWithGraphicsPort:flipped:", objc::implementation(portContext));
  platformBitmapContext =
      objc::replaceClassMethod(contexts, "graphicsContextWithBitmapImageRep:", objc::implementation(bitmapContext));
  platformSetCurrent = objc::replaceClassMethod(contexts, "setCurrentContext:", objc::implementation(setCurrentContext));
  platformFlush = objc::replaceMethod(cairoContext, "flushGraphics", objc::implementation(flushGraphics));
}

}  // namespace shims
