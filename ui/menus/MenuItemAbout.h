// The Help menu's "About" item. Shows the About window.
#pragma once

#include "app/LocalizableText.h"
#include "platform/framework/gui/ApplicationMenuItem.h"

class MenuItemAbout : public ApplicationMenuItem {
 public:
  static constexpr LocalizableText LocalizedText{"MenuItemAbout.LocalizedText", "About"};

  // Shows the About window; True.
  bool Event_Action() override;
};
