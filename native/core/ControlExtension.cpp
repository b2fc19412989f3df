/*
 * Reaches a control's native view through RectControl, the type that holds the handle, and asks
 * the view for its bounds.
 */
#include "native/core/ControlExtension.h"

#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/gui/RectControl.h"

namespace ControlExtension {

Cocoa::NSRect Bounds(const std::shared_ptr<Control>& control) {
  if (control == nullptr) throw NilObjectException();
  // The cast gives nullptr for a control that is not a RectControl.
  const auto* withView = dynamic_cast<const RectControl*>(control.get());
  return withView == nullptr ? Cocoa::NSRect{} : objc::send<Cocoa::NSRect, "bounds">(withView->Handle());
}

}  // namespace ControlExtension
