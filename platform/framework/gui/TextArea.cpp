/*
 * Places an NSTextView inside a scroll view and sends reading, writing and editing settings to the
 * text view, while the scroll view stays the Handle. Changes by code raise Event_TextChange
 * directly; typed edits reach it through nativeTextChanged.
 */
#include "platform/framework/gui/TextArea.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/framework/gui/ControlTarget.h"

TextArea::TextArea() : RectControl(NewScrollView(200, 100)) {
  appkit::Size size = objc::send<appkit::Size, "contentSize">(Handle());
  textView_ = objc::send<id, "initWithFrame:">(appkit::alloc<"NSTextView">(), appkit::Rect{{0, 0}, size});
  objc::send<void, "setAutoresizingMask:">(textView_, appkit::kWidthSizable);
  objc::send<void, "setDelegate:">(textView_, ControlTarget());
  objc::send<void, "setAllowsUndo:">(textView_, appkit::yes);  // GNUstep's default is off
  objc::send<void, "setDocumentView:">(Handle(), textView_);
  // The scroll view retains its document view, so textView_ stays valid as long as the scroll view
  // keeps it, without a reference of its own.
  objc::send<void, "release">(textView_);
  // The text view is not the Handle, so it is registered as well.
  registerHandle(textView_);
}

std::string TextArea::Text() const { return objc::text(objc::send<id, "string">(textView_)); }

void TextArea::Text(const std::string& text) {
  objc::send<void, "setString:">(textView_, objc::string(text));
  Event_TextChange();
}

void TextArea::StyledTextRTF(const std::string& rtf) {
  id data = objc::send<id, "dataWithBytes:length:">(objc::cls<"NSData">(), static_cast<const void*>(rtf.data()),
                                                   static_cast<unsigned long>(rtf.size()));
  // Only data that begins with the RTF signature goes to the parser. Plain "hello", or RTF after a
  // leading space, gives null here, as does RTF that the parser rejects, and both end in the
  // branch that empties the text.
  id styled = rtf.starts_with("{\\rtf")
                  ? objc::send<id, "initWithRTF:documentAttributes:">(appkit::alloc<"NSAttributedString">(), data,
                                                                       static_cast<id*>(nullptr))
                  : nullptr;
  id storage = objc::send<id, "textStorage">(textView_);
  if (styled != nullptr) {
    objc::send<void, "setAttributedString:">(storage, styled);
    // The storage has taken over the contents, so the reference from alloc is dropped.
    objc::send<void, "release">(styled);
  } else {
    objc::send<void, "setString:">(textView_, objc::string(""));
  }
  Event_TextChange();
}

bool TextArea::ReadOnly() const { return objc::send<BOOL, "isEditable">(textView_) == 0; }
void TextArea::ReadOnly(bool readOnly) { objc::send<void, "setEditable:">(textView_, static_cast<BOOL>(!readOnly)); }

bool TextArea::AutomaticallyCheckSpelling() const {
  return objc::send<BOOL, "isContinuousSpellCheckingEnabled">(textView_) != 0;
}
void TextArea::AutomaticallyCheckSpelling(bool check) {
  objc::send<void, "setContinuousSpellCheckingEnabled:">(textView_, static_cast<BOOL>(check));
}

void TextArea::applyEnabled(bool enabled) {
  objc::send<void, "setEditable:">(textView_, static_cast<BOOL>(enabled));
  // A disabled area gives up selection too; ReadOnly(true) touches only editing.
  objc::send<void, "setSelectable:">(textView_, static_cast<BOOL>(enabled));
}
