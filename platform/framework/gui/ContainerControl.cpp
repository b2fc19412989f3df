/*
 * Holds child controls inside one native view and brings them into the window along with itself.
 * Children may be added before or after the container gets its window: AddControl registers a
 * child at once when there is a window, and attachToWindow registers those that were waiting.
 */
#include "platform/framework/gui/ContainerControl.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/framework/gui/EventView.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/gui/ViewGraphics.h"
#include "platform/framework/gui/Window.h"

namespace {

id makeView() {
  return objc::send<id, "initWithFrame:">(objc::send<id, "alloc">(EventViewClass("GRContainerView", false)),
                                          appkit::Rect{{0, 0}, {200, 100}});
}

}  // namespace

ContainerControl::ContainerControl() : RectControl(makeView()) {}

void ContainerControl::AddControl(const std::shared_ptr<RectControl>& control) {
  if (!control) throw NilObjectException("no control to add");
  // Window() alone is not enough: a child of a container that is still outside a window has no
  // window yet, but its view already has a superview.
  if (control->Window() != nullptr || objc::send<id, "superview">(control->Handle()) != nullptr)
    throw InvalidParentException("the control has a parent already");
  control->placeIn(Handle());
  children_.push_back(control);
  if (Window() != nullptr) Window()->registerControl(control);
}

std::shared_ptr<RectControl> ContainerControl::Control(int index) const {
  if (index < 0 || index >= ControlCount()) throw OutOfBoundsException("control index out of range");
  return children_[static_cast<std::size_t>(index)];
}

void ContainerControl::attachToWindow(::Window* window) {
  // The base goes first, so Window() already answers the new window while the children are
  // registered.
  RectControl::attachToWindow(window);
  for (auto& child : children_) window->registerControl(child);
}

void ContainerControl::nativeDraw() {
  auto g = ViewGraphics(Handle());
  if (HasBackColor) {
    // ForeColor is still BackColor when Paint starts, so Paint has to set its own colour before
    // drawing.
    g->ForeColor = BackColor;
    g->FillRect(0, 0, g->Width(), g->Height());
  }
  Event_Paint(*g);
}

// An unused key goes on along the responder chain, where Tab moves the focus to the next view.
bool ContainerControl::nativeKeyDown(const std::string& key) {
  if (key == "\t" && !AcceptTabs) return false;
  return RectControl::nativeKeyDown(key);
}
