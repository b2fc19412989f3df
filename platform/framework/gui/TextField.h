// A one-line text field over NSTextField. TextChange is raised for typed edits and for Text set by code.
#pragma once

#include "platform/framework/gui/RectControl.h"

#include <cstdint>
#include <functional>
#include <string>

class TextField : public RectControl {
 public:
  explicit TextField(const std::string& text = "");
  std::string typeName() const override { return "TextField"; }

  std::string Text() const;
  void Text(const std::string& text);
  bool ReadOnly() const;
  void ReadOnly(bool readOnly);
  // The grey hint shown while the field is empty.
  std::string CueText() const;
  void CueText(const std::string& text);

  // Whether misspelt words are marked while the field is edited; off at first.
  bool AutomaticallyCheckSpelling() const { return checkSpelling_; }
  void AutomaticallyCheckSpelling(bool check);

  // The most characters typing may leave in the field; 0: no limit. Typed or pasted characters
  // beyond it are dropped; text set by code is not cut.
  int LimitText = 0;

  std::function<void()> TextChange;
  std::function<void()> Action;
  virtual void Event_TextChange() {
    if (TextChange) TextChange();
  }
  // Return pressed in the field.
  virtual void Event_Action() {
    if (Action) Action();
  }
  void nativeTextChanged() override;
  void nativeAction() override { Event_Action(); }

 private:
  void dropBeyondLimit();

  bool checkSpelling_ = false;
  // The text's length at its last change.
  std::int64_t length_ = 0;
};
