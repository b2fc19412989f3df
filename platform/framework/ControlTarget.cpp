/*
 * Routes AppKit actions and text notifications to the C++ control that owns the native view. One
 * shared object receives them all, and the sender or the notification's object tells which control
 * is meant.
 */
#include "platform/framework/ControlTarget.h"

#include "platform/framework/AppKitTypes.h"
#include "platform/framework/RectControl.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/ClassBuilder.h"

namespace {

// Does nothing when no control owns `native`. The body runs inside the guard, as its caller is an
// Objective-C method.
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

}  // namespace

// Made once and never released, so views can keep pointing at it; the class name is also
// registered only once.
id ControlTarget() {
  static id made = objc::send<id, "new">(
      objc::ClassBuilder("GRControlTarget", "NSObject")
          .method("action:", objc::implementation(action), "v@:@")
          .method("controlTextDidChange:", objc::implementation(textChanged), "v@:@")
          .method("textDidChange:", objc::implementation(textChanged), "v@:@")
          .registerClass());
  return made;
}

id NewControlView(Class viewClass, double width, double height) {
  // The application object has to exist before views are made.
  appkit::application();
  id view = objc::send<id, "initWithFrame:">(objc::send<id, "alloc">(viewClass), appkit::Rect{{0, 0}, {width, height}});
  if (objc::responds(view, objc::sel<"setTarget:">())) {
    objc::send<void, "setTarget:">(view, ControlTarget());
    objc::send<void, "setAction:">(view, objc::sel<"action:">());
  }
  return view;
}
