// A check box over NSButton of the switch type. Action is raised whenever the value changes, by a
// click or by code. Clicks toggle between checked and unchecked; only code makes it indeterminate.
#pragma once

#include "platform/framework/gui/RectControl.h"

#include <functional>
#include <string>

class CheckBox : public RectControl {
 public:
  enum CheckedStates { Unchecked = 0, Checked = 1, Indeterminate = 2 };

  explicit CheckBox(const std::string& caption = "");
  std::string typeName() const override { return "CheckBox"; }

  std::string Caption() const;
  void Caption(const std::string& caption);
  bool Value() const { return State() == Checked; }
  void Value(bool value) { State(value ? Checked : Unchecked); }
  CheckedStates State() const;
  void State(CheckedStates state);

  std::function<void()> Action;
  virtual void Event_Action() {
    if (Action) Action();
  }
  void nativeAction() override;
};
