#include "platform/framework/PushButton.h"

#include "platform/framework/ControlTarget.h"
#include "platform/objc/Strings.h"

PushButton::PushButton(const std::string& caption) : RectControl(NewControlView(objc::cls<"NSButton">(), 80, 24)) {
  Caption(caption);
}

std::string PushButton::Caption() const { return objc::text(objc::send<id, "title">(Handle())); }
void PushButton::Caption(const std::string& caption) { objc::send<void, "setTitle:">(Handle(), objc::string(caption)); }
void PushButton::Push() { objc::send<void, "performClick:">(Handle(), static_cast<id>(nullptr)); }
