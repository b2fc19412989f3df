// The window's instance operations and the class-side members of the window class.
#include "native/appkit/DragStart.h"
#include "native/appkit/NSDrawer.h"
#include "native/appkit/NSEvent.h"
#include "native/appkit/NSPasteboard.h"
#include "native/text/NSText.h"
#include "native/appkit/NSView.h"
#include "native/appkit/NSWindow.h"
#include "native/appkit/Wrapping.h"
#include "native/core/ApplicationObject.h"
#include "native/core/Frameworks.h"
#include "native/foundation/NSArray.h"
#include "native/foundation/NSData.h"
#include "native/foundation/NSNumber.h"
#include "native/graphics/NSColor.h"
#include "native/graphics/NSImage.h"
#include "native/appkit/Unsupported.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/framework/gui/Window.h"
#include "platform/objc/Strings.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace Cocoa {

namespace {

// Each element of a native array (none for nil) in a new retaining wrapper.
template <class Wrapper>
std::vector<std::shared_ptr<Wrapper>> wrapEach(::id array) {
  std::vector<std::shared_ptr<Wrapper>> wrappers;
  if (array == nullptr) return wrappers;
  // The false makes this wrapper retain the array instead of adopting it, so the array stays alive
  // while its elements are being wrapped and the caller's reference is untouched.
  const NSArray elements(array, false);
  for (std::uint64_t i = 0; i < elements.Count(); ++i) {
    wrappers.push_back(wrapAlways<Wrapper>(elements.Value(static_cast<std::int64_t>(i))));
  }
  return wrappers;
}

// The backing store's pixels per point; 1 where the window does not say.
double backingScale(::id window) {
  // The selector is asked for first because a window that lacks it would raise on the message.
  const double scale =
      objc::responds(window, objc::sel<"backingScaleFactor">()) ? objc::send<double, "backingScaleFactor">(window) : 1;
  // ConvertRectFromBacking divides by this value, so a zero or negative answer must not get
  // through; it becomes 1, which leaves rectangles unchanged.
  return scale > 0 ? scale : 1;
}

// Origin and size are both multiplied, so the rectangle scales about the point (0, 0). At factor
// 2, origin (10, 5) with size 20 by 8 becomes origin (20, 10) with size 40 by 16; factor 0.5 turns
// it back.
NSRect scaled(NSRect rect, double factor) {
  return {{rect.origin.x * factor, rect.origin.y * factor}, {rect.size.width * factor, rect.size.height * factor}};
}

// A value moved to a whole pixel as its option bits say (bit `index` inward, 8 + index outward,
// 16 + index nearest; the nearer wins), inward being down where `downIsInward`; nothing when no bit
// is set. Indexes 0-3 are the minimum x, minimum y, maximum x and maximum y edges, 4-5 the width and
// the height.
std::optional<double> aligned(double value, int index, bool downIsInward, std::uint64_t options) {
  // For index 2, the maximum x edge, this looks at bit 2 for inward, bit 10 for outward and bit 18
  // for nearest.
  const auto set = [&](int from) { return (options >> (from + index) & 1) != 0; };
  // The order of these tests is the precedence: nearest, then outward, then inward. A minimum edge
  // at 10.4 goes to 10 outward and 11 inward; a maximum edge at 20.6 goes to 21 outward and 20
  // inward. Halves round away from zero, so 2.5 becomes 3 and -2.5 becomes -3.
  if (set(16)) return std::round(value);
  if (set(8)) return downIsInward ? std::ceil(value) : std::floor(value);
  if (set(0)) return downIsInward ? std::floor(value) : std::ceil(value);
  return std::nullopt;
}

// One axis (0 for x, 1 for y) as its origin and length: an aligned length keeps the edge given with
// it; edges without options go outward.
std::pair<double, double> alignedAxis(double origin, double length, int axis, std::uint64_t options) {
  // The axis number is also the offset into the option indexes: x uses 0, 2 and 4, y uses 1, 3 and
  // 5. For a minimum edge inward is up, hence false here and true for the maximum edge and the
  // length.
  const auto low = aligned(origin, axis, false, options);
  const auto high = aligned(origin + length, axis + 2, true, options);
  const auto size = aligned(length, axis + 4, true, options);
  // Only the maximum edge was asked for along with the length, so that edge stays put and the
  // origin is counted back from it. Origin 1.3 and length 4.4 end at 5.7; with the maximum edge
  // outward (6) and the length nearest (4), the result starts at 2.
  if (size.has_value() && !low.has_value() && high.has_value()) return {*high - *size, *size};
  const double start = low.value_or(std::floor(origin));
  // An aligned length wins over the maximum edge when the minimum edge is given too, or when
  // neither edge is.
  if (size.has_value()) return {start, *size};
  // Inward edges can cross on a short span: origin 1.2 and length 0.5 give a start of 2 and an end
  // of 1, and the length is held at 0 instead of -1. Without options the same span runs from 1 to
  // 2.
  return {start, std::max(high.value_or(std::ceil(origin + length)) - start, 0.0)};
}

// The rectangle must already be in pixels; the two axes are aligned independently of each other.
NSRect alignedToPixels(NSRect rect, std::uint64_t options) {
  const auto [x, width] = alignedAxis(rect.origin.x, rect.size.width, 0, options);
  const auto [y, height] = alignedAxis(rect.origin.y, rect.size.height, 1, options);
  return {{x, y}, {width, height}};
}

// Edges and style masks are widened before sending, because the native methods take them as
// NSUInteger, which is 64 bits wide on a 64-bit platform.
std::uint64_t edgeOf(NSWindow::NSRectEdge edge) { return static_cast<std::uint64_t>(edge); }
std::uint64_t maskOf(std::uint32_t styleMask) { return styleMask; }

// The text of the exported constant named N, looked up until it is found.
template <objc::Name N>
std::string constantOnce() {
  // Each name N instantiates its own copy of this function and so has its own cache. An empty text
  // counts as not found, so a missing constant costs a lookup on every call.
  static std::string cache;
  if (cache.empty()) cache = StringConstant(N.text);
  return cache;
}

constexpr std::uint32_t kHUDStyle = 0x2011;  // titled, utility, heads-up display
constexpr std::uint32_t kClosable = 2;
constexpr std::uint32_t kResizable = 8;

}  // namespace

