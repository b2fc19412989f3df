// The Help menu's "Check for Updates" item. Runs an interactive update check to its end.
#pragma once

#include "app/LocalizableText.h"
#include "platform/framework/gui/ApplicationMenuItem.h"

class MenuItemCheckForUpdates : public ApplicationMenuItem {
 public:
  static constexpr LocalizableText LocalizedText{"MenuItemCheckForUpdates.LocalizedText", "Check for Updates"};

  // Runs an interactive update check to its end; True.
  bool Event_Action() override;
};
