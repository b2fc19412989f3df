#include "platform/framework/TextField.h"

#include "platform/framework/AppKitTypes.h"
#include "platform/framework/ControlTarget.h"

TextField::TextField(const std::string& text) : RectControl(NewControlView(objc::cls<"NSTextField">(), 100, 22)) {
  objc::send<void, "setDelegate:">(Handle(), ControlTarget());
  objc::send<void, "setStringValue:">(Handle(), objc::string(text));
  // Edits in the field editor can be undone (GNUstep's default is off), so Undo and Redo follow them.
  objc::send<void, "setAllowsUndo:">(objc::send<id, "cell">(Handle()), appkit::yes);
}

// While the field is edited, its text is the field editor's.
std::string TextField::Text() const { return objc::text(objc::send<id, "stringValue">(Handle())); }

void TextField::Text(const std::string& text) {
  objc::send<void, "setStringValue:">(Handle(), objc::string(text));
  Event_TextChange();
}

bool TextField::ReadOnly() const { return objc::send<BOOL, "isEditable">(Handle()) == 0; }
void TextField::ReadOnly(bool readOnly) { objc::send<void, "setEditable:">(Handle(), static_cast<BOOL>(!readOnly)); }

// GNUstep keeps the placeholder on the cell only.
std::string TextField::CueText() const {
  return objc::text(objc::send<id, "placeholderString">(objc::send<id, "cell">(Handle())));
}
void TextField::CueText(const std::string& text) {
  objc::send<void, "setPlaceholderString:">(objc::send<id, "cell">(Handle()), objc::string(text));
}
