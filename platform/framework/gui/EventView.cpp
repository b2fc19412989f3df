/*
 * Builds the NSView subclasses behind the toolkit's self-drawn controls and turns AppKit's
 * messages into calls on the RectControl that owns the view. A message passes through withControl,
 * or through withPoint when it carries a mouse position, and a view without an owner gets a
 * default answer. Mouse positions arrive in top-left coordinates whether or not the view is
 * flipped. Beside that, a table shared by all these views holds their tracking rectangles, which
 * must follow every change of size or window and be forgotten when a view dies.
 */
#include "platform/framework/gui/EventView.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/framework/gui/DragItem.h"
#include "platform/framework/mends/FocusRing.h"
#include "platform/framework/gui/KeyText.h"
#include "platform/framework/gui/MouseCursor.h"
#include "platform/framework/gui/RectControl.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/ClassBuilder.h"

#include <cmath>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

extern "C" id NSStringPboardType;

namespace {

constexpr unsigned long kDragOperationNone = 0, kDragOperationCopy = 1;

// Runs `body` with the control that owns the view, inside objc::guard. Without an owner `body`
// does not run, so callers that return something set their default answer beforehand.
template <class F>
void withControl(id self, F&& body) {
  objc::guard([&] {
    if (RectControl* control = RectControl::FromHandle(self)) body(*control);
  });
}

// The event withPoint is handing on, nil outside such a call. It is a plain pointer that holds no
// reference, so it serves only during the handling.
id currentEvent = nullptr;

// Where the event happened in top-left coordinates of the receiving view.
template <class F>
void withPoint(id self, id event, F&& body) {
  withControl(self, [&](RectControl& control) {
    appkit::Point inWindow = objc::send<appkit::Point, "locationInWindow">(event);
    appkit::Point p = objc::send<appkit::Point, "convertPoint:fromView:">(self, inWindow, static_cast<id>(nullptr));
    // An unflipped view counts y from the bottom: at height 100, a point at y 30 becomes 70 from
    // the top.
    double y = objc::send<BOOL, "isFlipped">(self) ? p.y : objc::send<appkit::Rect, "bounds">(self).size.height - p.y;
    // A handler may run the event loop and so receive another mouse event before it returns. The
    // outer event is kept and put back by the destructor, also when `body` throws.
    id outer = std::exchange(currentEvent, event);
    struct Restore {
      id previous;
      ~Restore() { currentEvent = previous; }
    } restore{outer};
    // Rounding down keeps points just outside negative: -0.5 becomes -1, where a plain cast would
    // give 0 and count as inside.
    body(control, static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(y)));
  });
}

// A press with the right button, or with any button while Control is held, asks for the contextual
// menu.
bool isContextual(id event) {
  return objc::send<unsigned long, "type">(event) == appkit::kRightMouseDown ||
         (objc::send<unsigned long, "modifierFlags">(event) & appkit::kControlKeyMask) != 0;
}

// The rectangle to redraw is ignored: the control draws its whole area each time.
void drawRect(id self, SEL, appkit::Rect) {
  withControl(self, [](RectControl& control) { control.nativeDraw(); });
}
BOOL flippedYes(id, SEL) { return appkit::yes; }
BOOL flippedNo(id, SEL) { return appkit::no; }
BOOL isOpaque(id self, SEL) {
  BOOL opaque = appkit::no;
  withControl(self, [&](RectControl& control) { opaque = control.nativeOpaque(); });
  return opaque;
}
BOOL acceptsFirstResponder(id self, SEL) {
  BOOL accepts = appkit::yes;
  withControl(self, [&](RectControl& control) { accepts = control.nativeAcceptsFocus(); });
  return accepts;
}
// The click that brings a window forward also acts on the view, rather than being spent on the
// activation.
BOOL acceptsFirstMouse(id, SEL, id) { return appkit::yes; }

// The view redraws: a control that draws a focus ring shows or hides it.
BOOL becomeFirstResponder(id self, SEL s) {
  BOOL accepted = appkit::redrawForFocus(self, objc::sendSuper<BOOL>(self, s));
  if (accepted) withControl(self, [](RectControl& control) { control.Event_GotFocus(); });
  return accepted;
}

