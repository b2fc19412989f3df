/*
 * Carries one Boolean between the settings and the box: Open reads, Action writes.
 */
#include "ui/controls/PreferenceCheckbox.h"

#include "app/AppSettings.h"
#include "app/QelSmartPreferences.h"

void PreferenceCheckbox::Event_Open() {
  opened_ = true;
  CheckBox::Event_Open();
  if (!DefaultsName.empty()) Value(AppSettings::Prefs().Value(DefaultsName, State() == Checked).BooleanValue());
  // Loading an unchanged value may echo nothing; a flag left set would swallow the first click.
  SettingDefaultValue = false;
}

void PreferenceCheckbox::Event_Action() {
  if (!opened_) return;
  if (SettingDefaultValue) {
    SettingDefaultValue = false;
    return;
  }
  if (!DefaultsName.empty()) AppSettings::Prefs().Value(DefaultsName) = Value();
  CheckBox::Event_Action();
}
