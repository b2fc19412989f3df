#include "platform/framework/gui/ViewGraphics.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/objc/InstanceVariable.h"

#include <cairo.h>

namespace {

// GNUstep's cairo back end: CairoContext's gstate is a CairoGState holding the cairo_t in _ct.
cairo_t* currentCairoContext() {
  id context = objc::send<id, "currentContext">(objc::cls<"NSGraphicsContext">());
  id* gstate = objc::instanceVariable<id>(context, "gstate");
  cairo_t** ct = gstate ? objc::instanceVariable<cairo_t*>(*gstate, "_ct") : nullptr;
  if (ct == nullptr || *ct == nullptr) throw UnsupportedOperationException("no cairo context to draw on");
  return *ct;
}

}  // namespace

// The cairo context's user space is the window's base coordinates (bottom-left origin).
std::unique_ptr<Graphics> ViewGraphics(id view) {
  cairo_t* context = currentCairoContext();
  appkit::Rect bounds = objc::send<appkit::Rect, "bounds">(view);
  appkit::Rect inWindow = objc::send<appkit::Rect, "convertRect:toView:">(view, bounds, static_cast<id>(nullptr));
  auto graphics = std::make_unique<Graphics>(context, static_cast<int>(bounds.size.width),
                                             static_cast<int>(bounds.size.height));
  cairo_translate(context, inWindow.origin.x, inWindow.origin.y + inWindow.size.height);
  cairo_scale(context, 1, -1);
  cairo_new_path(context);
  return graphics;
}
