/*
 * Wraps a native button whose key equivalent is the only record of its role: Return marks the
 * default button and Escape the cancel button, so one button holds at most one of the two. A
 * subclass of NSButton steps in while keys are matched, to leave Return to a text being edited.
 */
#include "platform/framework/gui/PushButton.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/framework/gui/ControlTarget.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/ClassBuilder.h"
#include "platform/objc/Strings.h"

namespace {

// Whether the window's keyboard is in a multi-line text that can be edited.
bool editingMultiLineText(id button) {
  // The field editor is the NSTextView a window lends to its single-line fields; it is left out
  // below so that Return in such a field still presses the default button.
  id responder = objc::send<id, "firstResponder">(objc::send<id, "window">(button));
  return responder != nullptr && objc::send<BOOL, "isKindOfClass:">(responder, objc::cls<"NSTextView">()) &&
         objc::send<BOOL, "isEditable">(responder) && !objc::send<BOOL, "isFieldEditor">(responder);
}

// The default button answers Return, except in a multi-line text, where Return makes a line end.
BOOL performKeyEquivalent(id button, SEL selector, id event) {
  return objc::guard(appkit::no, [button, selector, event] {
    const bool returnKey = objc::text(objc::send<id, "charactersIgnoringModifiers">(event)) == "\r";
    // NO means the key was not used here, so it can go on to the text view as ordinary typing.
    if (returnKey && editingMultiLineText(button)) return appkit::no;
    return objc::sendSuper<BOOL>(button, selector, event);
  });
}

Class buttonClass() {
  // Static because an Objective-C class name can be registered only once in a process; later
  // buttons share the class.
  static Class made = objc::ClassBuilder("GRPushButton", "NSButton")
                          .method("performKeyEquivalent:", objc::implementation(performKeyEquivalent), "C@:@")
                          .registerClass();
  return made;
}

// A key equivalent pressed without modifiers.
void plainKey(id button, const char* key) {
  objc::send<void, "setKeyEquivalent:">(button, objc::string(key));
  objc::send<void, "setKeyEquivalentModifierMask:">(button, 0UL);
}

}  // namespace

PushButton::PushButton(const std::string& caption) : RectControl(NewControlView(buttonClass(), 80, 24)) {
  Caption(caption);
}

std::string PushButton::Caption() const { return objc::text(objc::send<id, "title">(Handle())); }
void PushButton::Caption(const std::string& caption) { objc::send<void, "setTitle:">(Handle(), objc::string(caption)); }
void PushButton::Push() { objc::send<void, "performClick:">(Handle(), static_cast<id>(nullptr)); }

bool PushButton::Default() const { return objc::text(objc::send<id, "keyEquivalent">(Handle())) == "\r"; }
void PushButton::Default(bool isDefault) {
  // Default(false) clears the key only while it is Return, so on a cancel button it leaves Escape
  // alone. Default(true) on a cancel button replaces Escape, and Cancel() then answers false.
  if (isDefault || Default()) plainKey(Handle(), isDefault ? "\r" : "");
}
bool PushButton::Cancel() const { return objc::text(objc::send<id, "keyEquivalent">(Handle())) == "\x1b"; }
void PushButton::Cancel(bool isCancel) {
  if (isCancel || Cancel()) plainKey(Handle(), isCancel ? "\x1b" : "");
}
