/*
 * Wraps a native view so that nearly every method is one message to Id(), or to the class for
 * class methods. Arguments that must be present go through requiredIdOf before anything is sent,
 * so a missing one leaves the view unchanged. Objects come back through wrapAlways, so callers
 * test the wrapper's Id() for nil and not the pointer. Two backing-store methods first ask whether
 * the view responds and otherwise hand their input back.
 */
#include "native/appkit/NSView.h"

#include "native/appkit/NSEvent.h"
#include "native/appkit/NSMenu.h"
#include "native/appkit/NSScreen.h"
#include "native/appkit/NSWindow.h"
#include "native/appkit/Wrapping.h"
#include "native/foundation/NSDictionary.h"
#include "native/appkit/Unsupported.h"

namespace Cocoa {

Class NSView::ClassRef() { return objc::cls<"NSView">(); }

NSView::NSView(NSRect frame) : NSResponder(objc::send<::id, "initWithFrame:">(Allocate(ClassRef()), frame), true) {}

// The numbers pass without any flipping: 10, 20, 300, 40 gives the origin {10, 20} and the size
// {300, 40}. In a superview that is not flipped, top therefore counts upwards from the bottom
// edge.
NSView::NSView(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height)
    : NSView(NSRect{{static_cast<double>(left), static_cast<double>(top)},
                    {static_cast<double>(width), static_cast<double>(height)}}) {}

std::shared_ptr<NSView> NSView::FocusView() {
  // A class message, as the focused view belongs to the current drawing state and not to one view.
  return wrapAlways<NSView>(objc::send<::id, "focusView">(ClassRef()));
}

void NSView::AddSubview(const std::shared_ptr<NSView>& view) {
  objc::send<void, "addSubview:">(Id(), requiredIdOf(view, "AddSubview"));
}
void NSView::AddSubviewPositionedRelativeTo(const std::shared_ptr<NSView>& view, NSWindowOrderingMode place,
                                            const std::shared_ptr<NSView>& relativeTo) {
  ::id added = requiredIdOf(view, "AddSubviewPositionedRelativeTo");
  ::id relative = requiredIdOf(relativeTo, "AddSubviewPositionedRelativeTo");
  // Both ids are resolved before the send, so the subviews stay as they are if either is missing.
  // The native message also takes nil as the relative view, meaning all siblings; here a view is
  // required.
  objc::send<void, "addSubview:positioned:relativeTo:">(Id(), added, nativeOrdering(place), relative);
}
std::shared_ptr<NSView> NSView::AncestorSharedWithView(const std::shared_ptr<NSView>& view) const {
  return wrapAlways<NSView>(
      objc::send<::id, "ancestorSharedWithView:">(Id(), requiredIdOf(view, "AncestorSharedWithView")));
}
bool NSView::IsDescendantOf(const std::shared_ptr<NSView>& view) const {
  // A view counts as a descendant of itself.
  return objc::send<BOOL, "isDescendantOf:">(Id(), requiredIdOf(view, "IsDescendantOf")) != 0;
}
// The superview drops its retain here, so a view that nothing else retains is freed.
void NSView::RemoveFromSuperview() { objc::send<void, "removeFromSuperview">(Id()); }
void NSView::RemoveFromSuperviewWithoutNeedingDisplay() {
  objc::send<void, "removeFromSuperviewWithoutNeedingDisplay">(Id());
}
void NSView::ReplaceSubviewWith(const std::shared_ptr<NSView>& oldView, const std::shared_ptr<NSView>& newView) {
  ::id replaced = requiredIdOf(oldView, "ReplaceSubviewWith");
  // The old view is resolved in its own statement because C++ does not fix the order in which
  // arguments are evaluated: with both views missing, the error is the one for the old view.
  objc::send<void, "replaceSubview:with:">(Id(), replaced, requiredIdOf(newView, "ReplaceSubviewWith"));
}
void NSView::SortSubviewsUsingFunction(SubviewComparison compare, void* context) {
  // Checked here because the native sort would call through the null pointer.
  if (compare == nullptr) throw NilObjectException("SortSubviewsUsingFunction: the function is Nil");
  objc::send<void, "sortSubviewsUsingFunction:context:">(Id(), compare, context);
}
::id NSView::WithTag(std::int64_t tag) const { return objc::send<::id, "viewWithTag:">(Id(), tag); }

// This method and those down to DidMoveToWindow send notices which the platform itself sends when
// the hierarchy changes. Sending one runs the view's reaction but moves nothing.
void NSView::DidAddSubview(const std::shared_ptr<NSView>& subview) {
  objc::send<void, "didAddSubview:">(Id(), requiredIdOf(subview, "DidAddSubview"));
}
void NSView::WillRemoveSubview(const std::shared_ptr<NSView>& subview) {
  objc::send<void, "willRemoveSubview:">(Id(), requiredIdOf(subview, "WillRemoveSubview"));
}
void NSView::WillMoveToSuperView(const std::shared_ptr<NSView>& newSuperview) {
  objc::send<void, "viewWillMoveToSuperview:">(Id(), requiredIdOf(newSuperview, "WillMoveToSuperView"));
}
void NSView::WillMoveToWindow(const std::shared_ptr<NSWindow>& newWindow) {
  // Uses idOf and not requiredIdOf, since the native notice takes nil for a view that leaves its
  // window.
  objc::send<void, "viewWillMoveToWindow:">(Id(), idOf(newWindow));
}
void NSView::DidMoveToSuperview() { objc::send<void, "viewDidMoveToSuperview">(Id()); }
void NSView::DidMoveToWindow() { objc::send<void, "viewDidMoveToWindow">(Id()); }
void NSView::DidHide() { sendSupported<void, "NSView", "viewDidHide">(Id()); }
void NSView::DidUnhide() { sendSupported<void, "NSView", "viewDidUnhide">(Id()); }
void NSView::DidChangeBackingProperties() { sendSupported<void, "NSView", "viewDidChangeBackingProperties">(Id()); }
void NSView::ResizeSubviewsWithOldSize(NSRect oldSize) {
  // The native message takes a size, so the origin of the rectangle is ignored: {{5, 5}, {200,
  // 100}} sends {200, 100}.
  objc::send<void, "resizeSubviewsWithOldSize:">(Id(), oldSize.size);
}
void NSView::ResizeWithOldSuperviewSize(NSRect oldSize) {
  objc::send<void, "resizeWithOldSuperviewSize:">(Id(), oldSize.size);
}

void NSView::BoundsOrigin(NSPoint origin) { objc::send<void, "setBoundsOrigin:">(Id(), origin); }
// Sets the angle in degrees, whereas RotateByAngle adds to it: BoundsRotation(30) followed by
// RotateByAngle(15) gives 45.
void NSView::BoundsRotation(double angle) { objc::send<void, "setBoundsRotation:">(Id(), angle); }
void NSView::BoundsSize(NSSize size) { objc::send<void, "setBoundsSize:">(Id(), size); }
void NSView::FrameOrigin(NSPoint origin) { objc::send<void, "setFrameOrigin:">(Id(), origin); }
void NSView::FrameSize(NSSize size) { objc::send<void, "setFrameSize:">(Id(), size); }
void NSView::RotateByAngle(double angle) { objc::send<void, "rotateByAngle:">(Id(), angle); }
// Works on the current scale, so calls add up: {2, 2} turns bounds of 200 by 100 into 100 by 50,
// and a second call into 50 by 25.
void NSView::ScaleUnitSquareToSize(NSSize size) { objc::send<void, "scaleUnitSquareToSize:">(Id(), size); }
void NSView::TranslateOriginToPoint(NSPoint point) { objc::send<void, "translateOriginToPoint:">(Id(), point); }
NSPoint NSView::ConvertPointFromBacking(NSPoint point) const {
  // A view without the method gets its point back unchanged, as if one backing pixel were one
  // unit.
  if (!objc::responds(Id(), objc::sel<"convertPointFromBacking:">())) return point;
  return objc::send<NSPoint, "convertPointFromBacking:">(Id(), point);
}
NSRect NSView::BackingAlignedRect(NSRect rect, std::int64_t options) const {
  // In this case the rectangle comes back unaligned, so its edges may still lie between pixels.
  if (!objc::responds(Id(), objc::sel<"backingAlignedRect:options:">())) return rect;
  return objc::send<NSRect, "backingAlignedRect:options:">(Id(), rect, static_cast<std::uint64_t>(options));
}

NSRect NSView::AdjustScroll(NSRect proposed) const { return objc::send<NSRect, "adjustScroll:">(Id(), proposed); }
bool NSView::Autoscroll(const std::shared_ptr<NSEvent>& event) {
  return objc::send<BOOL, "autoscroll:">(Id(), requiredIdOf(event, "Autoscroll")) != 0;
}
void NSView::ScrollPoint(NSPoint point) { objc::send<void, "scrollPoint:">(Id(), point); }
void NSView::ScrollRectBy(NSRect rect, NSPoint offset) {
  // The native message takes the offset as a size, whose sides may be negative here: {3, -4}
  // becomes width 3 and height -4.
  objc::send<void, "scrollRect:by:">(Id(), rect, NSSize{offset.x, offset.y});
}
// False also when the rectangle was visible already and nothing had to scroll.
bool NSView::ScrollRectToVisible(NSRect rect) { return objc::send<BOOL, "scrollRectToVisible:">(Id(), rect) != 0; }

NSView::NSFocusRingType NSView::DefaultFocusRingType() const {
  // A class method, so it goes to ClassObjectID() and not to the view; DefaultMenu does the same.
  return static_cast<NSFocusRingType>(objc::send<objc::NativeEnum, "defaultFocusRingType">(ClassObjectID()));
}
void NSView::DrawFocusRingMask() { sendSupported<void, "NSView", "drawFocusRingMask">(Id()); }
NSRect NSView::FocusRingMaskBounds() const { return sendSupported<NSRect, "NSView", "focusRingMaskBounds">(Id()); }
void NSView::NoteFocusRingMaskChanged() { sendSupported<void, "NSView", "noteFocusRingMaskChanged">(Id()); }
void NSView::setKeyboardFocusRingNeedsDisplayInRect(NSRect rect) {
  objc::send<void, "setKeyboardFocusRingNeedsDisplayInRect:">(Id(), rect);
}
std::shared_ptr<NSView> NSView::NextValidKeyView() const {
  return wrapAlways<NSView>(objc::send<::id, "nextValidKeyView">(Id()));
}
std::shared_ptr<NSView> NSView::PreviousValidKeyView() const {
  return wrapAlways<NSView>(objc::send<::id, "previousValidKeyView">(Id()));
}
bool NSView::NeedsPanelToBecomeKey() const { return objc::send<BOOL, "needsPanelToBecomeKey">(Id()) != 0; }
std::shared_ptr<NSMenu> NSView::MenuForEvent(const std::shared_ptr<NSEvent>& event) const {
  return wrapAlways<NSMenu>(objc::send<::id, "menuForEvent:">(Id(), requiredIdOf(event, "MenuForEvent")));
}
std::shared_ptr<NSMenu> NSView::DefaultMenu() const {
  return wrapAlways<NSMenu>(objc::send<::id, "defaultMenu">(ClassObjectID()));
}
bool NSView::ShouldDelayWindowOrderingForEvent(const std::shared_ptr<NSEvent>& event) const {
  return objc::send<BOOL, "shouldDelayWindowOrderingForEvent:">(
             Id(), requiredIdOf(event, "ShouldDelayWindowOrderingForEvent")) != 0;
}

std::int64_t NSView::AddToolTipRectOwnerUserData(NSRect rect, ::id owner, void* userData) {
  // The owner and the user data pass as raw pointers and are not retained, so both must outlive
  // the tool tip. The returned tag is what RemoveToolTip needs to take this one rectangle away.
  return objc::send<std::int64_t, "addToolTipRect:owner:userData:">(Id(), rect, owner, userData);
}
void NSView::RemoveToolTip(std::int64_t tag) { objc::send<void, "removeToolTip:">(Id(), tag); }
void NSView::RemoveAllToolTips() { objc::send<void, "removeAllToolTips">(Id()); }
std::int64_t NSView::AddTrackingRect(NSRect rect, ::id owner, void* userData, bool assumeInside) {
  // With assumeInside true the first event comes when the pointer leaves the rectangle, with false
  // when it enters. The rectangle does not follow later changes of the view's geometry: remove it
  // by its tag and add it again. The owner is not retained here either.
  return objc::send<std::int64_t, "addTrackingRect:owner:userData:assumeInside:">(Id(), rect, owner, userData,
                                                                                  static_cast<BOOL>(assumeInside));
}
void NSView::RemoveTrackingRect(std::int64_t tag) { objc::send<void, "removeTrackingRect:">(Id(), tag); }

bool NSView::EnterFullScreenModeWithOptions(const std::shared_ptr<NSScreen>& screen,
                                            const std::shared_ptr<NSDictionary>& options) {
  ::id target = requiredIdOf(screen, "EnterFullScreenModeWithOptions");
  // The screen is required and was resolved first; the options are not, as the native message
  // accepts nil for them. The result tells whether the view entered full screen mode.
  return sendSupported<BOOL, "NSView", "enterFullScreenMode:withOptions:">(Id(), target, idOf(options)) != 0;
}

}  // namespace Cocoa
