/*
 * Creates the native view of a self-drawn control and routes its drawing to the paint event.
 */
#include "platform/framework/Canvas.h"

#include "platform/framework/AppKitTypes.h"
#include "platform/framework/EventView.h"
#include "platform/framework/ViewGraphics.h"

namespace {

id makeView() {
  return objc::send<id, "initWithFrame:">(objc::send<id, "alloc">(EventViewClass("GRCanvasView", false)),
                                          appkit::Rect{{0, 0}, {100, 100}});
}

}  // namespace

Canvas::Canvas() : RectControl(makeView()) {}

// The graphics object lives only for this call, so a paint handler must not keep the reference.
void Canvas::nativeDraw() {
  auto g = ViewGraphics(Handle());
  Event_Paint(*g);
}

void Canvas::applyEnabled(bool) { Invalidate(); }
