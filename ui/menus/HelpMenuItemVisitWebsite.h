// The Help menu's "Visit Website" item. Opens the product's web site (the setting "WebsiteURL").
#pragma once

#include "app/LocalizableText.h"
#include "platform/framework/gui/MenuItem.h"

class HelpMenuItemVisitWebsite : public MenuItem {
 public:
  static constexpr LocalizableText LocalizedText{"HelpMenuItemVisitWebsite.LocalizedText", "Visit Website"};

  // Opens the product's web site (the setting "WebsiteURL"); True.
  bool Event_Action() override;
};
