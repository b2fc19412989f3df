/*
 * Draws a control whose content the program supplies: nativeDraw fills the background when the
 * canvas counts as opaque, then hands Paint a Graphics on the view itself, or on a picture that is
 * copied over afterwards.
 */
#include "platform/framework/gui/Canvas.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/framework/gui/EventView.h"
#include "platform/framework/gui/Picture.h"
#include "platform/framework/gui/ViewGraphics.h"

namespace {

id makeView() {
  return objc::send<id, "initWithFrame:">(objc::send<id, "alloc">(EventViewClass("GRCanvasView", false)),
                                          appkit::Rect{{0, 0}, {100, 100}});
}

void fillWithWindowBackground(id view) {
  // A view outside a window has no window colour to ask for, so the system's window background
  // stands in.
  id window = objc::send<id, "window">(view);
  id colour = window != nullptr ? objc::send<id, "backgroundColor">(window)
                                : objc::send<id, "windowBackgroundColor">(objc::cls<"NSColor">());
  objc::send<void, "set">(colour);
  objc::send<void, "fillRect:">(objc::cls<"NSBezierPath">(), objc::send<appkit::Rect, "bounds">(view));
}

}  // namespace

Canvas::Canvas() : RectControl(makeView()) {}

void Canvas::Transparent(bool transparent) {
  transparent_ = transparent;
  Invalidate();
}

void Canvas::nativeDraw() {
  if (nativeOpaque()) fillWithWindowBackground(Handle());
  auto g = ViewGraphics(Handle());
  if (!DoubleBuffer) return Event_Paint(*g);
  // The picture has the size of the graphics, so the copy at 0, 0 covers the view one to one.
  Picture buffer(g->Width(), g->Height());
  Event_Paint(buffer.Graphics());
  g->DrawPicture(buffer, 0, 0);
}

void Canvas::applyEnabled(bool) { Invalidate(); }
