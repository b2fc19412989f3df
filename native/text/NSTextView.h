// A native text view: a text object with its text storage and container, typing attributes and
// selections. One made from a framework text area is the text view inside the area's scroll view.
#pragma once

#include "native/text/NSText.h"

class TextArea;

namespace Cocoa {

class NSArray;
class NSDictionary;
class NSTextContainer;
class NSTextStorage;

class NSTextView : public NSText {
 public:
  // The platform's values, unchanged.
  using NSSelectionGranularity = std::int64_t;

  using NSText::NSText;
  // The area's text view, retained; NilObjectException for nullptr, a wrapper of nil when the area
  // shows no document view.
  explicit NSTextView(const std::shared_ptr<TextArea>& area);

  virtual void BreakUndoCoalescing() const;
  // Sent without a sender.
  virtual void Complete() const;
  virtual void StartSpeaking() const;
  virtual void StopSpeaking() const;

  // The background colour; NilObjectException for nullptr (where BackgroundColor sends nil).
  std::shared_ptr<NSColor> BacgroundColor() const;
  void BacgroundColor(const std::shared_ptr<NSColor>& value) const;
  // The platform's array of range values, its elements untouched.
  std::shared_ptr<NSArray> SelectedRanges() const;
  // NilObjectException for nullptr.
  void SelectedRanges(const std::shared_ptr<NSArray>& value) const;
  NSSelectionGranularity SelectionGranularity() const;
  void SelectionGranularity(NSSelectionGranularity value) const;
  // Read only through a text view.
  std::string StringValue() const;
  std::shared_ptr<NSTextContainer> TextContainer() const;
  void TextContainer(const std::shared_ptr<NSTextContainer>& value) const;
  std::shared_ptr<NSTextStorage> TextStorage() const;
  std::shared_ptr<NSDictionary> TypingAttributes() const;
  // NilObjectException for nullptr.
  void TypingAttributes(const std::shared_ptr<NSDictionary>& value) const;
};

}  // namespace Cocoa