// The header only declares this template, so the actions that use it have to be defined in this
// source file. Passing Id() twice makes the window both receiver and sender.
template <objc::Name N>
void NSWindow::sendAsSender() {
  objc::send<void, N>(Id(), Id());
}

void NSWindow::Center() { objc::send<void, "center">(Id()); }
void NSWindow::Close() { objc::send<void, "close">(Id()); }
void NSWindow::DisableCursorRects() { objc::send<void, "disableCursorRects">(Id()); }
// Flushing stays off until EnableFlushWindow is called, so a caller must reach the matching enable
// on every path, errors included.
void NSWindow::DisableFlushWindow() { objc::send<void, "disableFlushWindow">(Id()); }
void NSWindow::DisableKeyEquivalentForDefaultButtonCell() {
  objc::send<void, "disableKeyEquivalentForDefaultButtonCell">(Id());
}
// Messages that some platforms lack go through sendSupported, which turns them into the quiet
// no-ops the header promises; a plain send would raise there. Keep to it when adding a message
// that GNUstep may not implement.
void NSWindow::DisableScreenUpdatesUntilFlush() { sendSupported<void, "NSWindow", "disableScreenUpdatesUntilFlush">(Id()); }
void NSWindow::DisableSnapshotRestoration() { sendSupported<void, "NSWindow", "disableSnapshotRestoration">(Id()); }
void NSWindow::DiscardCachedImage() { objc::send<void, "discardCachedImage">(Id()); }
void NSWindow::Display() { objc::send<void, "display">(Id()); }
void NSWindow::DisplayIfNeeded() { objc::send<void, "displayIfNeeded">(Id()); }
void NSWindow::EnableCursorRects() { objc::send<void, "enableCursorRects">(Id()); }
void NSWindow::EnableFlushWindow() { objc::send<void, "enableFlushWindow">(Id()); }
void NSWindow::EnableKeyEquivalentForDefaultButtonCell() {
  objc::send<void, "enableKeyEquivalentForDefaultButtonCell">(Id());
}
void NSWindow::EnableSnapshotRestoration() { sendSupported<void, "NSWindow", "enableSnapshotRestoration">(Id()); }
void NSWindow::FlushWindow() { objc::send<void, "flushWindow">(Id()); }
void NSWindow::FlushWindowIfNeeded() { objc::send<void, "flushWindowIfNeeded">(Id()); }
void NSWindow::InvalidateShadow() { objc::send<void, "invalidateShadow">(Id()); }
void NSWindow::LayoutIfNeeded() { sendSupported<void, "NSWindow", "layoutIfNeeded">(Id()); }
void NSWindow::MakeKeyWindow() { objc::send<void, "makeKeyWindow">(Id()); }
void NSWindow::MakeMainWindow() { objc::send<void, "makeMainWindow">(Id()); }
void NSWindow::OrderFrontRegardless() { objc::send<void, "orderFrontRegardless">(Id()); }
void NSWindow::RecalculateKeyViewLoop() { objc::send<void, "recalculateKeyViewLoop">(Id()); }
void NSWindow::ResetCursorRects() { objc::send<void, "resetCursorRects">(Id()); }
void NSWindow::RestoreCachedImage() { objc::send<void, "restoreCachedImage">(Id()); }
void NSWindow::UnregisterDraggedTypes() { objc::send<void, "unregisterDraggedTypes">(Id()); }
void NSWindow::Update() { objc::send<void, "update">(Id()); }
void NSWindow::UpdateConstraintsIfNeeded() { sendSupported<void, "NSWindow", "updateConstraintsIfNeeded">(Id()); }