// LostFocus is raised only once the superclass's answer has come back as yes; a refusal leaves the
// focus here and the control hears nothing.
BOOL resignFirstResponder(id self, SEL s) {
  BOOL accepted = appkit::redrawForFocus(self, objc::sendSuper<BOOL>(self, s));
  if (accepted) withControl(self, [](RectControl& control) { control.Event_LostFocus(); });
  return accepted;
}

void mouseDown(id self, SEL, id event) {
  withPoint(self, event, [event](RectControl& c, int x, int y) { c.nativeMouseDown(x, y, isContextual(event)); });
}
void mouseDragged(id self, SEL, id event) {
  withPoint(self, event, [](RectControl& c, int x, int y) { c.nativeMouseDragged(x, y); });
}
void mouseUp(id self, SEL, id event) {
  withPoint(self, event, [](RectControl& c, int x, int y) { c.nativeMouseUp(x, y); });
}
void mouseMoved(id self, SEL, id event) {
  withPoint(self, event, [](RectControl& c, int x, int y) { c.nativeMouseMoved(x, y); });
}
void mouseEntered(id self, SEL, id) {
  withControl(self, [](RectControl& c) { c.Event_MouseEnter(); });
}
void mouseExited(id self, SEL, id) {
  withControl(self, [](RectControl& c) { c.Event_MouseExit(); });
}

void keyDown(id self, SEL s, id event) {
  // Without an owner the key counts as used and stops here; only a control that answers false lets
  // it travel on.
  bool used = true;
  withControl(self, [&](RectControl& c) { used = c.nativeKeyDown(KeyText(event)); });
  // NSView's own keyDown: passes the key to the next responder.
  if (!used) objc::guard([&] { objc::sendSuper<void>(self, s, event); });
}
void keyUp(id self, SEL, id event) {
  withControl(self, [event](RectControl& c) { c.Event_KeyUp(KeyText(event)); });
}

void setFrameSize(id self, SEL s, appkit::Size size) {
  // The superclass goes first, because the new tracking rectangle is read from the bounds it sets.
  objc::sendSuper<void>(self, s, size);
  objc::guard([self] { RenewTrackingRect(self); });
}
// Also arrives when the view leaves its window; RenewTrackingRect then only drops the old entry.
void viewDidMoveToWindow(id self, SEL) {
  objc::guard([self] { RenewTrackingRect(self); });
}
void resetCursorRects(id self, SEL) {
  withControl(self, [self](RectControl& c) {
    // Without a cursor of its own the control adds no rectangle, and the view does not set the
    // pointer's shape.
    if (auto cursor = c.MouseCursor())
      objc::send<void, "addCursorRect:cursor:">(self, objc::send<appkit::Rect, "bounds">(self), cursor->Handle());
  });
}

// The text a drag holds, or nil.
id draggedText(id info) {
  id pasteboard = objc::send<id, "draggingPasteboard">(info);
  id types = objc::send<id, "arrayWithObject:">(objc::cls<"NSArray">(), NSStringPboardType);
  if (objc::send<id, "availableTypeFromArray:">(pasteboard, types) == nullptr) return nullptr;
  return objc::send<id, "stringForType:">(pasteboard, NSStringPboardType);
}

// Serves draggingUpdated: as well, so the answer is worked out anew while the drag moves and
// follows a change of AcceptsTextDrop.
unsigned long draggingEntered(id self, SEL, id info) {
  unsigned long operation = kDragOperationNone;
  withControl(self, [&](RectControl& c) {
    if (c.AcceptsTextDrop() && draggedText(info) != nullptr) operation = kDragOperationCopy;
  });
  return operation;
}
BOOL prepareForDragOperation(id, SEL, id) { return appkit::yes; }

BOOL performDragOperation(id self, SEL, id info) {
  BOOL done = appkit::no;
  withControl(self, [&](RectControl& c) {
    // Asked again at the drop, since the control may have stopped accepting text after the drag
    // came in.
    id text = c.AcceptsTextDrop() ? draggedText(info) : nullptr;
    if (text == nullptr) return;
    // Set before the event is raised: the drop counts as done once there is text, whatever the
    // handler makes of it.
    done = appkit::yes;
    DragItem item(objc::text(text));
    c.Event_DropObject(item, DragItem::DragActionCopy);
  });
  return done;
}

void dealloc(id self, SEL s) {
  // The table's keys are bare addresses. An entry left behind would be found by a later view made
  // at the same address, which would then remove a tracking rectangle that is not its own.
  ForgetTrackingRect(self);
  objc::sendSuper<void>(self, s);
}

