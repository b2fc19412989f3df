/*
 * Adds the theme's focus ring to view classes through subclasses built at run time. Such a
 * subclass draws as its superclass does and then adds the ring if the view has the keyboard; when
 * the view accepts or gives up first responder, it is marked for redrawing, so the ring appears or
 * goes.
 */
#include "platform/framework/mends/FocusRing.h"

#include "platform/objc/CallbackGuard.h"
#include "platform/objc/ClassBuilder.h"

namespace {

void drawRect(id self, SEL selector, appkit::Rect dirty) {
  objc::guard([&] {
    // The superclass draws first, so that its drawing does not cover the ring.
    objc::sendSuper<void>(self, selector, dirty);
    appkit::drawFocusRing(self, objc::send<appkit::Rect, "bounds">(self));
  });
}

BOOL changeFocus(id self, SEL selector) {
  return objc::guard(appkit::no, [&] { return appkit::redrawForFocus(self, objc::sendSuper<BOOL>(self, selector)); });
}

}  // namespace

namespace appkit {

bool hasKeyboardFocus(id view) {
  id window = objc::send<id, "window">(view);
  return window != nullptr && objc::send<BOOL, "isKeyWindow">(window) != 0 &&
         objc::send<id, "firstResponder">(window) == view;
}

void drawFocusRing(id view, Rect rect) {
  if (!hasKeyboardFocus(view)) return;
  objc::send<void, "drawFocusFrame:view:">(objc::send<id, "theme">(objc::cls<"GSTheme">()), rect, view);
}

BOOL redrawForFocus(id view, BOOL accepted) {
  if (accepted) objc::send<void, "setNeedsDisplay:">(view, yes);
  return accepted;
}

Class focusRingClass(const char* name, const char* superclass) {
  // changeFocus serves both focus methods because it passes on the selector it was called with.
  return objc::ClassBuilder(name, superclass)
      .method("drawRect:", objc::implementation(drawRect), std::string("v@:") + kRectEncoding)
      .method("becomeFirstResponder", objc::implementation(changeFocus), "C@:")
      .method("resignFirstResponder", objc::implementation(changeFocus), "C@:")
      .registerClass();
}

}  // namespace appkit