void NSWindow::Deminiaturize() { sendAsSender<"deminiaturize:">(); }
void NSWindow::MakeKeyAndOrderFront() { sendAsSender<"makeKeyAndOrderFront:">(); }
void NSWindow::Miniaturize() { sendAsSender<"miniaturize:">(); }
void NSWindow::OrderBack() { sendAsSender<"orderBack:">(); }
void NSWindow::OrderFront() { sendAsSender<"orderFront:">(); }
void NSWindow::OrderOut() { sendAsSender<"orderOut:">(); }
void NSWindow::PerformClose() { sendAsSender<"performClose:">(); }
void NSWindow::PerformMiniaturize() { sendAsSender<"performMiniaturize:">(); }
void NSWindow::PerformZoom() { sendAsSender<"performZoom:">(); }
void NSWindow::Print() { sendAsSender<"print:">(); }
void NSWindow::RunToolbarCustomizationPalette() { sendAsSender<"runToolbarCustomizationPalette:">(); }
void NSWindow::SelectNextKeyView() { sendAsSender<"selectNextKeyView:">(); }
void NSWindow::SelectPreviousKeyView() { sendAsSender<"selectPreviousKeyView:">(); }
void NSWindow::ToggleFullScreen() { sendSupported<void, "NSWindow", "toggleFullScreen:">(Id(), Id()); }
void NSWindow::ToggleToolbar() { sendAsSender<"toggleToolbarShown:">(); }
void NSWindow::Zoom() { sendAsSender<"zoom:">(); }

