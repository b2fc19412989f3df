// A multi-line text over an NSTextView in an NSScrollView (the Handle). TextChange is raised for typed
// edits and for Text set by code.
#pragma once

#include "platform/framework/gui/RectControl.h"

#include <functional>
#include <string>

class TextArea : public RectControl {
 public:
  TextArea();
  std::string typeName() const override { return "TextArea"; }

  std::string Text() const;
  void Text(const std::string& text);
  // Replaces the text and its styles with an RTF document's; a text that is not RTF leaves it empty.
  void StyledTextRTF(const std::string& rtf);
  bool ReadOnly() const;
  void ReadOnly(bool readOnly);
  // Whether misspelt words are marked while typing; off at first.
  bool AutomaticallyCheckSpelling() const;
  void AutomaticallyCheckSpelling(bool check);

  // The NSTextView inside the scroll view.
  id TextView() const { return textView_; }
  id keyView() const override { return textView_; }

  std::function<void()> TextChange;
  virtual void Event_TextChange() {
    if (TextChange) TextChange();
  }
  void nativeTextChanged() override { Event_TextChange(); }

 protected:
  void applyEnabled(bool enabled) override;

 private:
  id textView_;
};
