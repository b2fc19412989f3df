/*
 * Carries one text between the settings and the field: Open reads, TextChange writes.
 */
#include "ui/controls/PreferenceTextField.h"

#include "app/AppSettings.h"
#include "app/QelSmartPreferences.h"

void PreferenceTextField::Event_Open() {
  opened_ = true;
  TextField::Event_Open();
  if (!DefaultsName.empty()) {
    std::string stored = AppSettings::Prefs().Value(DefaultsName, "").StringValue();
    if (!stored.empty()) Text(stored);
  }
  // With nothing stored no echo uses up the flag; left set, it would keep the first edit from
  // being saved.
  SettingDefaultValue = false;
}

void PreferenceTextField::Event_TextChange() {
  if (!opened_) return;
  if (SettingDefaultValue) {
    SettingDefaultValue = false;
    return;
  }
  if (!DefaultsName.empty()) AppSettings::Prefs().Value(DefaultsName) = Text();
  TextField::Event_TextChange();
}
