// A native text object (a text-editing view; a window's field editor is one): its editing actions,
// RTF and RTFD in and out, replacement of a range and its settings. Ranges go out unchanged.
#pragma once

#include "native/core/NSObject.h"
#include "native/core/NSRange.h"
#include "native/core/NSSize.h"

#include <cstdint>
#include <memory>
#include <string>

// Declared at global scope because FolderItem is not part of Cocoa; inside the namespace this
// would name another type.
class FolderItem;

namespace Cocoa {

// Forward declarations are enough while these appear only in shared_ptr parameters and results; a
// caller that uses the object itself includes its header.
class NSColor;
class NSData;
class NSFont;

class NSText : public NSObject {
 public:
  // The platform's values, unchanged.
  using NSTextAlignment = std::int64_t;
  using NSWritingDirection = std::int64_t;

  using NSObject::NSObject;

  // The editing actions: each is sent with the text object itself as sender.
  void AlignCenter() const;
  void AlignLeft() const;
  void AlignRight() const;
  void ChangeFont() const;
  void CheckSpelling() const;
  void Copy() const;
  // Carries the font attributes and not the text; PasteFont applies them to a selection.
  void CopyFont() const;
  void CopyRuler() const;
  void Cut() const;
  void Delete() const;
  void Paste() const;
  void PasteFont() const;
  void PasteRuler() const;
  void SelectAll() const;
  void ShowGuessPanel() const;
  void Subscript() const;
  void Superscript() const;
  void ToggleRuler() const;
  void Underline() const;
  // Takes out the raising or lowering that Superscript and Subscript add.
  void Unscript() const;

  // Works within MinSize and MaxSize, and only in the directions left resizable.
  void SizeToFit() const;
  // False, nothing sent, for nullptr.
  bool ReadRTFD(const std::shared_ptr<FolderItem>& file) const;
  // Also false, with nothing sent, for nullptr.
  bool WriteRTFD(const std::shared_ptr<FolderItem>& file, bool atomically) const;
  void ReplaceWithRTF(NSRange range, const std::shared_ptr<NSData>& rtf) const;
  void ReplaceWithRTFD(NSRange range, const std::shared_ptr<NSData>& rtfd) const;
  void ReplaceWithString(NSRange range, const std::string& text) const;
  // nullptr when the platform gives no data. Plain RTF leaves out attachments, which RTFDData
  // keeps.
  std::shared_ptr<NSData> RTFData(NSRange range) const;
  std::shared_ptr<NSData> RTFDData(NSRange range) const;
  void ScrollRangeToVisible(NSRange range) const;
  void SetFont(const std::shared_ptr<NSFont>& font, NSRange range) const;
  void SetTextColor(const std::shared_ptr<NSColor>& color, NSRange range) const;

  // In the pairs from here on, the overload without an argument reads and the one with an argument
  // writes.
  NSTextAlignment Alignment() const;
  void Alignment(NSTextAlignment value) const;
  std::shared_ptr<NSColor> BackgroundColor() const;
  void BackgroundColor(const std::shared_ptr<NSColor>& value) const;
  NSWritingDirection BaseWritingDirection() const;
  void BaseWritingDirection(NSWritingDirection value) const;
  bool DrawsBackground() const;
  void DrawsBackground(bool value) const;
  bool Editable() const;
  void Editable(bool value) const;
  // A field editor takes Tab and Return as the end of editing and not as text.
  bool FieldEditor() const;
  void FieldEditor(bool value) const;
  std::shared_ptr<NSFont> Font() const;
  void Font(const std::shared_ptr<NSFont>& value) const;
  bool HorizontallyResizable() const;
  void HorizontallyResizable(bool value) const;
  bool ImportsGraphics() const;
  void ImportsGraphics(bool value) const;
  NSSize MaxSize() const;
  void MaxSize(NSSize value) const;
  NSSize MinSize() const;
  void MinSize(NSSize value) const;
  bool RichText() const;
  void RichText(bool value) const;
  // Has no setter here; ToggleRuler changes it.
  bool RulerVisible() const;
  bool Selectable() const;
  void Selectable(bool value) const;
  // Location and length, so {4, 0} is a caret before the fifth UTF-16 unit.
  NSRange SelectedRange() const;
  void SelectedRange(NSRange value) const;
  // The whole text without its styling, as a copy: later edits on either side do not reach the
  // other.
  std::string StringValue() const;
  void StringValue(const std::string& value) const;
  std::shared_ptr<NSColor> TextColor() const;
  void TextColor(const std::shared_ptr<NSColor>& value) const;
  bool UsesFontPanel() const;
  void UsesFontPanel(bool value) const;
  bool VerticallyResizable() const;
  void VerticallyResizable(bool value) const;
};

}  // namespace Cocoa
