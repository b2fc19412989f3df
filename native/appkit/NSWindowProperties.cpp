// The window's properties: one message per read or write, except the bits of the collection
// behaviour and the style mask (read the word, write it back) and the gated properties.
#include "native/appkit/NSButtonCell.h"
#include "native/appkit/NSDockTile.h"
#include "native/appkit/NSEvent.h"
#include "native/graphics/NSGraphicsContext.h"
#include "native/appkit/NSToolbar.h"
#include "native/appkit/NSView.h"
#include "native/appkit/NSWindow.h"
#include "native/appkit/NSWindowController.h"
#include "native/appkit/Wrapping.h"
#include "native/core/SystemVersion.h"
#include "native/foundation/NSDictionary.h"
#include "native/graphics/NSColor.h"
#include "native/graphics/NSColorspace.h"
#include "native/graphics/NamedColorSpaces.h"
#include "platform/shims/AppKitSetters.h"
#include "native/graphics/NSImage.h"
#include "native/services/NSURL.h"
#include "native/appkit/Unsupported.h"
#include "platform/framework/mends/CollectionAndAspect.h"
#include "platform/framework/mends/ToolbarsOffBeforeDealloc.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/objc/Strings.h"

#include <optional>

namespace Cocoa {

namespace {

// The selector is a template argument, so each use names its message in angle brackets at compile
// time. The reply is received as BOOL and compared with zero, so any non-zero BOOL reads as true.
template <objc::Name N>
bool readBool(::id window) {
  return objc::send<BOOL, N>(window) != 0;
}
// The value is cast to BOOL before sending, so the argument has the type the Objective-C setter
// expects and not the C++ bool.
template <objc::Name N>
void writeBool(::id window, bool value) {
  objc::send<void, N>(window, static_cast<BOOL>(value));
}
// The counterpart of readBool for selectors that not every window class or system implements. It
// goes through sendIfAnswered instead of a plain send, and a zero result reads as false.
template <objc::Name N>
bool readBoolIfAnswered(::id window) {
  return sendIfAnswered<BOOL, N>(window) != 0;
}
// The setter form for optional selectors. It returns nothing, so a caller cannot tell from it
// whether the window took the value; read the property back if that matters.
template <objc::Name N>
void writeBoolIfAnswered(::id window, bool value) {
  sendIfAnswered<void, N>(window, static_cast<BOOL>(value));
}
// Receives the reply as an object and converts it with objc::text, so callers hold a std::string
// and never the Objective-C string itself.
template <objc::Name N>
std::string readText(::id window) {
  return objc::text(objc::send<::id, N>(window));
}
// Builds an Objective-C string from value for the one message. It fits setters that return void;
// FrameAutosaveName sends its own message because that setter returns a BOOL.
template <objc::Name N>
void writeText(::id window, const std::string& value) {
  objc::send<void, N>(window, objc::string(value));
}

// Whether the windows answer a selector, asked of the first real window and kept from then on.
bool answeredOnce(std::optional<bool>& answer, ::id window, SEL s) {
  // A null window must not settle the question, so nothing is stored for it and the call returns
  // false. For example, a first call with null gives false and leaves answer empty, a second with
  // a window that responds stores true, and every later call returns true without asking again.
  // The stored answer covers all windows, so it suits selectors whose presence depends on the
  // system and not on one window's subclass.
  if (!answer.has_value() && window != nullptr) answer = objc::responds(window, s);
  return answer.value_or(false);
}

// These values are AppKit's own NSWindowCollectionBehavior bits, so they must not be renumbered.
// Each is a single bit, which lets collectionBit test one with a plain comparison against zero and
// change it without disturbing the rest.
constexpr std::int64_t kCanJoinAllSpaces = 0x1;
constexpr std::int64_t kMoveToActiveSpace = 0x2;
constexpr std::int64_t kManaged = 0x4;
constexpr std::int64_t kTransient = 0x8;
constexpr std::int64_t kStationary = 0x10;
constexpr std::int64_t kParticipatesInCycle = 0x20;
constexpr std::int64_t kIgnoresCycle = 0x40;
constexpr std::int64_t kFullScreenPrimary = 0x80;
constexpr std::int64_t kFullScreenAuxiliary = 0x100;
// The next two masks belong to the style mask, a different word from the collection behaviour.
// Pass them to styleBit only; handed to collectionBit they would compile and touch the wrong
// property.
constexpr std::uint32_t kFullScreenStyle = 0x4000;
constexpr std::uint32_t kFullSizeContentViewStyle = 0x8000;

}  // namespace

// Reads the whole word through CollectionBehavior(), so the mend taken there is in place before
// the window is asked.
bool NSWindow::collectionBit(std::int64_t mask) const { return (CollectionBehavior() & mask) != 0; }
// Read, change one bit, write back. With a word of 0x81, turning 0x80 off writes 0x01, and turning
// 0x100 on writes 0x181. Bits outside the mask are kept, so setting one behaviour does not clear a
// related one; a caller swapping two behaviours has to turn the old one off itself. The word is
// written even when the bit already has the wanted value.
void NSWindow::collectionBit(std::int64_t mask, bool on) {
  const std::int64_t word = CollectionBehavior();
  CollectionBehavior(on ? word | mask : word & ~mask);
}
// Works on the 32-bit word that StyleMask() returns, which is why the masks for it are declared as
// 32-bit values.
bool NSWindow::styleBit(std::uint32_t mask) const { return (StyleMask() & mask) != 0; }
// The same read and write back for the style mask. A word of 0x000F with 0x8000 turned on becomes
// 0x800F, so the title bar and button bits already set survive. The write goes through
// StyleMask(value), which installs the setter shims first.
void NSWindow::styleBit(std::uint32_t mask, bool on) {
  const std::uint32_t word = StyleMask();
  StyleMask(on ? word | mask : word & ~mask);
}

bool NSWindow::AcceptsMouseMovedEvents() const { return readBool<"acceptsMouseMovedEvents">(Id()); }
void NSWindow::AcceptsMouseMovedEvents(bool value) { writeBool<"setAcceptsMouseMovedEvents:">(Id(), value); }
bool NSWindow::AllowsConcurrentViewDrawing() const { return readBoolIfAnswered<"allowsConcurrentViewDrawing">(Id()); }
void NSWindow::AllowsConcurrentViewDrawing(bool value) {
  writeBoolIfAnswered<"setAllowsConcurrentViewDrawing:">(Id(), value);
}
bool NSWindow::AllowsToolTipsWhenApplicationIsInactive() const {
  return readBool<"allowsToolTipsWhenApplicationIsInactive">(Id());
}
void NSWindow::AllowsToolTipsWhenApplicationIsInactive(bool value) {
  writeBool<"setAllowsToolTipsWhenApplicationIsInactive:">(Id(), value);
}
// AppKit's range runs from 0.0 for fully transparent to 1.0 for fully opaque. The value is passed
// on as given, with no clamping here.
double NSWindow::AlphaValue() const { return objc::send<double, "alphaValue">(Id()); }
void NSWindow::AlphaValue(double value) { objc::send<void, "setAlphaValue:">(Id(), value); }
NSWindow::NSWindowAnimationBehavior NSWindow::AnimationBehavior() const {
  // The getter and the setter each keep their own cached answer, because they ask about different
  // selectors and one being present does not prove the other is.
  static std::optional<bool> answered;
  // Where the selector is not answered, or no real window has been seen yet, the reading is
  // Default and no message is sent.
  if (!answeredOnce(answered, Id(), objc::sel<"animationBehavior">())) return NSWindowAnimationBehavior::Default;
  return static_cast<NSWindowAnimationBehavior>(objc::send<std::int64_t, "animationBehavior">(Id()));
}
void NSWindow::AnimationBehavior(NSWindowAnimationBehavior value) {
  static std::optional<bool> answered;
  // A window without the setter ignores the write silently, which matches the getter reporting
  // Default there.
  if (!answeredOnce(answered, Id(), objc::sel<"setAnimationBehavior:">())) return;
  objc::send<void, "setAnimationBehavior:">(Id(), static_cast<std::int64_t>(value));
}
bool NSWindow::AreCursorRectsEnabled() const { return readBool<"areCursorRectsEnabled">(Id()); }
NSSize NSWindow::AspectRatio() const {
  // The mend has to be taken before the message goes out. AspectRatio, ContentAspectRatio and
  // CollectionBehavior all keep this order in both their getter and setter, so a new accessor for
  // any of these selectors should do the same.
  CollectionAndAspect::Take();
  return objc::send<NSSize, "aspectRatio">(Id());
}
// AppKit treats the aspect ratio and the resize increments as alternatives: setting one cancels
// the other, so the last of the two to be written decides how the window resizes.
void NSWindow::AspectRatio(NSSize value) {
  CollectionAndAspect::Take();
  objc::send<void, "setAspectRatio:">(Id(), value);
}
std::shared_ptr<NSWindow> NSWindow::AttachedSheet() const {
  return wrapOrNil<NSWindow>(objc::send<::id, "attachedSheet">(Id()));
}
bool NSWindow::Autodisplay() const { return readBool<"isAutodisplay">(Id()); }
void NSWindow::Autodisplay(bool value) { writeBool<"setAutodisplay:">(Id(), value); }
bool NSWindow::AutorecalculatesKeyViewLoop() const { return readBool<"autorecalculatesKeyViewLoop">(Id()); }
void NSWindow::AutorecalculatesKeyViewLoop(bool value) { writeBool<"setAutorecalculatesKeyViewLoop:">(Id(), value); }
std::shared_ptr<NSColor> NSWindow::BackgroundColor() const {
  return wrapOrNil<NSColor>(objc::send<::id, "backgroundColor">(Id()));
}
void NSWindow::BackgroundColor(const std::shared_ptr<NSColor>& value) {
  objc::send<void, "setBackgroundColor:">(Id(), idOf(value));
}
// The backing location is sent through sendSupported, which is given the class name along with the
// selector. Unlike BackingScaleFactor, no substitute value is chosen here.
NSWindow::NSWindowBackingLocation NSWindow::BackingLocation() const {
  return static_cast<NSWindowBackingLocation>(sendSupported<std::uint64_t, "NSWindow", "backingLocation">(Id()));
}
double NSWindow::BackingScaleFactor() const {
  // A window that does not know the selector is taken to have one pixel per point, so code
  // multiplying by the factor still gets usable sizes. The question is asked on every call, not
  // cached.
  if (!objc::responds(Id(), objc::sel<"backingScaleFactor">())) return 1.0;
  return objc::send<double, "backingScaleFactor">(Id());
}
NSWindow::NSBackingStoreType NSWindow::BackingType() const {
  return static_cast<NSBackingStoreType>(objc::send<std::uint64_t, "backingType">(Id()));
}
void NSWindow::BackingType(NSBackingStoreType value) {
  objc::send<void, "setBackingType:">(Id(), static_cast<std::uint64_t>(value));
}
bool NSWindow::CanBecomeKeyWindow() const { return readBool<"canBecomeKeyWindow">(Id()); }
bool NSWindow::CanBecomeMainWindow() const { return readBool<"canBecomeMainWindow">(Id()); }
bool NSWindow::CanBecomeVisibleWithoutLogin() const { return readBoolIfAnswered<"canBecomeVisibleWithoutLogin">(Id()); }
void NSWindow::CanBecomeVisibleWithoutLogin(bool value) {
  writeBoolIfAnswered<"setCanBecomeVisibleWithoutLogin:">(Id(), value);
}
bool NSWindow::CanHide() const { return readBool<"canHide">(Id()); }
void NSWindow::CanHide(bool value) { writeBool<"setCanHide:">(Id(), value); }
// This bit and MoveToActiveSpace are read and written with no system check, while the other
// collection bits below are gated by a Carbon version test.
bool NSWindow::CanJoinAllSpaces() const { return collectionBit(kCanJoinAllSpaces); }
void NSWindow::CanJoinAllSpaces(bool value) { collectionBit(kCanJoinAllSpaces, value); }
bool NSWindow::CanStoreColor() const { return readBool<"canStoreColor">(Id()); }
// AppKit's word is unsigned and the property is signed; the casts both ways keep the bit pattern.
// Every collection property in this class reads and writes through this pair, so a change here
// reaches all of them.
std::int64_t NSWindow::CollectionBehavior() const {
  CollectionAndAspect::Take();
  return static_cast<std::int64_t>(objc::send<std::uint64_t, "collectionBehavior">(Id()));
}
void NSWindow::CollectionBehavior(std::int64_t value) {
  CollectionAndAspect::Take();
  objc::send<void, "setCollectionBehavior:">(Id(), static_cast<std::uint64_t>(value));
}
std::shared_ptr<NSColorspace> NSWindow::ColorSpace() const {
  // The null check comes first so that the device RGB fallback below is given only for a real
  // window; with no window the result is null.
  if (Id() == nullptr) return nullptr;
  if (objc::responds(Id(), objc::sel<"colorSpace">()))
    return wrapOrNil<NSColorspace>(objc::send<::id, "colorSpace">(Id()));
  // A real window that does not answer colorSpace is reported as using device RGB, looked up by
  // its AppKit name.
  return wrapOrNil<NSColorspace>(ColorSpaceNamed("NSDeviceRGBColorSpace"));
}
void NSWindow::ColorSpace(const std::shared_ptr<NSColorspace>& value) {
  sendSupported<void, "NSWindow", "setColorSpace:">(Id(), idOf(value));
}
NSSize NSWindow::ContentAspectRatio() const {
  CollectionAndAspect::Take();
  return objc::send<NSSize, "contentAspectRatio">(Id());
}
void NSWindow::ContentAspectRatio(NSSize value) {
  CollectionAndAspect::Take();
  objc::send<void, "setContentAspectRatio:">(Id(), value);
}
// The content variants measure the content view's area, while MinSize and MaxSize measure the
// frame including the title bar. In AppKit the content limits take precedence when both are set.
NSSize NSWindow::ContentMaxSize() const { return objc::send<NSSize, "contentMaxSize">(Id()); }
void NSWindow::ContentMaxSize(NSSize value) { objc::send<void, "setContentMaxSize:">(Id(), value); }
NSSize NSWindow::ContentMinSize() const { return objc::send<NSSize, "contentMinSize">(Id()); }
void NSWindow::ContentMinSize(NSSize value) { objc::send<void, "setContentMinSize:">(Id(), value); }
NSSize NSWindow::ContentResizeIncrements() const { return objc::send<NSSize, "contentResizeIncrements">(Id()); }
void NSWindow::ContentResizeIncrements(NSSize value) { objc::send<void, "setContentResizeIncrements:">(Id(), value); }
void NSWindow::ContentSize(NSSize value) { objc::send<void, "setContentSize:">(Id(), value); }
std::shared_ptr<NSView> NSWindow::ContentView() const {
  return wrapOrNil<NSView>(objc::send<::id, "contentView">(Id()));
}
// The window retains its new content view and releases the old one, so a view being replaced
// survives only if something else still holds a reference to it.
void NSWindow::ContentView(const std::shared_ptr<NSView>& value) {
  objc::send<void, "setContentView:">(Id(), idOf(value));
}
std::shared_ptr<NSEvent> NSWindow::CurrentEvent() const {
  return wrapOrNil<NSEvent>(objc::send<::id, "currentEvent">(Id()));
}
std::shared_ptr<NSButtonCell> NSWindow::DefaultButtonCell() const {
  return wrapOrNil<NSButtonCell>(objc::send<::id, "defaultButtonCell">(Id()));
}
void NSWindow::DefaultButtonCell(const std::shared_ptr<NSButtonCell>& value) {
  objc::send<void, "setDefaultButtonCell:">(Id(), idOf(value));
}
// AppKit's window depth is a 32-bit type, so it is received as 32 bits and then widened. Receiving
// it directly as 64 bits could pick up unrelated upper bits of the return register.
std::int64_t NSWindow::DepthLimit() const { return objc::send<std::int32_t, "depthLimit">(Id()); }
// The value is narrowed to AppKit's 32-bit depth type, so it should fit in that range; anything
// above the low 32 bits is dropped.
void NSWindow::DepthLimit(std::int64_t value) {
  objc::send<void, "setDepthLimit:">(Id(), static_cast<std::int32_t>(value));
}
std::shared_ptr<NSDictionary> NSWindow::DeviceDescription() const {
  return wrapOrNil<NSDictionary>(objc::send<::id, "deviceDescription">(Id()));
}
bool NSWindow::DisplaysWhenScreenProfileChanges() const {
  return readBool<"displaysWhenScreenProfileChanges">(Id());
}
void NSWindow::DisplaysWhenScreenProfileChanges(bool value) {
  writeBool<"setDisplaysWhenScreenProfileChanges:">(Id(), value);
}
std::shared_ptr<NSDockTile> NSWindow::DockTile() const {
  return wrapOrNil<NSDockTile>(sendSupported<::id, "NSWindow", "dockTile">(Id()));
}
// A second name for IsDocumentEdited. Both accessors forward to that pair, so the two names cannot
// disagree.
bool NSWindow::DocumentEdited() const { return IsDocumentEdited(); }
void NSWindow::DocumentEdited(bool value) { IsDocumentEdited(value); }
// The selectors are not symmetrical: AppKit reads this with a "has" prefix and writes it without
// one.
bool NSWindow::DynamicDepthLimit() const { return readBool<"hasDynamicDepthLimit">(Id()); }
void NSWindow::DynamicDepthLimit(bool value) { writeBool<"setDynamicDepthLimit:">(Id(), value); }
std::shared_ptr<NSResponder> NSWindow::FirstResponder() const {
  return wrapOrNil<NSResponder>(objc::send<::id, "firstResponder">(Id()));
}
std::string NSWindow::FrameAutosaveName() const { return readText<"frameAutosaveName">(Id()); }
void NSWindow::FrameAutosaveName(const std::string& value) {
  // This setter returns a BOOL, which AppKit makes NO when another window already uses the name.
  // The result is dropped here, so a caller who needs to know must read FrameAutosaveName back.
  objc::send<BOOL, "setFrameAutosaveName:">(Id(), objc::string(value));
}
// The string is AppKit's own saved-frame format, and the setter expects text in that same format.
// Treat it as opaque: store what the getter returned and hand it back unchanged.
std::string NSWindow::FrameString() const { return readText<"stringWithSavedFrame">(Id()); }
void NSWindow::FrameString(const std::string& value) { writeText<"setFrameFromString:">(Id(), value); }
// The version test comes first and short-circuits, so where it fails the answer is false and the
// window receives no message.
bool NSWindow::FullscreenAllowed() const { return Carbon::IsLion() && collectionBit(kFullScreenPrimary); }
void NSWindow::FullscreenAllowed(bool value) {
  // Where the version test fails the write is dropped without an error, so the getter goes on
  // returning false.
  if (Carbon::IsLion()) collectionBit(kFullScreenPrimary, value);
}
bool NSWindow::FullscreenAllowedAuxiliary() const { return Carbon::IsLion() && collectionBit(kFullScreenAuxiliary); }
void NSWindow::FullscreenAllowedAuxiliary(bool value) {
  if (Carbon::IsLion()) collectionBit(kFullScreenAuxiliary, value);
}
// This one is a style bit and not a collection bit, so it passes through StyleMask() and is gated
// by the Yosemite test.
bool NSWindow::FullSizeContentView() const { return Carbon::IsYosemite() && styleBit(kFullSizeContentViewStyle); }
void NSWindow::FullSizeContentView(bool value) {
  if (Carbon::IsYosemite()) styleBit(kFullSizeContentViewStyle, value);
}
std::shared_ptr<NSGraphicsContext> NSWindow::GraphicsContext() const {
  return wrapOrNil<NSGraphicsContext>(objc::send<::id, "graphicsContext">(Id()));
}
std::int64_t NSWindow::GState() const { return objc::send<std::int64_t, "gState">(Id()); }
bool NSWindow::HasShadow() const { return readBool<"hasShadow">(Id()); }
void NSWindow::HasShadow(bool value) { writeBool<"setHasShadow:">(Id(), value); }
bool NSWindow::HidesOnDeactivate() const { return readBool<"hidesOnDeactivate">(Id()); }
void NSWindow::HidesOnDeactivate(bool value) { writeBool<"setHidesOnDeactivate:">(Id(), value); }
// IgnoresCycle and ParticipatesInCycle are separate bits in the same word. Turning one on leaves
// the other as it was, so to move from one to the other, clear the first and then set the second.
bool NSWindow::IgnoresCycle() const { return Carbon::IsSnowLeopard() && collectionBit(kIgnoresCycle); }
void NSWindow::IgnoresCycle(bool value) {
  if (Carbon::IsSnowLeopard()) collectionBit(kIgnoresCycle, value);
}
bool NSWindow::IgnoresMouseEvents() const { return readBool<"ignoresMouseEvents">(Id()); }
void NSWindow::IgnoresMouseEvents(bool value) { writeBool<"setIgnoresMouseEvents:">(Id(), value); }
std::shared_ptr<NSView> NSWindow::InitialFirstResponder() const {
  return wrapOrNil<NSView>(objc::send<::id, "initialFirstResponder">(Id()));
}
void NSWindow::InitialFirstResponder(const std::shared_ptr<NSView>& value) {
  objc::send<void, "setInitialFirstResponder:">(Id(), idOf(value));
}
bool NSWindow::InLiveResize() const { return readBoolIfAnswered<"inLiveResize">(Id()); }
bool NSWindow::IsDocumentEdited() const { return readBool<"isDocumentEdited">(Id()); }
void NSWindow::IsDocumentEdited(bool value) { writeBool<"setDocumentEdited:">(Id(), value); }
bool NSWindow::IsExcludedFromWindowsMenu() const { return readBool<"isExcludedFromWindowsMenu">(Id()); }
void NSWindow::IsExcludedFromWindowsMenu(bool value) { writeBool<"setExcludedFromWindowsMenu:">(Id(), value); }
bool NSWindow::IsFlushWindowDisabled() const { return readBool<"isFlushWindowDisabled">(Id()); }
// Reports the window's present state from the style mask, whereas FullscreenAllowed reports from
// the collection behaviour whether it may enter full screen. A window can be allowed full screen
// and still read false here.
bool NSWindow::IsFullscreen() const { return Carbon::IsLion() && styleBit(kFullScreenStyle); }
bool NSWindow::IsKeyWindow() const { return readBool<"isKeyWindow">(Id()); }
bool NSWindow::IsMainWindow() const { return readBool<"isMainWindow">(Id()); }
bool NSWindow::IsMiniaturized() const { return readBool<"isMiniaturized">(Id()); }
bool NSWindow::IsMovable() const { return readBoolIfAnswered<"isMovable">(Id()); }
void NSWindow::IsMovable(bool value) { writeBoolIfAnswered<"setMovable:">(Id(), value); }
bool NSWindow::IsOnActiveSpace() const { return readBoolIfAnswered<"isOnActiveSpace">(Id()); }
bool NSWindow::IsOpaque() const { return readBool<"isOpaque">(Id()); }
void NSWindow::IsOpaque(bool value) { writeBool<"setOpaque:">(Id(), value); }
// When this is true, AppKit releases the window as it closes. Anyone changing it must account for
// that extra release when working out who still owns the window.
bool NSWindow::IsReleasedWhenClosed() const { return readBool<"isReleasedWhenClosed">(Id()); }
void NSWindow::IsReleasedWhenClosed(bool value) { writeBool<"setReleasedWhenClosed:">(Id(), value); }
bool NSWindow::IsRestorable() const { return readBoolIfAnswered<"isRestorable">(Id()); }
void NSWindow::IsRestorable(bool value) { writeBoolIfAnswered<"setRestorable:">(Id(), value); }
bool NSWindow::IsSheet() const { return readBoolIfAnswered<"isSheet">(Id()); }
bool NSWindow::IsVisible() const { return readBool<"isVisible">(Id()); }
bool NSWindow::IsZoomed() const { return readBool<"isZoomed">(Id()); }
NSWindow::NSSelectionDirection NSWindow::KeyViewSelectionDirection() const {
  return static_cast<NSSelectionDirection>(objc::send<std::uint64_t, "keyViewSelectionDirection">(Id()));
}
bool NSWindow::Managed() const { return Carbon::IsSnowLeopard() && collectionBit(kManaged); }
void NSWindow::Managed(bool value) {
  if (Carbon::IsSnowLeopard()) collectionBit(kManaged, value);
}
NSSize NSWindow::MaxSize() const { return objc::send<NSSize, "maxSize">(Id()); }
void NSWindow::MaxSize(NSSize value) { objc::send<void, "setMaxSize:">(Id(), value); }
std::shared_ptr<NSImage> NSWindow::MiniwindowImage() const {
  return wrapOrNil<NSImage>(objc::send<::id, "miniwindowImage">(Id()));
}
void NSWindow::MiniwindowImage(const std::shared_ptr<NSImage>& value) {
  objc::send<void, "setMiniwindowImage:">(Id(), idOf(value));
}
std::string NSWindow::MiniwindowTitle() const { return readText<"miniwindowTitle">(Id()); }
void NSWindow::MiniwindowTitle(const std::string& value) { writeText<"setMiniwindowTitle:">(Id(), value); }
NSSize NSWindow::MinSize() const { return objc::send<NSSize, "minSize">(Id()); }
void NSWindow::MinSize(NSSize value) { objc::send<void, "setMinSize:">(Id(), value); }
// Gives the pointer's current position in the window's own coordinates, regardless of events still
// waiting in the queue, so it can be ahead of the location in the event being handled.
NSPoint NSWindow::MouseLocation() const { return objc::send<NSPoint, "mouseLocationOutsideOfEventStream">(Id()); }
bool NSWindow::MovableByBackground() const { return readBool<"isMovableByWindowBackground">(Id()); }
void NSWindow::MovableByBackground(bool value) { writeBool<"setMovableByWindowBackground:">(Id(), value); }
bool NSWindow::MoveToActiveSpace() const { return collectionBit(kMoveToActiveSpace); }
void NSWindow::MoveToActiveSpace(bool value) { collectionBit(kMoveToActiveSpace, value); }
bool NSWindow::OneShot() const { return readBool<"isOneShot">(Id()); }
void NSWindow::OneShot(bool value) { writeBool<"setOneShot:">(Id(), value); }
std::shared_ptr<NSWindow> NSWindow::ParentWindow() const {
  return wrapOrNil<NSWindow>(objc::send<::id, "parentWindow">(Id()));
}
void NSWindow::ParentWindow(const std::shared_ptr<NSWindow>& value) {
  objc::send<void, "setParentWindow:">(Id(), idOf(value));
}
bool NSWindow::ParticipatesInCycle() const { return Carbon::IsSnowLeopard() && collectionBit(kParticipatesInCycle); }
void NSWindow::ParticipatesInCycle(bool value) {
  if (Carbon::IsSnowLeopard()) collectionBit(kParticipatesInCycle, value);
}
NSWindow::NSWindowBackingLocation NSWindow::PreferredBackingLocation() const {
  return static_cast<NSWindowBackingLocation>(sendSupported<std::uint64_t, "NSWindow", "preferredBackingLocation">(Id()));
}
void NSWindow::PreferredBackingLocation(NSWindowBackingLocation value) {
  sendSupported<void, "NSWindow", "setPreferredBackingLocation:">(Id(), static_cast<std::uint64_t>(value));
}
bool NSWindow::PreservesContentDuringLiveResize() const {
  return readBool<"preservesContentDuringLiveResize">(Id());
}
void NSWindow::PreservesContentDuringLiveResize(bool value) {
  writeBool<"setPreservesContentDuringLiveResize:">(Id(), value);
}
bool NSWindow::PreventsAppTerminationWhenModal() const {
  return readBoolIfAnswered<"preventsApplicationTerminationWhenModal">(Id());
}
void NSWindow::PreventsAppTerminationWhenModal(bool value) {
  writeBoolIfAnswered<"setPreventsApplicationTerminationWhenModal:">(Id(), value);
}
std::shared_ptr<FolderItem> NSWindow::RepresentedFile() const {
  const std::string path = RepresentedFilename();
  // An empty path means no represented file and gives null. Otherwise each call builds a new
  // FolderItem, so two reads return different objects for the same path; compare paths, not
  // pointers.
  return path.empty() ? nullptr : std::make_shared<FolderItem>(path);
}
void NSWindow::RepresentedFile(const std::shared_ptr<FolderItem>& value) {
  // Null clears the represented file by writing an empty string, which the getter then reads back
  // as null. This message leaves the window's title alone, unlike the one sent by the
  // RepresentedFilename setter.
  writeText<"setRepresentedFilename:">(Id(), value == nullptr ? std::string() : value->NativePath());
}
std::string NSWindow::RepresentedFilename() const { return readText<"representedFilename">(Id()); }
void NSWindow::RepresentedFilename(const std::string& value) {
  // This AppKit message sets the represented file and also derives the window's title from the
  // path, so it overwrites a title set earlier. Set a custom title after this call, not before.
  writeText<"setTitleWithRepresentedFilename:">(Id(), value);
}
// GNUstep keeps a represented file by its path: the URL is the file URL of an absolute path, and a
// URL that names no file (nil, or not a file URL) clears it.
std::shared_ptr<NSURL> NSWindow::RepresentedURL() const {
  // Asked on every call; a window that knows the selector returns its own URL, and the path route
  // below is used only when it does not.
  if (objc::responds(Id(), objc::sel<"representedURL">()))
    return wrapOrNil<NSURL>(objc::send<::id, "representedURL">(Id()));
  // GNUstep's windows start with the represented "file" "Window", which is no path.
  const std::string path = RepresentedFilename();
  // Only an absolute path becomes a URL. "/tmp/a.txt" passes, while the initial "Window" and an
  // empty string both fail the test and give null.
  if (!path.starts_with("/")) return nullptr;
  return wrapOrNil<NSURL>(objc::send<::id, "fileURLWithPath:">(objc::cls<"NSURL">(), objc::string(path)));
}
void NSWindow::RepresentedURL(const std::shared_ptr<NSURL>& value) {
  if (objc::responds(Id(), objc::sel<"setRepresentedURL:">())) {
    // The window takes any URL here, including null and URLs that are not files; the file-only
    // rule applies to the path route below.
    objc::send<void, "setRepresentedURL:">(Id(), idOf(value));
    return;
  }
  ::id url = idOf(value);
  // The null test guards the message, so isFileURL is sent only to a real URL object.
  const bool isFile = url != nullptr && objc::send<BOOL, "isFileURL">(url) != 0;
  // A file URL for /tmp/a.txt stores "/tmp/a.txt"; null or a web address stores the empty string,
  // which the getter turns back into null. The path message is sent only when the URL is known to
  // be a file.
  objc::send<void, "setRepresentedFilename:">(Id(), isFile ? objc::send<::id, "path">(url) : objc::string(""));
}
// Writing these cancels an aspect ratio set earlier, as described at AspectRatio.
NSSize NSWindow::ResizeIncrements() const { return objc::send<NSSize, "resizeIncrements">(Id()); }
void NSWindow::ResizeIncrements(NSSize value) { objc::send<void, "setResizeIncrements:">(Id(), value); }
Class NSWindow::RestorationClass() const { return sendSupported<Class, "NSWindow", "restorationClass">(Id()); }
void NSWindow::RestorationClass(Class value) { sendSupported<void, "NSWindow", "setRestorationClass:">(Id(), value); }
NSWindow::NSWindowSharingType NSWindow::SharingType() const {
  return static_cast<NSWindowSharingType>(sendSupported<std::uint64_t, "NSWindow", "sharingType">(Id()));
}
void NSWindow::SharingType(NSWindowSharingType value) {
  sendSupported<void, "NSWindow", "setSharingType:">(Id(), static_cast<std::uint64_t>(value));
}
bool NSWindow::ShowsResizeIndicator() const { return readBool<"showsResizeIndicator">(Id()); }
void NSWindow::ShowsResizeIndicator(bool value) { writeBool<"setShowsResizeIndicator:">(Id(), value); }
bool NSWindow::ShowsToolbarButton() const { return readBool<"showsToolbarButton">(Id()); }
void NSWindow::ShowsToolbarButton(bool value) { writeBool<"setShowsToolbarButton:">(Id(), value); }
bool NSWindow::Stationary() const { return Carbon::IsSnowLeopard() && collectionBit(kStationary); }
void NSWindow::Stationary(bool value) {
  if (Carbon::IsSnowLeopard()) collectionBit(kStationary, value);
}
// The word is received at AppKit's 64-bit width and cut to its low 32 bits, which hold both style
// masks used in this class.
std::uint32_t NSWindow::StyleMask() const {
  return static_cast<std::uint32_t>(objc::send<std::uint64_t, "styleMask">(Id()));
}
void NSWindow::StyleMask(std::uint32_t value) {
  // The setter shims must be installed before setStyleMask: is sent. As every style write goes
  // through here, styleBit and FullSizeContentView need no such call of their own.
  shims::installAppKitSetters();
  objc::send<void, "setStyleMask:">(Id(), static_cast<std::uint64_t>(value));
}
std::string NSWindow::Title() const { return readText<"title">(Id()); }
void NSWindow::Title(const std::string& value) { writeText<"setTitle:">(Id(), value); }
bool NSWindow::TitlebarAppearsTransparent() const {
  // Two conditions have to hold: the version test, and then the window answering the selector. If
  // the first fails, the window is not asked at all.
  return Carbon::IsYosemite() && readBoolIfAnswered<"titlebarAppearsTransparent">(Id());
}
void NSWindow::TitlebarAppearsTransparent(bool value) {
  if (Carbon::IsYosemite()) writeBoolIfAnswered<"setTitlebarAppearsTransparent:">(Id(), value);
}
bool NSWindow::Transient() const { return Carbon::IsSnowLeopard() && collectionBit(kTransient); }
void NSWindow::Transient(bool value) {
  if (Carbon::IsSnowLeopard()) collectionBit(kTransient, value);
}
bool NSWindow::ViewsNeedDisplay() const { return readBool<"viewsNeedDisplay">(Id()); }
void NSWindow::ViewsNeedDisplay(bool value) { writeBool<"setViewsNeedDisplay:">(Id(), value); }
std::shared_ptr<NSWindowController> NSWindow::WindowController() const {
  // The only object property here wrapped with wrapAlways; the other wrapped getters use
  // wrapOrNil. Keep the difference in mind before making them uniform.
  return wrapAlways<NSWindowController>(objc::send<::id, "windowController">(Id()));
}
void NSWindow::WindowController(const std::shared_ptr<NSWindowController>& value) {
  // The controller goes through requiredIdOf, with the property's name passed along, where the
  // other object setters use plain idOf. Do not assume that null clears this property as it does
  // for RepresentedFile.
  objc::send<void, "setWindowController:">(Id(), requiredIdOf(value, "WindowController"));
}
// The level is signed, since AppKit places some windows below the normal level of zero and those
// levels are negative.
NSWindow::NSWindowLevel NSWindow::WindowLevel() const {
  return static_cast<NSWindowLevel>(objc::send<std::int64_t, "level">(Id()));
}
void NSWindow::WindowLevel(NSWindowLevel value) { objc::send<void, "setLevel:">(Id(), static_cast<std::int64_t>(value)); }
std::int64_t NSWindow::WindowNumber() const { return objc::send<std::int64_t, "windowNumber">(Id()); }
NSWindow::NSWindowTitleVisibility NSWindow::WindowTitleVisibility() const {
  // Where the Yosemite test fails the title counts as visible, and the window is not asked.
  if (!Carbon::IsYosemite()) return NSWindowTitleVisibility::Visible;
  return static_cast<NSWindowTitleVisibility>(sendSupported<std::int64_t, "NSWindow", "titleVisibility">(Id()));
}
void NSWindow::WindowTitleVisibility(NSWindowTitleVisibility value) {
  // Dropped silently where the version test fails, which agrees with the getter's fixed Visible.
  if (Carbon::IsYosemite()) sendSupported<void, "NSWindow", "setTitleVisibility:">(Id(), static_cast<std::int64_t>(value));
}
std::shared_ptr<CocoaToolbar::NSToolbar> NSWindow::WindowToolbar() const {
  return wrapOrNil<CocoaToolbar::NSToolbar>(objc::send<::id, "toolbar">(Id()));
}
void NSWindow::WindowToolbar(const std::shared_ptr<CocoaToolbar::NSToolbar>& value) {
  // The mend is taken before the toolbar is handed over, so it is in place before the window holds
  // a toolbar set through this property. Keep this order.
  ToolbarsOffBeforeDealloc::Take();
  objc::send<void, "setToolbar:">(Id(), idOf(value));
}
bool NSWindow::WorksWhenModal() const { return readBool<"worksWhenModal">(Id()); }
// The getter is a plain send because every NSWindow answers worksWhenModal, but AppKit puts the
// setter on NSPanel. The write therefore asks first, and an ordinary window can keep its old
// value.
void NSWindow::WorksWhenModal(bool value) { writeBoolIfAnswered<"setWorksWhenModal:">(Id(), value); }

}  // namespace Cocoa
