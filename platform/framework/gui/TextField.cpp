#include "platform/framework/gui/TextField.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/framework/gui/ControlTarget.h"
#include "platform/framework/mends/CueTexts.h"
#include "platform/framework/runtime/TextFunctions.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/ClassBuilder.h"

#include <algorithm>

namespace {

void checkSpelling(id editor, bool check) {
  if (editor != nullptr && objc::responds(editor, objc::sel<"setContinuousSpellCheckingEnabled:">()))
    objc::send<void, "setContinuousSpellCheckingEnabled:">(editor, static_cast<BOOL>(check));
}

// A window's fields share one field editor: each field's cell gives it the field's spelling check
// whenever the field's editing starts.
id setUpFieldEditorAttributes(id self, SEL s, id editor) {
  id prepared = objc::sendSuper<id>(self, s, editor);
  objc::guard([&] {
    if (auto* field = dynamic_cast<TextField*>(RectControl::FromHandle(objc::send<id, "controlView">(self))))
      checkSpelling(prepared, field->AutomaticallyCheckSpelling());
  });
  return prepared;
}

Class fieldCellClass() {
  static const Class made = objc::ClassBuilder("GRTextFieldCell", "NSTextFieldCell")
                                .method("setUpFieldEditorAttributes:", objc::implementation(setUpFieldEditorAttributes),
                                        "@@:@")
                                .registerClass();
  return made;
}

}  // namespace

TextField::TextField(const std::string& text) : RectControl(NewControlView(objc::cls<"NSTextField">(), 100, 22)) {
  // The cell the field made, with its settings, becomes one of the class above (it adds no state).
  // GNUstep gives a cell its control view only once it draws: the field editor may come first.
  id cell = objc::send<id, "cell">(Handle());
  object_setClass(cell, fieldCellClass());
  objc::send<void, "setControlView:">(cell, Handle());
  objc::send<void, "setDelegate:">(Handle(), ControlTarget());
  objc::send<void, "setStringValue:">(Handle(), objc::string(text));
  length_ = Len(text);
  // Edits in the field editor can be undone (GNUstep's default is off), so Undo and Redo follow them.
  objc::send<void, "setAllowsUndo:">(objc::send<id, "cell">(Handle()), appkit::yes);
  appkit::drawCueTexts();
}

// While the field is edited, its text is the field editor's.
std::string TextField::Text() const { return objc::text(objc::send<id, "stringValue">(Handle())); }

void TextField::Text(const std::string& text) {
  objc::send<void, "setStringValue:">(Handle(), objc::string(text));
  length_ = Len(text);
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

void TextField::AutomaticallyCheckSpelling(bool check) {
  checkSpelling_ = check;
  checkSpelling(objc::send<id, "currentEditor">(Handle()), check);
}

void TextField::nativeTextChanged() {
  dropBeyondLimit();
  length_ = Len(Text());
  Event_TextChange();
}

// The characters just typed before the insertion point go, as many as exceed the limit.
void TextField::dropBeyondLimit() {
  id editor = objc::send<id, "currentEditor">(Handle());
  if (LimitText <= 0 || editor == nullptr) return;
  id typed = objc::send<id, "string">(editor);
  const std::string text = objc::text(typed);
  const std::int64_t excess = std::min(Len(text) - LimitText, Len(text) - length_);
  if (excess <= 0) return;
  const auto caret = objc::send<appkit::Range, "selectedRange">(editor).location;
  const std::int64_t at = Len(objc::text(objc::send<id, "substringToIndex:">(typed, caret)));
  const std::int64_t kept = std::max<std::int64_t>(at - excess, 0);
  const std::string before = ::Left(text, kept);
  objc::send<void, "setString:">(editor, objc::string(before + ::Mid(text, at + 1)));
  const auto newCaret = objc::send<unsigned long, "length">(objc::string(before));
  objc::send<void, "setSelectedRange:">(editor, appkit::Range{newCaret, 0});
}