void NSWindow::AddChildWindow(const std::shared_ptr<NSWindow>& child, NSWindowOrderingMode place) {
  objc::send<void, "addChildWindow:ordered:">(Id(), idOf(child), nativeOrdering(place));
}
NSWindow::NSLayoutAttribute NSWindow::AnchorAttribute(NSLayoutConstraintOrientation orientation) const {
  return static_cast<NSLayoutAttribute>(
      sendSupported<std::int64_t, "NSWindow", "anchorAttributeForOrientation:">(Id(), static_cast<std::int64_t>(orientation)));
}
// The native message takes the attribute first and the orientation second, the reverse of this
// signature. The content-border setter below swaps its edge and flag in the same way.
void NSWindow::AnchorAttribute(NSLayoutConstraintOrientation orientation, NSLayoutAttribute attribute) {
  sendSupported<void, "NSWindow", "setAnchorAttribute:forOrientation:">(Id(), static_cast<std::int64_t>(attribute),
                                                              static_cast<std::int64_t>(orientation));
}
double NSWindow::AnimationResizeTime(NSRect newFrame) const {
  return objc::send<double, "animationResizeTime:">(Id(), newFrame);
}
bool NSWindow::AutorecalculatesContentBorderThickness(NSRectEdge edge) const {
  return sendSupported<BOOL, "NSWindow", "autorecalculatesContentBorderThicknessForEdge:">(Id(), edgeOf(edge)) != 0;
}
void NSWindow::AutorecalculatesContentBorderThickness(NSRectEdge edge, bool flag) {
  sendSupported<void, "NSWindow", "setAutorecalculatesContentBorderThickness:forEdge:">(Id(), static_cast<BOOL>(flag),
                                                                              edgeOf(edge));
}
NSRect NSWindow::BackingAlignedRect(NSRect rect, std::uint64_t options) const {
  // A wrapper around nil answers a zero rectangle here and in both backing conversions, rather
  // than falling through to the arithmetic at scale 1.
  if (Id() == nullptr) return {};
  if (objc::responds(Id(), objc::sel<"backingAlignedRect:options:">()))
    return objc::send<NSRect, "backingAlignedRect:options:">(Id(), rect, options);
  // The fallback aligns in pixels and converts back to points. At scale 2 without options, x 1.3
  // and width 4.4 become 2.6 and 8.8 in pixels, go outward to the span from 2 to 12, and come back
  // as x 1 and width 5.
  return ConvertRectFromBacking(alignedToPixels(ConvertRectToBacking(rect), options));
}
void NSWindow::CacheImageInRect(NSRect rect) { objc::send<void, "cacheImageInRect:">(Id(), rect); }
NSPoint NSWindow::CascadeTopLeftFromPoint(NSPoint topLeft) {
  return objc::send<NSPoint, "cascadeTopLeftFromPoint:">(Id(), topLeft);
}
std::vector<std::shared_ptr<NSWindow>> NSWindow::ChildWindows() const {
  return wrapEach<NSWindow>(objc::send<::id, "childWindows">(Id()));
}
double NSWindow::ContentBorderThickness(NSRectEdge edge) const {
  return sendSupported<double, "NSWindow", "contentBorderThicknessForEdge:">(Id(), edgeOf(edge));
}
void NSWindow::ContentBorderThickness(NSRectEdge edge, double thickness) {
  // Where the window has no content borders nothing changes, its backing store included.
  if (!objc::responds(Id(), objc::sel<"setContentBorderThickness:forEdge:">())) return;
  // The thickness is set last: automatic recalculation has to be off for the edge by then, or it
  // could replace the value given here.
  BackingType(NSBackingStoreType::Buffered);
  AutorecalculatesContentBorderThickness(edge, false);
  objc::send<void, "setContentBorderThickness:forEdge:">(Id(), thickness, edgeOf(edge));
}
// Window coordinates grow upwards, so the bottom border lies on the minimum y edge and the top
// border on the maximum y edge.
double NSWindow::ContentBorderBottomThickness() const { return ContentBorderThickness(NSRectEdge::MinY); }
void NSWindow::ContentBorderBottomThickness(double thickness) { ContentBorderThickness(NSRectEdge::MinY, thickness); }
double NSWindow::ContentBorderTopThickness() const { return ContentBorderThickness(NSRectEdge::MaxY); }
void NSWindow::ContentBorderTopThickness(double thickness) { ContentBorderThickness(NSRectEdge::MaxY, thickness); }
// The instance forms of ContentRect and FrameRect use this window's own style; the static forms
// further down take a style mask and need no window. The two conversions are inverses of each
// other.
NSRect NSWindow::ContentRect(NSRect frameRect) const {
  return objc::send<NSRect, "contentRectForFrameRect:">(Id(), frameRect);
}
NSRect NSWindow::ConvertRectFromBacking(NSRect rect) const {
  if (Id() == nullptr) return {};
  if (objc::responds(Id(), objc::sel<"convertRectFromBacking:">()))
    return objc::send<NSRect, "convertRectFromBacking:">(Id(), rect);
  // The reciprocal undoes ConvertRectToBacking: at scale 2 each coordinate is halved. Both
  // fallbacks must use the same scale, or BackingAlignedRect would move rectangles that are
  // already aligned.
  return scaled(rect, 1 / backingScale(Id()));
}
NSRect NSWindow::ConvertRectFromScreen(NSRect rect) const {
  return objc::send<NSRect, "convertRectFromScreen:">(Id(), rect);
}
NSRect NSWindow::ConvertRectToBacking(NSRect rect) const {
  if (Id() == nullptr) return {};
  if (objc::responds(Id(), objc::sel<"convertRectToBacking:">()))
    return objc::send<NSRect, "convertRectToBacking:">(Id(), rect);
  return scaled(rect, backingScale(Id()));
}
NSRect NSWindow::ConvertRectToScreen(NSRect rect) const {
  return objc::send<NSRect, "convertRectToScreen:">(Id(), rect);
}
std::shared_ptr<NSData> NSWindow::DataWithEPS(NSRect rect) const {
  return wrapOrNil<NSData>(objc::send<::id, "dataWithEPSInsideRect:">(Id(), rect));
}
std::shared_ptr<NSData> NSWindow::DataWithPDF(NSRect rect) const {
  return wrapOrNil<NSData>(objc::send<::id, "dataWithPDFInsideRect:">(Id(), rect));
}
void NSWindow::DragImage(const std::shared_ptr<NSImage>& image, NSPoint at, NSSize offset,
                         const std::shared_ptr<NSEvent>& theEvent, const std::shared_ptr<NSPasteboard>& pasteboard,
                         const std::shared_ptr<NSObject>& source, bool slideBack) {
  if (!StartsADrag(theEvent)) return;
  objc::send<void, "dragImage:at:offset:event:pasteboard:source:slideBack:">(
      Id(), idOf(image), at, offset, idOf(theEvent), idOf(pasteboard), idOf(source), static_cast<BOOL>(slideBack));
}
// GNUstep's own "drawers" only logs that it is not implemented and answers nil; its drawers are
// windows of their own that know their parent, so they are found among the application's windows.
std::vector<std::shared_ptr<NSDrawer>> NSWindow::Drawers() const {
  ::id window = Id();
  const SEL drawers = objc::sel<"drawers">();
  // The implementations are compared, not the classes: a subclass that merely inherits "drawers"
  // still goes on to the search below, while one that overrides it is asked directly. A nil window
  // is sorted out first; its message answers nil, which gives an empty list.
  if (window == nullptr ||
      class_getMethodImplementation(object_getClass(window), drawers) !=
          class_getMethodImplementation(objc::cls<"NSWindow">(), drawers))
    return wrapEach<NSDrawer>(objc::send<::id, "drawers">(window));
  std::vector<std::shared_ptr<NSDrawer>> found;
  ::id windows = objc::send<::id, "windows">(objc::send<::id, "sharedApplication">(objc::cls<"NSApplication">()));
  const auto count = objc::send<std::uint64_t, "count">(windows);
  for (std::uint64_t i = 0; i < count; ++i) {
    ::id other = objc::send<::id, "objectAtIndex:">(windows, i);
    // Ordinary windows do not answer "drawer" and would raise, so that is asked before anything is
    // sent. The parent is compared by identity, which leaves out the drawers of other windows.
    if (objc::responds(other, objc::sel<"drawer">()) && objc::send<::id, "parentWindow">(other) == window)
      found.push_back(wrapAlways<NSDrawer>(objc::send<::id, "drawer">(other)));
  }
  return found;
}
std::shared_ptr<NSText> NSWindow::FieldEditor(bool createFlag, const std::shared_ptr<NSObject>& forObject) const {
  ::id object = requiredIdOf(forObject, "FieldEditor");
  return wrapOrNil<NSText>(objc::send<::id, "fieldEditor:forObject:">(Id(), static_cast<BOOL>(createFlag), object));
}
NSRect NSWindow::Frame() const { return objc::send<NSRect, "frame">(Id()); }
// The flags come before the rectangle here and after it in the native message. Both are bool, so
// swapping display and animate would compile without complaint.
void NSWindow::Frame(bool display, bool animate, NSRect rect) {
  objc::send<void, "setFrame:display:animate:">(Id(), rect, static_cast<BOOL>(display), static_cast<BOOL>(animate));
}
void NSWindow::Frame(bool display, NSRect rect) {
  objc::send<void, "setFrame:display:">(Id(), rect, static_cast<BOOL>(display));
}
// This places the lower left corner of the frame, FrameTopLeftPoint the upper left one; neither
// changes the size.
void NSWindow::FrameOrigin(NSPoint origin) { objc::send<void, "setFrameOrigin:">(Id(), origin); }
NSRect NSWindow::FrameRect(NSRect contentRect) const {
  return objc::send<NSRect, "frameRectForContentRect:">(Id(), contentRect);
}
void NSWindow::FrameTopLeftPoint(NSPoint topLeft) { objc::send<void, "setFrameTopLeftPoint:">(Id(), topLeft); }
void NSWindow::InvalidateCursorRects(const std::shared_ptr<NSView>& view) {
  // GNUstep reads the view's window without looking: no view has no cursor rectangles.
  if (idOf(view) == nullptr) return;
  objc::send<void, "invalidateCursorRectsForView:">(Id(), idOf(view));
}
bool NSWindow::MakeFirstResponder(const std::shared_ptr<NSResponder>& responder) {
  // False means the change was refused, for instance because the current first responder would not
  // give up its status. With nullptr the window itself becomes first responder.
  return objc::send<BOOL, "makeFirstResponder:">(Id(), idOf(responder)) != 0;
}
void NSWindow::MakeHUDWindow() {
  const std::shared_ptr<::Window> framework = Operator_Convert();
  // Thrown before the style is touched, so a window that no open framework window holds keeps its
  // present look.
  if (framework == nullptr) throw NilObjectException("MakeHUDWindow: no framework window holds this window");
  // The mask is built from scratch, not added to the current one, so other style bits are dropped
  // when it is set. A resizable window without a close button gets 0x2019, one with both gets
  // 0x201B.
  std::uint32_t style = kHUDStyle;
  if (framework->Resizeable()) style |= kResizable;
  if (framework->CloseButton()) style |= kClosable;
  StyleMask(style);
}
void NSWindow::OrderWindow(NSWindowOrderingMode place, std::int64_t relativeTo) {
  // relativeTo is a window number, not a wrapper or an index; 0 orders the window against all
  // others in its level.
  objc::send<void, "orderWindow:relativeTo:">(Id(), nativeOrdering(place), relativeTo);
}
void NSWindow::RegisterForDraggedTypes(const std::vector<std::string>& types) {
  // The list is a named local so that its native array stays alive until the message has returned.
  const NSArray list(types);
  objc::send<void, "registerForDraggedTypes:">(Id(), list.Id());
}
void NSWindow::RemoveChildWindow(const std::shared_ptr<NSWindow>& child) {
  objc::send<void, "removeChildWindow:">(Id(), idOf(child));
}
std::int64_t NSWindow::ResizeFlags() const { return objc::send<std::int64_t, "resizeFlags">(Id()); }
// The frame is stored in the user defaults under this name; SetFrame reads it back and RemoveFrame
// deletes it, so all three must be given the same name.
void NSWindow::SaveFrame(const std::string& name) const {
  objc::send<void, "saveFrameUsingName:">(Id(), objc::string(name));
}
void NSWindow::SelectFollowingKeyView(const std::shared_ptr<NSView>& view) {
  objc::send<void, "selectKeyViewFollowingView:">(Id(), idOf(view));
}
void NSWindow::SelectPrecedingKeyView(const std::shared_ptr<NSView>& view) {
  objc::send<void, "selectKeyViewPrecedingView:">(Id(), idOf(view));
}
bool NSWindow::SetFrame(const std::string& name) {
  return objc::send<BOOL, "setFrameUsingName:">(Id(), objc::string(name)) != 0;
}
bool NSWindow::SetFrame(const std::string& name, bool force) {
  return objc::send<BOOL, "setFrameUsingName:force:">(Id(), objc::string(name), static_cast<BOOL>(force)) != 0;
}
void NSWindow::SetTitleWithRepresentedFile(const std::shared_ptr<FolderItem>& file) {
  // The setter does the whole job, as it also derives the title from the file name; it is given
  // the full native path.
  if (file != nullptr) RepresentedFilename(file->NativePath());
}
::id NSWindow::StandardWindowButton(NSWindowButton button) const {
  return objc::send<::id, "standardWindowButton:">(Id(), static_cast<std::uint64_t>(button));
}
void NSWindow::Transparency(double alpha) {
  // The colour is read and checked before any setter runs, so a window without one is left
  // unchanged when this throws.
  const std::shared_ptr<NSColor> background = BackgroundColor();
  if (background == nullptr) throw NilObjectException("Transparency: the window has no background colour");
  // GNUstep's named colours (the window's own background among them) keep their alpha: an RGB
  // colour of the same components takes it. Any other colour, a pattern too, takes it itself.
  ::id rgb = background->ColorSpaceName() == "NSNamedColorSpace"
                 ? objc::send<::id, "colorUsingColorSpaceName:">(background->Id(), objc::string("NSCalibratedRGBColorSpace"))
                 : nullptr;
  // rgb is nil both for a colour that is not a named one and for a named one that could not be
  // converted; either way the background itself takes the alpha. The converted colour is wrapped
  // with false, retained and not adopted, because the message does not pass on ownership.
  const std::shared_ptr<NSColor> translucent =
      (rgb == nullptr ? background : std::make_shared<NSColor>(rgb, false))->ColorWithAlpha(alpha);
  // The window's own alpha multiplies with that of the colour: left at 0.5, it would show a
  // background of alpha 0.5 at 0.25 and would fade the controls too. It goes back to 1 so that
  // only the background is translucent.
  AlphaValue(1.0);
  // An opaque window is taken to cover everything behind it, so this has to be off for the
  // translucent background to show through.
  IsOpaque(false);
  BackgroundColor(translucent);
  // Comes last because the shadow follows what the window draws, and the shape computed for the
  // old background no longer fits.
  InvalidateShadow();
}
void NSWindow::UseOptimizedDrawing(bool flag) { objc::send<void, "useOptimizedDrawing:">(Id(), static_cast<BOOL>(flag)); }
void NSWindow::VisualizeConstraints(const std::shared_ptr<NSArray>& constraints) {
  sendSupported<void, "NSWindow", "visualizeConstraints:">(Id(), idOf(constraints));
}

