// A one-line text field over NSTextField. TextChange is raised for typed edits and for Text set by code.
#pragma once

#include "platform/framework/RectControl.h"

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

  std::function<void()> TextChange;
  std::function<void()> Action;
  virtual void Event_TextChange() {
    if (TextChange) TextChange();
  }
  // Return pressed in the field.
  virtual void Event_Action() {
    if (Action) Action();
  }
  void nativeTextChanged() override { Event_TextChange(); }
  void nativeAction() override { Event_Action(); }

 private:
  bool checkSpelling_ = false;
};
