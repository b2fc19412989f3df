// The Help menu's "Preferences" item. Shows the preferences window.
#pragma once

#include "app/LocalizableText.h"
#include "platform/framework/gui/PrefsMenuItem.h"

class MenuItemPreferences : public PrefsMenuItem {
 public:
  static constexpr LocalizableText LocalizedText{"MenuItemPreferences.LocalizedText", "Preferences"};

 protected:
  // Shows the preferences window; True.
  bool Event_PrefsAction() override;
};