// The tag of each view's present tracking rectangle; a view without an entry has none.
std::unordered_map<id, long>& trackingTags() {
  static std::unordered_map<id, long> tags;
  return tags;
}

}  // namespace

// A tracking rectangle does not follow its view, so the old one is removed and one with the
// present bounds is added. Calling it again is harmless: a view has at most one entry.
void RenewTrackingRect(id view) {
  auto found = trackingTags().find(view);
  if (found != trackingTags().end()) {
    objc::send<void, "removeTrackingRect:">(view, found->second);
    trackingTags().erase(found);
  }
  // Outside a window there is nothing to track; viewDidMoveToWindow calls again once the view has
  // one.
  if (objc::send<id, "window">(view) == nullptr) return;
  appkit::Rect bounds = objc::send<appkit::Rect, "bounds">(view);
  // The view is its own owner, so mouseEntered: and mouseExited: come back to the methods above.
  trackingTags()[view] = objc::send<long, "addTrackingRect:owner:userData:assumeInside:">(
      view, bounds, view, static_cast<void*>(nullptr), appkit::no);
}

// Only forgets the tag and sends the view nothing, as it is called while the view is being
// deallocated.
void ForgetTrackingRect(id view) { trackingTags().erase(view); }

id CurrentMouseEvent() { return currentEvent; }

// A class name can be registered only once in the Objective-C runtime, so each is built on first
// use and then reused. `flipped` counts only on that first call: asking for the same name with the
// other value returns the class already made.
Class EventViewClass(const char* name, bool flipped) {
  static std::map<std::string, Class> made;
  auto found = made.find(name);
  if (found != made.end()) return found->second;
  std::string rect = std::string("v@:") + appkit::kRectEncoding;
  std::string size = "v@:{_NSSize=dd}";
  // The type strings must match the C functions: C is BOOL, Q the unsigned long of a drag
  // operation, v no result, and @: the receiver and selector that start every argument list.
  Class built = objc::ClassBuilder(name, "NSView")
                    .method("drawRect:", objc::implementation(drawRect), rect)
                    .method("isFlipped", objc::implementation(flipped ? flippedYes : flippedNo), "C@:")
                    .method("isOpaque", objc::implementation(isOpaque), "C@:")
                    .method("acceptsFirstResponder", objc::implementation(acceptsFirstResponder), "C@:")
                    .method("acceptsFirstMouse:", objc::implementation(acceptsFirstMouse), "C@:@")
                    .method("becomeFirstResponder", objc::implementation(becomeFirstResponder), "C@:")
                    .method("resignFirstResponder", objc::implementation(resignFirstResponder), "C@:")
                    .method("mouseDown:", objc::implementation(mouseDown), "v@:@")
                    .method("rightMouseDown:", objc::implementation(mouseDown), "v@:@")
                    .method("mouseDragged:", objc::implementation(mouseDragged), "v@:@")
                    .method("mouseUp:", objc::implementation(mouseUp), "v@:@")
                    .method("rightMouseUp:", objc::implementation(mouseUp), "v@:@")
                    .method("mouseMoved:", objc::implementation(mouseMoved), "v@:@")
                    .method("mouseEntered:", objc::implementation(mouseEntered), "v@:@")
                    .method("mouseExited:", objc::implementation(mouseExited), "v@:@")
                    .method("keyDown:", objc::implementation(keyDown), "v@:@")
                    .method("keyUp:", objc::implementation(keyUp), "v@:@")
                    .method("setFrameSize:", objc::implementation(setFrameSize), size)
                    .method("viewDidMoveToWindow", objc::implementation(viewDidMoveToWindow), "v@:")
                    .method("resetCursorRects", objc::implementation(resetCursorRects), "v@:")
                    .method("draggingEntered:", objc::implementation(draggingEntered), "Q@:@")
                    .method("draggingUpdated:", objc::implementation(draggingEntered), "Q@:@")
                    .method("prepareForDragOperation:", objc::implementation(prepareForDragOperation), "C@:@")
                    .method("performDragOperation:", objc::implementation(performDragOperation), "C@:@")
                    .method("dealloc", objc::implementation(dealloc), "v@:")
                    .registerClass();
  made[name] = built;
  return built;
}
