// The Help menu's "Debug" item. Shows the developer window.
#pragma once

#include "app/LocalizableText.h"
#include "platform/framework/gui/MenuItem.h"

class HelpMenuItemDebug : public MenuItem {
 public:
  static constexpr LocalizableText LocalizedText{"HelpMenuItemDebug.LocalizedText", "Debug"};

  // Shows the developer window; True.
  bool Event_Action() override;
};
