// The view's properties: each read or write is one message.
#include "native/appkit/NSMenuItem.h"
#include "native/appkit/NSView.h"
#include "native/appkit/NSWindow.h"
#include "native/appkit/Wrapping.h"
#include "native/foundation/NSArray.h"
#include "native/foundation/NSString.h"
#include "native/appkit/Unsupported.h"
#include "platform/objc/Strings.h"

namespace Cocoa {

// The flags in this file travel as BOOL: reads compare with 0 to get a bool, and writes cast back
// so that the message carries the native type.
bool NSView::AutoresizesSubviews() const { return objc::send<BOOL, "autoresizesSubviews">(Id()) != 0; }
void NSView::AutoresizesSubviews(bool value) { objc::send<void, "setAutoresizesSubviews:">(Id(), static_cast<BOOL>(value)); }
std::int64_t NSView::AutoresizingMask() const {
  // The native mask is unsigned while this interface is signed. The cast keeps the bits, so width
  // plus height, 2 | 16 = 18, reads as 18.
  return static_cast<std::int64_t>(objc::send<std::uint64_t, "autoresizingMask">(Id()));
}
void NSView::AutoresizingMask(std::int64_t value) {
  // The reverse cast also keeps the bits and checks nothing: -1 goes out as a mask with all 64
  // bits set.
  objc::send<void, "setAutoresizingMask:">(Id(), static_cast<std::uint64_t>(value));
}
NSRect NSView::Bounds() const { return objc::send<NSRect, "bounds">(Id()); }
void NSView::Bounds(NSRect value) { objc::send<void, "setBounds:">(Id(), value); }
double NSView::BoundsRotation() const { return objc::send<double, "boundsRotation">(Id()); }
bool NSView::CanBecomeKeyView() const { return objc::send<BOOL, "canBecomeKeyView">(Id()) != 0; }
bool NSView::CanDraw() const { return objc::send<BOOL, "canDraw">(Id()) != 0; }
// Where the platform does not answer the selector, this reads false, whatever was set before.
bool NSView::CanDrawConcurrently() const { return sendSupported<BOOL, "NSView", "canDrawConcurrently">(Id()) != 0; }
void NSView::CanDrawConcurrently(bool value) {
  sendSupported<void, "NSView", "setCanDrawConcurrently:">(Id(), static_cast<BOOL>(value));
}
std::shared_ptr<NSMenuItem> NSView::EnclosingMenuItem() const {
  // An unanswered message gives nil, which wrapAlways still wraps, so the caller gets a wrapper of
  // nil and not nullptr.
  return wrapAlways<NSMenuItem>(sendSupported<::id, "NSView", "enclosingMenuItem">(Id()));
}
::id NSView::EnclosingScrollView() const { return objc::send<::id, "enclosingScrollView">(Id()); }
NSView::NSFocusRingType NSView::FocusRingType() const {
  // The cast does not check the range, so a native value other than 0, 1 or 2 would come back as
  // an enumerator without a name.
  return static_cast<NSFocusRingType>(objc::send<objc::NativeEnum, "focusRingType">(Id()));
}
void NSView::FocusRingType(NSFocusRingType value) {
  // The enumerators carry the native numbers, so Exterior goes out as 2 without a lookup table;
  // renumbering them would change what is sent.
  objc::send<void, "setFocusRingType:">(Id(), static_cast<objc::NativeEnum>(value));
}
// The frame is measured in the superview's coordinates and the bounds in the view's own, so the
// two rectangles are not interchangeable.
NSRect NSView::Frame() const { return objc::send<NSRect, "frame">(Id()); }
void NSView::Frame(NSRect value) { objc::send<void, "setFrame:">(Id(), value); }
double NSView::FrameRotation() const { return objc::send<double, "frameRotation">(Id()); }
void NSView::FrameRotation(double value) { objc::send<void, "setFrameRotation:">(Id(), value); }
// Reader and writer share one name and are told apart by the argument, but their selectors differ:
// isHidden to read, setHidden: to write.
bool NSView::Hidden() const { return objc::send<BOOL, "isHidden">(Id()) != 0; }
void NSView::Hidden(bool value) { objc::send<void, "setHidden:">(Id(), static_cast<BOOL>(value)); }
// A view that is not hidden itself but sits in a hidden superview answers false to Hidden and true
// here.
bool NSView::HiddenOrHasHiddenAncestor() const { return objc::send<BOOL, "isHiddenOrHasHiddenAncestor">(Id()) != 0; }
bool NSView::InLiveResize() const { return objc::send<BOOL, "inLiveResize">(Id()) != 0; }
bool NSView::IsFlipped() const { return objc::send<BOOL, "isFlipped">(Id()) != 0; }
bool NSView::IsInFullScreenMode() const { return sendSupported<BOOL, "NSView", "isInFullScreenMode">(Id()) != 0; }
bool NSView::IsOpague() const { return objc::send<BOOL, "isOpaque">(Id()) != 0; }
bool NSView::IsRotatedFromBase() const { return objc::send<BOOL, "isRotatedFromBase">(Id()) != 0; }
bool NSView::IsRotatedOrScaledFromBase() const { return objc::send<BOOL, "isRotatedOrScaledFromBase">(Id()) != 0; }
bool NSView::NeedsDisplay() const { return objc::send<BOOL, "needsDisplay">(Id()) != 0; }
// True only marks the view; the drawing follows in a later display pass or through
// displayIfNeeded.
void NSView::NeedsDisplay(bool value) { objc::send<void, "setNeedsDisplay:">(Id(), static_cast<BOOL>(value)); }
std::shared_ptr<NSView> NSView::NextKeyView() const {
  return wrapAlways<NSView>(objc::send<::id, "nextKeyView">(Id()));
}
void NSView::NextKeyView(const std::shared_ptr<NSView>& value) {
  // The value is checked while the arguments are evaluated, so nullptr raises before any message
  // goes out and the present key view stays. Passing nullptr is therefore no way to clear the
  // link.
  objc::send<void, "setNextKeyView:">(Id(), requiredIdOf(value, "NextKeyView"));
}
std::shared_ptr<NSView> NSView::OpaqueAncestor() const {
  return wrapAlways<NSView>(objc::send<::id, "opaqueAncestor">(Id()));
}
bool NSView::PostsBoundsChangedNotifications() const { return objc::send<BOOL, "postsBoundsChangedNotifications">(Id()) != 0; }
void NSView::PostsBoundsChangedNotifications(bool value) {
  objc::send<void, "setPostsBoundsChangedNotifications:">(Id(), static_cast<BOOL>(value));
}
bool NSView::PostsFrameChangedNotifications() const { return objc::send<BOOL, "postsFrameChangedNotifications">(Id()) != 0; }
void NSView::PostsFrameChangedNotifications(bool value) { objc::send<void, "setPostsFrameChangedNotifications:">(Id(), static_cast<BOOL>(value)); }
bool NSView::PreservesContentDuringLiveResize() const { return objc::send<BOOL, "preservesContentDuringLiveResize">(Id()) != 0; }
std::shared_ptr<NSView> NSView::PreviousKeyView() const {
  return wrapAlways<NSView>(objc::send<::id, "previousKeyView">(Id()));
}
bool NSView::ShouldDrawColor() const { return objc::send<BOOL, "shouldDrawColor">(Id()) != 0; }
std::shared_ptr<NSArray> NSView::Subviews() const { return wrapAlways<NSArray>(objc::send<::id, "subviews">(Id())); }
void NSView::Subviews(const std::shared_ptr<NSArray>& value) {
  // Sets the whole list of subviews in one message, whereas AddSubview in the header adds a single
  // view.
  objc::send<void, "setSubviews:">(Id(), requiredIdOf(value, "Subviews"));
}
// For a view without a superview this is a wrapper of nil, so a loop up the hierarchy must test
// the wrapped reference; testing the pointer would not end it.
std::shared_ptr<NSView> NSView::Superview() const { return wrapAlways<NSView>(objc::send<::id, "superview">(Id())); }
// A plain NSView answers -1, and subclasses supply tags of their own.
std::int64_t NSView::Tag() const { return objc::send<std::int64_t, "tag">(Id()); }
std::shared_ptr<NSString> NSView::Tooltip() const {
  // The text is copied into a new string, so changing that string does not alter the view's
  // tooltip. No tooltip and an empty one look the same here.
  return std::make_shared<NSString>(objc::text(objc::send<::id, "toolTip">(Id())));
}
void NSView::Tooltip(const std::shared_ptr<NSString>& value) {
  objc::send<void, "setToolTip:">(Id(), requiredIdOf(value, "Tooltip"));
}
NSRect NSView::VisibleRect() const { return objc::send<NSRect, "visibleRect">(Id()); }
bool NSView::WantsDefaultClipping() const { return objc::send<BOOL, "wantsDefaultClipping">(Id()) != 0; }
bool NSView::WantsLayer() const { return sendSupported<BOOL, "NSView", "wantsLayer">(Id()) != 0; }
// Layers are not answered on this platform, so WantsLayer(true) sends nothing and a following
// WantsLayer() still reads false.
void NSView::WantsLayer(bool value) { sendSupported<void, "NSView", "setWantsLayer:">(Id(), static_cast<BOOL>(value)); }
// A view that is in no window gives a wrapper of nil, so the wrapped reference is what tells
// whether it has one.
std::shared_ptr<NSWindow> NSView::Window() const { return wrapAlways<NSWindow>(objc::send<::id, "window">(Id())); }

}  // namespace Cocoa
