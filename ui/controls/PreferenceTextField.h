// A text field bound to the text setting DefaultsName: it shows the stored text when it opens (a stored
// number as its decimal text; nothing stored or an empty text keeps the designed text) and stores its
// whole text at every later change, typed or set by code. The one change that echoes its own
// initialisation, before its Open ends, is neither stored nor passed on.
#pragma once

#include "platform/framework/gui/TextField.h"

#include <string>

class PreferenceTextField : public TextField {
 public:
  using TextField::TextField;
  std::string typeName() const override { return "PreferenceTextField"; }

  // Empty: bound to nothing.
  std::string DefaultsName;

  // Raises Open, then loads the stored text.
  void Event_Open() override;
  // Stores the text, then raises TextChange.
  void Event_TextChange() override;

 private:
  bool SettingDefaultValue = true;
  // Changes made before the control opens are its design, not changes of the setting.
  bool opened_ = false;
};
