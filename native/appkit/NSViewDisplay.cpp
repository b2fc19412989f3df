// The view's display, drawing, printing, EPS/PDF and drag-and-drop messages.
#include "native/text/NSAttributedString.h"
#include "native/appkit/DragStart.h"
#include "native/appkit/NSEvent.h"
#include "native/appkit/NSPasteboard.h"
#include "native/appkit/NSView.h"
#include "native/appkit/Wrapping.h"
#include "native/foundation/NSArray.h"
#include "native/foundation/NSData.h"
#include "native/foundation/NSString.h"
#include "native/graphics/NSBitmapImageRep.h"
#include "native/graphics/NSImage.h"
#include "native/appkit/Unsupported.h"

namespace Cocoa {

namespace {

// GNUstep raises for the document brackets and crashes in the page brackets outside a print
// operation, so those are sent only while one runs.
template <objc::Name S, class... A>
void sendWhilePrinting(::id view, A... args) {
  // The class is asked anew at each call, so the guard follows the operation running at that
  // moment: with none, the answer is nil and the view receives nothing. A bracket opened during an
  // operation but closed after it has its closing message dropped.
  if (objc::send<::id, "currentOperation">(objc::cls<"NSPrintOperation">()) == nullptr) return;
  // S is the selector, fixed at compile time, and the arguments go out in the order given, so one
  // template serves the brackets with and without arguments.
  objc::send<void, S>(view, args...);
}

}  // namespace

// Display draws at once, whereas NeedsDisplayInRect only marks an area, which the displayIfNeeded
// family draws later.
void NSView::Display() { objc::send<void, "display">(Id()); }
void NSView::displayIfNeeded() { objc::send<void, "displayIfNeeded">(Id()); }
// The forms that ignore opacity start drawing at this view instead of going back to an opaque
// ancestor, so whatever shows through a view that is not opaque is not redrawn first.
void NSView::DisplayIfNeededIgnoringOpacity() { objc::send<void, "displayIfNeededIgnoringOpacity">(Id()); }
void NSView::DisplayIfNeededInRect(NSRect rect) { objc::send<void, "displayIfNeededInRect:">(Id(), rect); }
void NSView::DisplayIfNeededInRectIgnoringOpacity(NSRect rect) {
  objc::send<void, "displayIfNeededInRectIgnoringOpacity:">(Id(), rect);
}
void NSView::DisplayRect(NSRect rect) { objc::send<void, "displayRect:">(Id(), rect); }
void NSView::DisplayRectIgnoringOpacity(NSRect rect) { objc::send<void, "displayRectIgnoringOpacity:">(Id(), rect); }
void NSView::DisplayRectIgnoringOpacityInContext(NSRect rect, ::id context) {
  objc::send<void, "displayRectIgnoringOpacity:inContext:">(Id(), rect, context);
}
void NSView::NeedsDisplayInRect(NSRect rect) { objc::send<void, "setNeedsDisplayInRect:">(Id(), rect); }
bool NSView::NeedsToDrawRect(NSRect rect) const { return objc::send<BOOL, "needsToDrawRect:">(Id(), rect) != 0; }
void NSView::TranslateRectsNeedingDisplayInRectBy(NSRect rect, NSSize offset) {
  // Where the platform does not answer this selector, nothing is sent and the marked areas stay
  // where they were.
  sendSupported<void, "NSView", "translateRectsNeedingDisplayInRect:by:">(Id(), rect, offset);
}
void NSView::GetRectsExposedDuringLiveResizeCount(std::array<NSRect, 4>& rects, std::int64_t& count) const {
  // Both outputs are cleared first, so nothing from an earlier call survives. If the platform
  // writes two rectangles, count becomes 2 and rects[2] and rects[3] stay zero; if it writes
  // nothing, count stays 0.
  rects = {};
  count = 0;
  // The platform receives a bare pointer with no capacity beside it, so the array must keep room
  // for the four rectangles it may write.
  objc::send<void, "getRectsExposedDuringLiveResize:count:">(Id(), rects.data(), &count);
}
NSRect NSView::RectPreservedDuringLiveResize() const {
  return objc::send<NSRect, "rectPreservedDuringLiveResize">(Id());
}

void NSView::WillDraw() { sendSupported<void, "NSView", "viewWillDraw">(Id()); }
// Runs the drawing code directly, without setting up the focus. The caller must hold it, for
// example through LockFocus, while the display messages lock it themselves.
void NSView::DrawRect(NSRect rect) { objc::send<void, "drawRect:">(Id(), rect); }
void NSView::LockFocus() { objc::send<void, "lockFocus">(Id()); }
// True means the focus was taken and has to be given back with UnlockFocus; after false there is
// nothing to unlock.
bool NSView::LockFocusIfCanDraw() { return objc::send<BOOL, "lockFocusIfCanDraw">(Id()) != 0; }
bool NSView::LockFocusIfCanDrawInContext(::id context) {
  return objc::send<BOOL, "lockFocusIfCanDrawInContext:">(Id(), context) != 0;
}
// GNUstep pops the graphics state of the focused view without looking: only that view unlocks.
void NSView::UnlockFocus() {
  // The nil test comes first because a nil view would otherwise equal a nil focusView and pass.
  // Nested locks must be undone in reverse: after A and then B lock, focusView is B, so unlocking
  // A does nothing until B has been unlocked.
  if (Id() != nullptr && objc::send<::id, "focusView">(objc::cls<"NSView">()) == Id())
    objc::send<void, "unlockFocus">(Id());
}
std::shared_ptr<NSBitmapImageRep> NSView::BitmapImageRepForCachingDisplayInRect(NSRect rect) const {
  // The result is a wrapper even when the platform makes no bitmap, so a non-null pointer does not
  // prove there is one to draw into.
  return wrapAlways<NSBitmapImageRep>(objc::send<::id, "bitmapImageRepForCachingDisplayInRect:">(Id(), rect));
}
void NSView::CacheDisplayInRectToBitmapImageRep(NSRect rect, const std::shared_ptr<NSBitmapImageRep>& bitmap) {
  ::id target = requiredIdOf(bitmap, "CacheDisplayInRectToBitmapImageRep");
  // GNUstep copies the pixels into the bitmap's own without looking: a bitmap without pixels takes none.
  if (target == nullptr || objc::send<unsigned char*, "bitmapData">(target) == nullptr) return;
  // Reached only with a real bitmap that has pixel storage. In the other cases the method returns
  // quietly, so the caller gets no sign that nothing was cached.
  objc::send<void, "cacheDisplayInRect:toBitmapImageRep:">(Id(), rect, target);
}

void NSView::BeginDocument() { sendWhilePrinting<"beginDocument">(Id()); }
void NSView::EndDocument() { sendWhilePrinting<"endDocument">(Id()); }
void NSView::BeginPageInRectAtPlacement(NSRect rect, NSPoint placement) {
  // The rectangle and placement pass through the same guard as the document brackets, so outside a
  // print operation they are simply discarded.
  sendWhilePrinting<"beginPageInRect:atPlacement:">(Id(), rect, placement);
}
void NSView::EndPage() { sendWhilePrinting<"endPage">(Id()); }
bool NSView::KnowsPageRange(NSRange& range) const {
  // The platform writes straight into the caller's range, which is not reset beforehand, so its
  // content counts only when the answer is true.
  return objc::send<BOOL, "knowsPageRange:">(Id(), &range) != 0;
}
NSRect NSView::RectForPage(std::int64_t page) const { return objc::send<NSRect, "rectForPage:">(Id(), page); }
NSPoint NSView::LocationOfPrintRect(NSRect rect) const {
  return objc::send<NSPoint, "locationOfPrintRect:">(Id(), rect);
}
std::shared_ptr<NSAttributedString> NSView::PageHeader() const {
  return wrapAlways<NSAttributedString>(objc::send<::id, "pageHeader">(Id()));
}
std::shared_ptr<NSAttributedString> NSView::PageFooter() const {
  return wrapAlways<NSAttributedString>(objc::send<::id, "pageFooter">(Id()));
}
std::shared_ptr<NSString> NSView::PrintJobTitle() const {
  return wrapAlways<NSString>(objc::send<::id, "printJobTitle">(Id()));
}
void NSView::Print(::id sender) { objc::send<void, "print:">(Id(), sender); }
double NSView::AdjustPageHeightNewTopBottomLimit(double newBottom, double top, double bottom, double limit) {
  // newBottom is this method's own copy, used as both input and output. If 700 goes in and the
  // view writes 680 through the pointer, 680 is returned; if it writes nothing, the proposed 700
  // comes back. The caller's variable is never changed.
  objc::send<void, "adjustPageHeightNew:top:bottom:limit:">(Id(), &newBottom, top, bottom, limit);
  return newBottom;
}
double NSView::AdjustPageWidthNewLeftRightLimit(double newRight, double left, double right, double limit) {
  // Works like the height version, with the copy of newRight as the value the view may move.
  objc::send<void, "adjustPageWidthNew:left:right:limit:">(Id(), &newRight, left, right, limit);
  return newRight;
}
double NSView::HeightAdjustLimit() const { return objc::send<double, "heightAdjustLimit">(Id()); }
double NSView::WidthAdjustLimit() const { return objc::send<double, "widthAdjustLimit">(Id()); }
void NSView::DrawPageBorderWithSize(NSSize size) { objc::send<void, "drawPageBorderWithSize:">(Id(), size); }
void NSView::DrawSheetBorderWithSize(NSSize size) { objc::send<void, "drawSheetBorderWithSize:">(Id(), size); }

std::shared_ptr<NSData> NSView::DataWithEPSInsideRect(NSRect rect) const {
  // Uses wrapOrNil, unlike the page header and footer, so here the pointer itself must be tested
  // before use.
  return wrapOrNil<NSData>(objc::send<::id, "dataWithEPSInsideRect:">(Id(), rect));
}
std::shared_ptr<NSData> NSView::DataWithPDFInsideRect(NSRect rect) const {
  return wrapOrNil<NSData>(objc::send<::id, "dataWithPDFInsideRect:">(Id(), rect));
}
void NSView::WriteEPSInsideRectToPasteboard(NSRect rect, const std::shared_ptr<NSPasteboard>& pasteboard) {
  ::id target = requiredIdOf(pasteboard, "WriteEPSInsideRectToPasteboard");
  // The pasteboard has been checked by now, so a missing one raises before the view is asked to
  // produce any EPS.
  objc::send<void, "writeEPSInsideRect:toPasteboard:">(Id(), rect, target);
}
void NSView::WritePDFInsideRectToPasteboard(NSRect rect, const std::shared_ptr<NSPasteboard>& pasteboard) {
  ::id target = requiredIdOf(pasteboard, "WritePDFInsideRectToPasteboard");
  objc::send<void, "writePDFInsideRect:toPasteboard:">(Id(), rect, target);
}

bool NSView::DragFile(const std::shared_ptr<NSString>& fileName, NSRect rect, bool slideBack,
                      const std::shared_ptr<NSEvent>& event) {
  ::id file = requiredIdOf(fileName, "DragFile");
  ::id trigger = requiredIdOf(event, "DragFile");
  // The required arguments are checked before the event is judged, so a missing file name raises
  // even when the event could not start a drag. An event that StartsADrag turns down gives false
  // and no message is sent.
  if (!StartsADrag(event)) return false;
  // slideBack is cast so that the message carries a BOOL, the type the selector declares, rather
  // than a C++ bool.
  return objc::send<BOOL, "dragFile:fromRect:slideBack:event:">(Id(), file, rect, static_cast<BOOL>(slideBack),
                                                                 trigger) != 0;
}
void NSView::DragImage(const std::shared_ptr<NSImage>& image, NSPoint at, NSSize offset,
                       const std::shared_ptr<NSEvent>& event, const std::shared_ptr<NSPasteboard>& pasteboard,
                       ::id source, bool slideBack) {
  ::id picture = requiredIdOf(image, "DragImage");
  ::id trigger = requiredIdOf(event, "DragImage");
  ::id board = requiredIdOf(pasteboard, "DragImage");
  // This drag has no result, so a caller cannot tell an event that was turned down from a drag
  // that ran.
  if (!StartsADrag(event)) return;
  objc::send<void, "dragImage:at:offset:event:pasteboard:source:slideBack:">(Id(), picture, at, offset, trigger,
                                                                              board, source,
                                                                              static_cast<BOOL>(slideBack));
}
bool NSView::DragPromisedFilesOfTypes(const std::shared_ptr<NSArray>& types, NSRect rect, ::id source, bool slideBack,
                                      const std::shared_ptr<NSEvent>& event) {
  ::id promised = requiredIdOf(types, "DragPromisedFilesOfTypes");
  ::id trigger = requiredIdOf(event, "DragPromisedFilesOfTypes");
  if (!StartsADrag(event)) return false;
  // The arguments must follow the selector's order, with the event last; the source goes out as
  // given, without a required check.
  return objc::send<BOOL, "dragPromisedFilesOfTypes:fromRect:source:slideBack:event:">(
             Id(), promised, rect, source, static_cast<BOOL>(slideBack), trigger) != 0;
}
void NSView::RegisterForDraggedTypes(const std::shared_ptr<NSArray>& types) {
  // The required check runs while the arguments are evaluated, so missing types raise before the
  // registration is touched.
  objc::send<void, "registerForDraggedTypes:">(Id(), requiredIdOf(types, "RegisterForDraggedTypes"));
}
std::shared_ptr<NSArray> NSView::RegisteredDraggedTypes() const {
  return wrapAlways<NSArray>(objc::send<::id, "registeredDraggedTypes">(Id()));
}
void NSView::UnregisterDraggedTypes() { objc::send<void, "unregisterDraggedTypes">(Id()); }

}  // namespace Cocoa
