// The Help menu's "Donate..." item. Opens the donation page (the setting "DonationURL").
#pragma once

#include "app/LocalizableText.h"
#include "platform/framework/gui/ApplicationMenuItem.h"

class MenuItemDonate : public ApplicationMenuItem {
 public:
  static constexpr LocalizableText LocalizedText{"MenuItemDonate.LocalizedText", "Donate..."};

  // Opens the donation page (the setting "DonationURL"); True.
  bool Event_Action() override;
};
