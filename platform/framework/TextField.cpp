#include "platform/framework/TextField.h"

#include "platform/framework/AppKitTypes.h"
#include "platform/framework/ControlTarget.h"
#include "platform/objc/CallbackGuard.h"

namespace {

IMP platformDrawInterior = nullptr;

// GNUstep keeps a text field's cue text but never draws it: an empty field that is not being edited
// shows it in the disabled text colour.
void drawInterior(id cell, SEL selector, appkit::Rect frame, id view) {
  objc::guard([&] {
    reinterpret_cast<void (*)(id, SEL, appkit::Rect, id)>(reinterpret_cast<void (*)()>(platformDrawInterior))(
        cell, selector, frame, view);
    id cue = objc::send<id, "placeholderString">(cell);
    const bool editing = view != nullptr && objc::send<BOOL, "respondsToSelector:">(view, objc::sel<"currentEditor">()) &&
                         objc::send<id, "currentEditor">(view) != nullptr;
    if (cue == nullptr || editing || !objc::text(objc::send<id, "stringValue">(cell)).empty()) return;
    id keys[] = {objc::string("NSFont"), objc::string("NSColor")};
    id values[] = {objc::send<id, "font">(cell), objc::send<id, "disabledControlTextColor">(objc::cls<"NSColor">())};
    id styles = objc::send<id, "dictionaryWithObjects:forKeys:count:">(objc::cls<"NSDictionary">(), values, keys, 2UL);
    objc::send<void, "drawInRect:withAttributes:">(cue, objc::send<appkit::Rect, "titleRectForBounds:">(cell, frame),
                                                   styles);
  });
}

void drawCueTexts() {
  static const bool replaced = [] {
    Method method = class_getInstanceMethod(objc::cls<"NSTextFieldCell">(), objc::sel<"drawInteriorWithFrame:inView:">());
    if (method != nullptr) platformDrawInterior = method_setImplementation(method, objc::implementation(drawInterior));
    return true;
  }();
  (void)replaced;
}

}  // namespace

TextField::TextField(const std::string& text) : RectControl(NewControlView(objc::cls<"NSTextField">(), 100, 22)) {
  objc::send<void, "setDelegate:">(Handle(), ControlTarget());
  objc::send<void, "setStringValue:">(Handle(), objc::string(text));
  // Edits in the field editor can be undone (GNUstep's default is off), so Undo and Redo follow them.
  objc::send<void, "setAllowsUndo:">(objc::send<id, "cell">(Handle()), appkit::yes);
  drawCueTexts();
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
