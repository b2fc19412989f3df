/*
 * Wraps the native region that lines are laid into, forwarding size, padding and tracking flags
 * straight to it. Its links to a layout manager and a text view are read back as wrappers of the
 * native objects. Attaching a view departs from plain forwarding: it runs through the view's
 * TextContainer setter so that both ends agree.
 */
#include "native/text/NSTextContainer.h"

#include "native/appkit/Wrapping.h"
#include "native/text/NSLayoutManager.h"
#include "native/text/NSTextView.h"

namespace Cocoa {

NSTextContainer::NSTextContainer(NSSize size)
    : NSObject(objc::send<::id, "initWithContainerSize:">(Allocate("NSTextContainer"), size), true) {}

bool NSTextContainer::ContainsPoint(NSPoint point) const { return objc::send<BOOL, "containsPoint:">(Id(), point); }

bool NSTextContainer::IsSimpleRectangularTextContainer() const {
  return objc::send<BOOL, "isSimpleRectangularTextContainer">(Id());
}

// The address of remainingRect goes to the platform, which fills it during the call. For a wrapper
// of nil no method runs, so the caller's rectangle keeps its old contents.
NSRect NSTextContainer::LineFragmentRect(NSRect proposedRect, NSLineSweepDirection sweepDirection,
                                         NSLineMovementDirection movementDirection, NSRect& remainingRect) const {
  return objc::send<NSRect, "lineFragmentRectForProposedRect:sweepDirection:movementDirection:remainingRect:">(
      Id(), proposedRect, static_cast<unsigned long>(sweepDirection), static_cast<unsigned long>(movementDirection),
      &remainingRect);
}

// Swaps the manager while keeping the rest of the text network in place, where
// LayoutManager(value) sets only the container's own link.
void NSTextContainer::ReplaceLayoutManager(const std::shared_ptr<NSLayoutManager>& layoutManager) {
  objc::send<void, "replaceLayoutManager:">(Id(), idOf(layoutManager));
}

NSSize NSTextContainer::ContainerSize() const { return objc::send<NSSize, "containerSize">(Id()); }
void NSTextContainer::ContainerSize(NSSize value) { objc::send<void, "setContainerSize:">(Id(), value); }
bool NSTextContainer::HeightTracksTextView() const { return objc::send<BOOL, "heightTracksTextView">(Id()); }
void NSTextContainer::HeightTracksTextView(bool value) {
  objc::send<void, "setHeightTracksTextView:">(Id(), static_cast<BOOL>(value));
}
std::shared_ptr<NSLayoutManager> NSTextContainer::LayoutManager() const {
  return wrapOrNil<NSLayoutManager>(objc::send<::id, "layoutManager">(Id()));
}
void NSTextContainer::LayoutManager(const std::shared_ptr<NSLayoutManager>& value) {
  objc::send<void, "setLayoutManager:">(Id(), idOf(value));
}
double NSTextContainer::LineFragmentPadding() const { return objc::send<double, "lineFragmentPadding">(Id()); }
void NSTextContainer::LineFragmentPadding(double value) { objc::send<void, "setLineFragmentPadding:">(Id(), value); }
std::shared_ptr<NSTextView> NSTextContainer::TextView() const {
  return wrapOrNil<NSTextView>(objc::send<::id, "textView">(Id()));
}
// GNUstep's own setter gives the view this container and leaves the view's old text network to be
// released while its container still names the view; the view's setter ties the two at both ends.
void NSTextContainer::TextView(const std::shared_ptr<NSTextView>& value) {
  // Comes before the check on Id(), so nullptr throws even when this wrapper holds nil.
  requiredIdOf(value, "TextView");
  if (Id() == nullptr) return;  // a message to nil
  // The setter wants a shared_ptr and this method has only a plain this, so a second wrapper is
  // made around the same native container, with false for no ownership.
  value->TextContainer(std::make_shared<NSTextContainer>(Id(), false));
}
bool NSTextContainer::WidthTracksTextView() const { return objc::send<BOOL, "widthTracksTextView">(Id()); }
void NSTextContainer::WidthTracksTextView(bool value) {
  objc::send<void, "setWidthTracksTextView:">(Id(), static_cast<BOOL>(value));
}

}  // namespace Cocoa
