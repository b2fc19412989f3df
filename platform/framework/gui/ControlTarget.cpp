#include "platform/framework/gui/ControlTarget.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/framework/gui/RectControl.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/ClassBuilder.h"

namespace {

template <class F>
void withOwner(id native, F&& body) {
  objc::guard([&] {
    if (RectControl* control = RectControl::FromHandle(native)) body(*control);
  });
}

void action(id, SEL, id sender) {
  withOwner(sender, [](RectControl& c) { c.nativeAction(); });
}

// Text fields post controlTextDidChange:, text views textDidChange:; both name the changed object.
void textChanged(id, SEL, id notification) {
  withOwner(objc::send<id, "object">(notification), [](RectControl& c) { c.nativeTextChanged(); });
}

// Text fields post controlTextDidEndEditing:, text views textDidEndEditing:, however the keyboard
// leaves them (Return, Tab, a click elsewhere).
void editingEnded(id, SEL, id notification) {
  withOwner(objc::send<id, "object">(notification), [](RectControl& c) { c.Event_LostFocus(); });
}

// After the platform's layout, a text document is at least as high as the visible part and no
// higher while its text fits: its minimum height is otherwise the visible height it was made with.
void tile(id self, SEL s) {
  IMP platform = class_getMethodImplementation(objc::cls<"NSScrollView">(), s);
  reinterpret_cast<void (*)(id, SEL)>(reinterpret_cast<void (*)()>(platform))(self, s);
  objc::guard([self] {
    id document = objc::send<id, "documentView">(self);
    if (!objc::responds(document, objc::sel<"setMinSize:">())) return;
    const appkit::Size visible = objc::send<appkit::Size, "contentSize">(self);
    appkit::Size least = objc::send<appkit::Size, "minSize">(document);
    if (least.height == visible.height) return;
    least.height = visible.height;
    objc::send<void, "setMinSize:">(document, least);
    objc::send<void, "sizeToFit">(document);
  });
}

Class scrollViewClass() {
  static const Class made =
      objc::ClassBuilder("GRScrollView", "NSScrollView").method("tile", objc::implementation(tile), "v@:").registerClass();
  return made;
}

}  // namespace

id ControlTarget() {
  static id made = objc::send<id, "new">(
      objc::ClassBuilder("GRControlTarget", "NSObject")
          .method("action:", objc::implementation(action), "v@:@")
          .method("controlTextDidChange:", objc::implementation(textChanged), "v@:@")
          .method("textDidChange:", objc::implementation(textChanged), "v@:@")
          .method("controlTextDidEndEditing:", objc::implementation(editingEnded), "v@:@")
          .method("textDidEndEditing:", objc::implementation(editingEnded), "v@:@")
          .registerClass());
  return made;
}

id NewControlView(Class viewClass, double width, double height) {
  appkit::application();
  id view = objc::send<id, "initWithFrame:">(objc::send<id, "alloc">(viewClass), appkit::Rect{{0, 0}, {width, height}});
  if (objc::responds(view, objc::sel<"setTarget:">())) {
    objc::send<void, "setTarget:">(view, ControlTarget());
    objc::send<void, "setAction:">(view, objc::sel<"action:">());
  }
  return view;
}

id NewScrollView(double width, double height) {
  id scroll = NewControlView(scrollViewClass(), width, height);
  objc::send<void, "setHasVerticalScroller:">(scroll, appkit::yes);
  objc::send<void, "setAutohidesScrollers:">(scroll, appkit::yes);
  return scroll;
}
