/*
 * A push button that keeps its state in the native NSButton: the caption is the title, and being
 * the default or cancel button is a key equivalent of Return or Escape. There is one key
 * equivalent, so setting one role replaces the other.
 */
#include "platform/framework/PushButton.h"

#include "platform/framework/ControlTarget.h"
#include "platform/objc/Strings.h"

namespace {

// A key equivalent pressed without modifiers.
void plainKey(id button, const char* key) {
  objc::send<void, "setKeyEquivalent:">(button, objc::string(key));
  objc::send<void, "setKeyEquivalentModifierMask:">(button, 0UL);
}

}  // namespace

PushButton::PushButton(const std::string& caption) : RectControl(NewControlView(objc::cls<"NSButton">(), 80, 24)) {
  Caption(caption);
}

std::string PushButton::Caption() const { return objc::text(objc::send<id, "title">(Handle())); }
void PushButton::Caption(const std::string& caption) { objc::send<void, "setTitle:">(Handle(), objc::string(caption)); }
void PushButton::Push() { objc::send<void, "performClick:">(Handle(), static_cast<id>(nullptr)); }

bool PushButton::Default() const { return objc::text(objc::send<id, "keyEquivalent">(Handle())) == "\r"; }
void PushButton::Default(bool isDefault) {
  // Turning the role off clears the key only if it is Return, so Default(false) leaves a cancel
  // button's Escape in place.
  if (isDefault || Default()) plainKey(Handle(), isDefault ? "\r" : "");
}
bool PushButton::Cancel() const { return objc::text(objc::send<id, "keyEquivalent">(Handle())) == "\x1b"; }
void PushButton::Cancel(bool isCancel) {
  if (isCancel || Cancel()) plainKey(Handle(), isCancel ? "\x1b" : "");
}
