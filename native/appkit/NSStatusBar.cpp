/*
 * Reaches the platform's status bar and turns its answers into wrappers. Status items created here
 * pass through NSStatusItem::Make, which stores the handler and sets up the target object that
 * menu choices are sent to.
 */
#include "native/appkit/NSStatusBar.h"

#include "native/appkit/Wrapping.h"
#include "native/core/ClassNames.h"

namespace Cocoa {

std::shared_ptr<NSStatusBar> NSStatusBar::SystemStatusBar() {
  return wrapOrNil<NSStatusBar>(objc::send<::id, "systemStatusBar">(NSClassFromString("NSStatusBar")));
}

std::shared_ptr<NSStatusItem> NSStatusBar::CreateStatusItem(double length, NSStatusItem::ActionDelegate handler) {
  ::id item = objc::send<::id, "statusItemWithLength:">(Id(), length);
  if (item == nullptr) return nullptr;
  // "statusItemWithLength:" hands its caller no reference of its own, hence false for the
  // ownership.
  return NSStatusItem::Make(item, std::move(handler), false);
}

bool NSStatusBar::IsVertical() const { return objc::send<BOOL, "isVertical">(Id()) != 0; }

void NSStatusBar::RemoveStatusItem(const std::shared_ptr<NSStatusItem>& item) {
  objc::send<void, "removeStatusItem:">(Id(), idOf(item));
}

double NSStatusBar::Thickness() const { return objc::send<double, "thickness">(Id()); }

}  // namespace Cocoa