// The class itself is the receiver of this and the following messages, so they work before any
// window has been made.
NSRect NSWindow::ContentRect(NSRect frameRect, std::uint32_t styleMask) {
  return objc::send<NSRect, "contentRectForFrameRect:styleMask:">(ClassRef(), frameRect, maskOf(styleMask));
}
// The native depth is a 32-bit enumeration; it is read at that width and then widened, since
// reading 64 bits could pick up undefined upper bits.
std::int64_t NSWindow::DefaultDepthLimit() { return objc::send<std::int32_t, "defaultDepthLimit">(ClassRef()); }
NSRect NSWindow::FrameRect(NSRect contentRect, std::uint32_t styleMask) {
  return objc::send<NSRect, "frameRectForContentRect:styleMask:">(ClassRef(), contentRect, maskOf(styleMask));
}
double NSWindow::MinFrameWidth(const std::string& title, std::uint32_t styleMask) {
  return objc::send<double, "minFrameWidthWithTitle:styleMask:">(ClassRef(), objc::string(title), maskOf(styleMask));
}
void NSWindow::RemoveFrame(const std::string& name) {
  objc::send<void, "removeFrameUsingName:">(ClassRef(), objc::string(name));
}
::id NSWindow::StandardWindowButton(NSWindowButton button, std::uint32_t styleMask) {
  return objc::send<::id, "standardWindowButton:forStyleMask:">(ClassRef(), static_cast<std::uint64_t>(button),
                                                                maskOf(styleMask));
}
std::int64_t NSWindow::WindowNumberAtPoint(NSPoint point, std::int64_t belowWindowNumber) {
  // A belowWindowNumber of 0 starts the search at the frontmost window; another number looks only
  // at windows behind that one.
  return objc::send<std::int64_t, "windowNumberAtPoint:belowWindowWithWindowNumber:">(ClassRef(), point,
                                                                                      belowWindowNumber);
}
std::vector<std::int64_t> NSWindow::WindowNumbers(std::uint32_t options) {
  std::vector<std::int64_t> numbers;
  // The question is put to the class object, because this is a class method and an instance would
  // not answer it.
  if (objc::responds(objc::asId(ClassRef()), objc::sel<"windowNumbersWithOptions:">())) {
    ::id list = objc::send<::id, "windowNumbersWithOptions:">(objc::asId(ClassRef()), maskOf(options));
    // The numbers keep the order of the native list, and a nil list leaves the result empty.
    for (const auto& number : wrapEach<NSNumber>(list)) numbers.push_back(number->IntegerValue());
    return numbers;
  }
  // GNUstep lists the application's windows front to back; those on screen are the list (it knows
  // no other application's windows and no other spaces, whatever the options ask).
  ::id application = applicationObject();
  // Without an application object there are no windows to list, so the answer is empty rather than
  // an error.
  if (application == nullptr) return numbers;
  for (const auto& window : wrapEach<NSWindow>(objc::send<::id, "orderedWindows">(application)))
    if (window->IsVisible()) numbers.push_back(window->WindowNumber());
  return numbers;
}
// These six return the text of the native constant, not its name, so the results can be used as
// they are for looking up entries in DeviceDescription().
std::string NSWindow::NSDeviceBitsPerSample() { return constantOnce<"NSDeviceBitsPerSample">(); }
std::string NSWindow::NSDeviceColorSpaceName() { return constantOnce<"NSDeviceColorSpaceName">(); }
std::string NSWindow::NSDeviceIsPrinter() { return constantOnce<"NSDeviceIsPrinter">(); }
std::string NSWindow::NSDeviceIsScreen() { return constantOnce<"NSDeviceIsScreen">(); }
std::string NSWindow::NSDeviceResolution() { return constantOnce<"NSDeviceResolution">(); }
std::string NSWindow::NSDeviceSize() { return constantOnce<"NSDeviceSize">(); }

}  // namespace Cocoa
