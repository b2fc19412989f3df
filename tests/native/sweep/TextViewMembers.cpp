// Written by tests/native/sweep/generate-members addTextViewMembers Cocoa: every public member of the classes.
#include "tests/native/sweep/Sweep.h"

// Deprecated members are swept too.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

#include "tests/native/sweep/TextAndSystemSamples.h"
#include "native/text/NSText.h"
#include "native/text/NSTextView.h"

// Describes the text control classes to the sweep table, NSText first and then NSTextView, which
// names NSText as its base. Each lambda forwards its arguments unchanged to one member and drops
// the result, so the table can later run any of them against a receiver it provides. Receivers are
// const throughout, even for members that take a new value, so the number of arguments, not
// constness, separates readers from writers. Many of these calls act on the selection, a
// pasteboard or a panel, which means that the order of running them can change what a later one
// meets.
void addTextViewMembers(sweep::Table& table) {
  using namespace Cocoa;
  {
    auto& c = table.of<Cocoa::NSText>("NSText", {"NSObject"});
    // The native object arrives as a raw pointer with a flag, and both are forwarded without a
    // null check. Whatever the constructor does with a null pointer is therefore exercised
    // directly.
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSText made{a0, a1}; });
    c.method("AlignCenter", [](const Cocoa::NSText& self) { (void)self.AlignCenter(); });
    c.method("AlignLeft", [](const Cocoa::NSText& self) { (void)self.AlignLeft(); });
    c.method("AlignRight", [](const Cocoa::NSText& self) { (void)self.AlignRight(); });
    c.method("ChangeFont", [](const Cocoa::NSText& self) { (void)self.ChangeFont(); });
    c.method("CheckSpelling", [](const Cocoa::NSText& self) { (void)self.CheckSpelling(); });
    // AppKit's copy and cut actions write to the general pasteboard, which is shared with other
    // applications, and paste reads from it. Running these entries can replace what the user had
    // copied, and the effect of Paste depends on what ran before. AppKit keeps separate
    // pasteboards for fonts and rulers, so CopyFont and CopyRuler do not feed a plain Paste.
    c.method("Copy", [](const Cocoa::NSText& self) { (void)self.Copy(); });
    c.method("CopyFont", [](const Cocoa::NSText& self) { (void)self.CopyFont(); });
    c.method("CopyRuler", [](const Cocoa::NSText& self) { (void)self.CopyRuler(); });
    c.method("Cut", [](const Cocoa::NSText& self) { (void)self.Cut(); });
    c.method("Delete", [](const Cocoa::NSText& self) { (void)self.Delete(); });
    c.method("Paste", [](const Cocoa::NSText& self) { (void)self.Paste(); });
    c.method("PasteFont", [](const Cocoa::NSText& self) { (void)self.PasteFont(); });
    c.method("PasteRuler", [](const Cocoa::NSText& self) { (void)self.PasteRuler(); });
    c.method("SelectAll", [](const Cocoa::NSText& self) { (void)self.SelectAll(); });
    c.method("ShowGuessPanel", [](const Cocoa::NSText& self) { (void)self.ShowGuessPanel(); });
    // Unlike the members of the same name on NSMutableAttributedString, these take no range;
    // AppKit's versions act on the current selection, so what they change depends on the selection
    // at that moment.
    c.method("Subscript", [](const Cocoa::NSText& self) { (void)self.Subscript(); });
    c.method("Superscript", [](const Cocoa::NSText& self) { (void)self.Superscript(); });
    c.method("ToggleRuler", [](const Cocoa::NSText& self) { (void)self.ToggleRuler(); });
    c.method("Underline", [](const Cocoa::NSText& self) { (void)self.Underline(); });
    c.method("Unscript", [](const Cocoa::NSText& self) { (void)self.Unscript(); });
    c.method("SizeToFit", [](const Cocoa::NSText& self) { (void)self.SizeToFit(); });
    // Reading and writing go through a FolderItem and so can touch the disk. Whatever either call
    // returns is discarded, so a failure reported by return value goes unnoticed here. Samples
    // should point at a location that may be overwritten.
    c.method("ReadRTFD", [](const Cocoa::NSText& self, const std::shared_ptr<FolderItem> & a0) { (void)self.ReadRTFD(a0); });
    c.method("WriteRTFD", [](const Cocoa::NSText& self, const std::shared_ptr<FolderItem> & a0, bool a1) { (void)self.WriteRTFD(a0, a1); });
    // The range names the text to be replaced, so its length need not match the new content. With
    // {2, 0} nothing is removed and the content goes in at position 2; with {2, 3} the characters
    // at 2, 3 and 4 give way to it.
    c.method("ReplaceWithRTF", [](const Cocoa::NSText& self, Cocoa::NSRange a0, const std::shared_ptr<NSData> & a1) { (void)self.ReplaceWithRTF(a0, a1); });
    c.method("ReplaceWithRTFD", [](const Cocoa::NSText& self, Cocoa::NSRange a0, const std::shared_ptr<NSData> & a1) { (void)self.ReplaceWithRTFD(a0, a1); });
    c.method("ReplaceWithString", [](const Cocoa::NSText& self, Cocoa::NSRange a0, const std::string & a1) { (void)self.ReplaceWithString(a0, a1); });
    c.method("RTFData", [](const Cocoa::NSText& self, Cocoa::NSRange a0) { (void)self.RTFData(a0); });
    c.method("RTFDData", [](const Cocoa::NSText& self, Cocoa::NSRange a0) { (void)self.RTFDData(a0); });
    c.method("ScrollRangeToVisible", [](const Cocoa::NSText& self, Cocoa::NSRange a0) { (void)self.ScrollRangeToVisible(a0); });
    // SetFont and SetTextColor take a range, while the Font and TextColor writers further down
    // take only the value. They are separate members with separate names, not overloads, so both
    // forms need their own entry.
    c.method("SetFont", [](const Cocoa::NSText& self, const std::shared_ptr<NSFont> & a0, Cocoa::NSRange a1) { (void)self.SetFont(a0, a1); });
    c.method("SetTextColor", [](const Cocoa::NSText& self, const std::shared_ptr<NSColor> & a0, Cocoa::NSRange a1) { (void)self.SetTextColor(a0, a1); });
    c.method("Alignment", [](const Cocoa::NSText& self) { (void)self.Alignment(); });
    c.method("Alignment", [](const Cocoa::NSText& self, long a0) { (void)self.Alignment(a0); });
    c.method("BackgroundColor", [](const Cocoa::NSText& self) { (void)self.BackgroundColor(); });
    c.method("BackgroundColor", [](const Cocoa::NSText& self, const std::shared_ptr<NSColor> & a0) { (void)self.BackgroundColor(a0); });
    c.method("BaseWritingDirection", [](const Cocoa::NSText& self) { (void)self.BaseWritingDirection(); });
    c.method("BaseWritingDirection", [](const Cocoa::NSText& self, long a0) { (void)self.BaseWritingDirection(a0); });
    c.method("DrawsBackground", [](const Cocoa::NSText& self) { (void)self.DrawsBackground(); });
    c.method("DrawsBackground", [](const Cocoa::NSText& self, bool a0) { (void)self.DrawsBackground(a0); });
    // Two AppKit settings are linked here: making a text object editable also makes it selectable,
    // and making it unselectable also makes it uneditable. Setting Editable to true and then
    // Selectable to false leaves both off.
    c.method("Editable", [](const Cocoa::NSText& self) { (void)self.Editable(); });
    c.method("Editable", [](const Cocoa::NSText& self, bool a0) { (void)self.Editable(a0); });
    c.method("FieldEditor", [](const Cocoa::NSText& self) { (void)self.FieldEditor(); });
    c.method("FieldEditor", [](const Cocoa::NSText& self, bool a0) { (void)self.FieldEditor(a0); });
    c.method("Font", [](const Cocoa::NSText& self) { (void)self.Font(); });
    c.method("Font", [](const Cocoa::NSText& self, const std::shared_ptr<NSFont> & a0) { (void)self.Font(a0); });
    c.method("HorizontallyResizable", [](const Cocoa::NSText& self) { (void)self.HorizontallyResizable(); });
    c.method("HorizontallyResizable", [](const Cocoa::NSText& self, bool a0) { (void)self.HorizontallyResizable(a0); });
    // This setting is tied to RichText in AppKit: turning graphics import on also turns rich text
    // on, and turning rich text off turns graphics import off. Running the two writers in a
    // different order can give a different final state.
    c.method("ImportsGraphics", [](const Cocoa::NSText& self) { (void)self.ImportsGraphics(); });
    c.method("ImportsGraphics", [](const Cocoa::NSText& self, bool a0) { (void)self.ImportsGraphics(a0); });
    c.method("MaxSize", [](const Cocoa::NSText& self) { (void)self.MaxSize(); });
    c.method("MaxSize", [](const Cocoa::NSText& self, Cocoa::NSSize a0) { (void)self.MaxSize(a0); });
    c.method("MinSize", [](const Cocoa::NSText& self) { (void)self.MinSize(); });
    c.method("MinSize", [](const Cocoa::NSText& self, Cocoa::NSSize a0) { (void)self.MinSize(a0); });
    c.method("RichText", [](const Cocoa::NSText& self) { (void)self.RichText(); });
    c.method("RichText", [](const Cocoa::NSText& self, bool a0) { (void)self.RichText(a0); });
    // RulerVisible has only a reader in this block; the entry that changes the ruler's state is
    // ToggleRuler, which flips it and takes no target value.
    c.method("RulerVisible", [](const Cocoa::NSText& self) { (void)self.RulerVisible(); });
    c.method("Selectable", [](const Cocoa::NSText& self) { (void)self.Selectable(); });
    c.method("Selectable", [](const Cocoa::NSText& self, bool a0) { (void)self.Selectable(a0); });
    c.method("SelectedRange", [](const Cocoa::NSText& self) { (void)self.SelectedRange(); });
    // A length of zero is a valid selection and means an insertion point: {4, 0} puts the caret
    // after the fourth character, while {4, 2} selects the fifth and sixth.
    c.method("SelectedRange", [](const Cocoa::NSText& self, Cocoa::NSRange a0) { (void)self.SelectedRange(a0); });
    c.method("StringValue", [](const Cocoa::NSText& self) { (void)self.StringValue(); });
    c.method("StringValue", [](const Cocoa::NSText& self, const std::string & a0) { (void)self.StringValue(a0); });
    c.method("TextColor", [](const Cocoa::NSText& self) { (void)self.TextColor(); });
    c.method("TextColor", [](const Cocoa::NSText& self, const std::shared_ptr<NSColor> & a0) { (void)self.TextColor(a0); });
    c.method("UsesFontPanel", [](const Cocoa::NSText& self) { (void)self.UsesFontPanel(); });
    c.method("UsesFontPanel", [](const Cocoa::NSText& self, bool a0) { (void)self.UsesFontPanel(a0); });
    c.method("VerticallyResizable", [](const Cocoa::NSText& self) { (void)self.VerticallyResizable(); });
    c.method("VerticallyResizable", [](const Cocoa::NSText& self, bool a0) { (void)self.VerticallyResizable(a0); });
  }
  {
    auto& c = table.of<Cocoa::NSTextView>("NSTextView", {"NSText"});
    // The only constructor listed takes a TextArea control in place of a raw native pointer, so
    // building a sample needs a control to exist first.
    c.constructor("Constructor", [](const std::shared_ptr<TextArea> & a0) { Cocoa::NSTextView made{a0}; });
    c.method("BreakUndoCoalescing", [](const Cocoa::NSTextView& self) { (void)self.BreakUndoCoalescing(); });
    c.method("Complete", [](const Cocoa::NSTextView& self) { (void)self.Complete(); });
    // Speech continues after the starting call has returned, so it can still be running when later
    // entries are invoked; StopSpeaking is what ends it early.
    c.method("StartSpeaking", [](const Cocoa::NSTextView& self) { (void)self.StartSpeaking(); });
    c.method("StopSpeaking", [](const Cocoa::NSTextView& self) { (void)self.StopSpeaking(); });
    // Label and call both use the spelling BacgroundColor. The call must match the declared name
    // to compile, and it is a different member from BackgroundColor in the NSText block.
    c.method("BacgroundColor", [](const Cocoa::NSTextView& self) { (void)self.BacgroundColor(); });
    c.method("BacgroundColor", [](const Cocoa::NSTextView& self, const std::shared_ptr<NSColor> & a0) { (void)self.BacgroundColor(a0); });
    c.method("SelectedRanges", [](const Cocoa::NSTextView& self) { (void)self.SelectedRanges(); });
    // AppKit expects a non-empty array of range values here, so an empty NSArray is not a way to
    // clear the selection. A zero-length range does that.
    c.method("SelectedRanges", [](const Cocoa::NSTextView& self, const std::shared_ptr<NSArray> & a0) { (void)self.SelectedRanges(a0); });
    c.method("SelectionGranularity", [](const Cocoa::NSTextView& self) { (void)self.SelectionGranularity(); });
    c.method("SelectionGranularity", [](const Cocoa::NSTextView& self, long a0) { (void)self.SelectionGranularity(a0); });
    // Only the reader is listed for this class. Declaring it again in NSTextView hides both NSText
    // overloads from ordinary lookup unless the class re-exposes them, so the writer is exercised
    // through NSText.
    c.method("StringValue", [](const Cocoa::NSTextView& self) { (void)self.StringValue(); });
    c.method("TextContainer", [](const Cocoa::NSTextView& self) { (void)self.TextContainer(); });
    c.method("TextContainer", [](const Cocoa::NSTextView& self, const std::shared_ptr<NSTextContainer> & a0) { (void)self.TextContainer(a0); });
    c.method("TextStorage", [](const Cocoa::NSTextView& self) { (void)self.TextStorage(); });
    c.method("TypingAttributes", [](const Cocoa::NSTextView& self) { (void)self.TypingAttributes(); });
    c.method("TypingAttributes", [](const Cocoa::NSTextView& self, const std::shared_ptr<NSDictionary> & a0) { (void)self.TypingAttributes(a0); });
  }
}
