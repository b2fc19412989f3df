// A check box bound to the Boolean setting DefaultsName: it shows the stored value when it opens (its
// designed state as the default) and stores its value at every later change, by the user or by code.
// The one change that echoes its own initialisation, before its Open ends, is neither stored nor
// passed on.
#pragma once

#include "platform/framework/gui/CheckBox.h"

#include <string>

class PreferenceCheckbox : public CheckBox {
 public:
  using CheckBox::CheckBox;
  std::string typeName() const override { return "PreferenceCheckbox"; }

  // Empty: bound to nothing.
  std::string DefaultsName;

  // Stores the value, then raises Action.
  void Event_Action() override;
  // Raises Open, then loads the stored value.
  void Event_Open() override;

 private:
  bool SettingDefaultValue = true;
  // Changes made before the control opens are its design, not changes of the setting.
  bool opened_ = false;
};
