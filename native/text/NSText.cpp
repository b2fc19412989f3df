/*
 * Drives a native text object by forwarding calls as messages to Id(), holding no text or settings
 * on the C++ side, so getters read the live native state. Objects go out through idOf, where
 * nullptr becomes nil, and come back through wrapOrNil, where nil becomes nullptr; strings cross
 * through objc::string and objc::text. RTFD files also need a null check and a path conversion
 * before the message. Setters are const because they change the native object and not the wrapper.
 */
#include "native/text/NSText.h"

#include "native/appkit/Wrapping.h"
#include "native/core/FileManager.h"
#include "native/foundation/NSData.h"
#include "native/graphics/NSColor.h"
#include "native/text/NSFont.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/objc/Strings.h"

namespace Cocoa {

namespace {

::id path(const FolderItem& file) { return objc::string(FileManager::POSIXPath(file.NativePath())); }

}  // namespace

// Defines one action per line below. The native id appears twice, first as the receiver and then
// as the sender argument, so AlignCenter() becomes objc::send<void, "alignCenter:">(Id(), Id()).
// The selector is a template argument, so it must be a string literal, and its single colon
// matches the one sender.
#define EDITING_ACTION(member, selector) \
  void NSText::member() const { objc::send<void, selector>(Id(), Id()); }
// Many of these act on the current selection, so SelectedRange decides what they change.
EDITING_ACTION(AlignCenter, "alignCenter:")
EDITING_ACTION(AlignLeft, "alignLeft:")
EDITING_ACTION(AlignRight, "alignRight:")
EDITING_ACTION(ChangeFont, "changeFont:")
EDITING_ACTION(CheckSpelling, "checkSpelling:")
EDITING_ACTION(Copy, "copy:")
EDITING_ACTION(CopyFont, "copyFont:")
EDITING_ACTION(CopyRuler, "copyRuler:")
EDITING_ACTION(Cut, "cut:")
EDITING_ACTION(Delete, "delete:")
EDITING_ACTION(Paste, "paste:")
EDITING_ACTION(PasteFont, "pasteFont:")
EDITING_ACTION(PasteRuler, "pasteRuler:")
EDITING_ACTION(SelectAll, "selectAll:")
EDITING_ACTION(ShowGuessPanel, "showGuessPanel:")
EDITING_ACTION(Subscript, "subscript:")
EDITING_ACTION(Superscript, "superscript:")
EDITING_ACTION(ToggleRuler, "toggleRuler:")
EDITING_ACTION(Underline, "underline:")
EDITING_ACTION(Unscript, "unscript:")
#undef EDITING_ACTION

void NSText::SizeToFit() const { objc::send<void, "sizeToFit">(Id()); }

// False covers both a null item and a read the platform reports as failed, so the result alone
// does not tell them apart. A successful read replaces the whole text.
bool NSText::ReadRTFD(const std::shared_ptr<FolderItem>& file) const {
  if (file == nullptr) return false;
  return objc::send<BOOL, "readRTFDFromFile:">(Id(), path(*file));
}

// With atomically set, the platform writes to an auxiliary file first and then renames it, so a
// failed write does not leave a half-written target.
bool NSText::WriteRTFD(const std::shared_ptr<FolderItem>& file, bool atomically) const {
  if (file == nullptr) return false;
  return objc::send<BOOL, "writeRTFDToFile:atomically:">(Id(), path(*file), static_cast<BOOL>(atomically));
}

// The platform parses the RTF bytes; here they are only passed on as a native data object.
void NSText::ReplaceWithRTF(NSRange range, const std::shared_ptr<NSData>& rtf) const {
  objc::send<void, "replaceCharactersInRange:withRTF:">(Id(), range, idOf(rtf));
}

void NSText::ReplaceWithRTFD(NSRange range, const std::shared_ptr<NSData>& rtfd) const {
  objc::send<void, "replaceCharactersInRange:withRTFD:">(Id(), range, idOf(rtfd));
}

// The range counts UTF-16 units of the native string, not bytes of text. Replacing {2, 3} of
// "abcdef" with "x" gives "abxf"; a length of 0 inserts, and an empty text deletes the range.
void NSText::ReplaceWithString(NSRange range, const std::string& text) const {
  objc::send<void, "replaceCharactersInRange:withString:">(Id(), range, objc::string(text));
}

std::shared_ptr<NSData> NSText::RTFData(NSRange range) const {
  return wrapOrNil<NSData>(objc::send<::id, "RTFFromRange:">(Id(), range));
}

std::shared_ptr<NSData> NSText::RTFDData(NSRange range) const {
  return wrapOrNil<NSData>(objc::send<::id, "RTFDFromRange:">(Id(), range));
}

void NSText::ScrollRangeToVisible(NSRange range) const { objc::send<void, "scrollRangeToVisible:">(Id(), range); }

// Restyles just the range, where Font(value) sends setFont: for the whole text.
void NSText::SetFont(const std::shared_ptr<NSFont>& font, NSRange range) const {
  objc::send<void, "setFont:range:">(Id(), idOf(font), range);
}

void NSText::SetTextColor(const std::shared_ptr<NSColor>& color, NSRange range) const {
  objc::send<void, "setTextColor:range:">(Id(), idOf(color), range);
}

NSText::NSTextAlignment NSText::Alignment() const { return objc::send<std::int64_t, "alignment">(Id()); }
void NSText::Alignment(NSTextAlignment value) const { objc::send<void, "setAlignment:">(Id(), value); }
std::shared_ptr<NSColor> NSText::BackgroundColor() const {
  return wrapOrNil<NSColor>(objc::send<::id, "backgroundColor">(Id()));
}
// The colour shows only while DrawsBackground is true.
void NSText::BackgroundColor(const std::shared_ptr<NSColor>& value) const {
  objc::send<void, "setBackgroundColor:">(Id(), idOf(value));
}
NSText::NSWritingDirection NSText::BaseWritingDirection() const {
  return objc::send<std::int64_t, "baseWritingDirection">(Id());
}
void NSText::BaseWritingDirection(NSWritingDirection value) const {
  objc::send<void, "setBaseWritingDirection:">(Id(), value);
}
// BOOL is the platform's own type for these flags, so each is converted explicitly on the way out
// and turns into bool on return.
bool NSText::DrawsBackground() const { return objc::send<BOOL, "drawsBackground">(Id()); }
void NSText::DrawsBackground(bool value) const { objc::send<void, "setDrawsBackground:">(Id(), static_cast<BOOL>(value)); }
bool NSText::Editable() const { return objc::send<BOOL, "isEditable">(Id()); }
// Turning editing on also makes the text selectable, and Selectable(false) turns editing off
// again.
void NSText::Editable(bool value) const { objc::send<void, "setEditable:">(Id(), static_cast<BOOL>(value)); }
bool NSText::FieldEditor() const { return objc::send<BOOL, "isFieldEditor">(Id()); }
void NSText::FieldEditor(bool value) const { objc::send<void, "setFieldEditor:">(Id(), static_cast<BOOL>(value)); }
std::shared_ptr<NSFont> NSText::Font() const { return wrapOrNil<NSFont>(objc::send<::id, "font">(Id())); }
void NSText::Font(const std::shared_ptr<NSFont>& value) const { objc::send<void, "setFont:">(Id(), idOf(value)); }
bool NSText::HorizontallyResizable() const { return objc::send<BOOL, "isHorizontallyResizable">(Id()); }
void NSText::HorizontallyResizable(bool value) const {
  objc::send<void, "setHorizontallyResizable:">(Id(), static_cast<BOOL>(value));
}
bool NSText::ImportsGraphics() const { return objc::send<BOOL, "importsGraphics">(Id()); }
// Graphics need rich text, so true turns RichText on as well, and RichText(false) turns this off.
void NSText::ImportsGraphics(bool value) const { objc::send<void, "setImportsGraphics:">(Id(), static_cast<BOOL>(value)); }
NSSize NSText::MaxSize() const { return objc::send<NSSize, "maxSize">(Id()); }
void NSText::MaxSize(NSSize value) const { objc::send<void, "setMaxSize:">(Id(), value); }
NSSize NSText::MinSize() const { return objc::send<NSSize, "minSize">(Id()); }
void NSText::MinSize(NSSize value) const { objc::send<void, "setMinSize:">(Id(), value); }
bool NSText::RichText() const { return objc::send<BOOL, "isRichText">(Id()); }
void NSText::RichText(bool value) const { objc::send<void, "setRichText:">(Id(), static_cast<BOOL>(value)); }
bool NSText::RulerVisible() const { return objc::send<BOOL, "isRulerVisible">(Id()); }
bool NSText::Selectable() const { return objc::send<BOOL, "isSelectable">(Id()); }
void NSText::Selectable(bool value) const { objc::send<void, "setSelectable:">(Id(), static_cast<BOOL>(value)); }
NSRange NSText::SelectedRange() const { return objc::send<NSRange, "selectedRange">(Id()); }
// The range is not compared with the text length here, so a caller that has shortened the text
// must work it out again first.
void NSText::SelectedRange(NSRange value) const { objc::send<void, "setSelectedRange:">(Id(), value); }
// The platform may return the text's live backing string, so its contents are copied into a
// std::string at once.
std::string NSText::StringValue() const { return objc::text(objc::send<::id, "string">(Id())); }
void NSText::StringValue(const std::string& value) const { objc::send<void, "setString:">(Id(), objc::string(value)); }
std::shared_ptr<NSColor> NSText::TextColor() const { return wrapOrNil<NSColor>(objc::send<::id, "textColor">(Id())); }
void NSText::TextColor(const std::shared_ptr<NSColor>& value) const {
  objc::send<void, "setTextColor:">(Id(), idOf(value));
}
bool NSText::UsesFontPanel() const { return objc::send<BOOL, "usesFontPanel">(Id()); }
void NSText::UsesFontPanel(bool value) const { objc::send<void, "setUsesFontPanel:">(Id(), static_cast<BOOL>(value)); }
bool NSText::VerticallyResizable() const { return objc::send<BOOL, "isVerticallyResizable">(Id()); }
void NSText::VerticallyResizable(bool value) const {
  objc::send<void, "setVerticallyResizable:">(Id(), static_cast<BOOL>(value));
}

}  // namespace Cocoa
