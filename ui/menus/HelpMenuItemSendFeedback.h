// The Help menu's "Send Feedback..." item. Shows the feedback window.
#pragma once

#include "app/LocalizableText.h"
#include "platform/framework/gui/MenuItem.h"

class HelpMenuItemSendFeedback : public MenuItem {
 public:
  static constexpr LocalizableText LocalizedText{"HelpMenuItemSendFeedback.LocalizedText", "Send Feedback..."};

  // Shows the feedback window; True.
  bool Event_Action() override;
};
