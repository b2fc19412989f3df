// The localizable captions of the menu bar's items that the status menu shows too.
#pragma once

#include "app/LocalizableText.h"

struct MenuItemHelpMenu {
  static constexpr LocalizableText LocalizedText{"MenuItemHelpMenu.LocalizedText", "Help"};
};
struct MenuItemPreferences {
  static constexpr LocalizableText LocalizedText{"MenuItemPreferences.LocalizedText", "Preferences"};
};
struct MenuItemCheckForUpdates {
  static constexpr LocalizableText LocalizedText{"MenuItemCheckForUpdates.LocalizedText", "Check for Updates"};
};
struct MenuItemDonate {
  static constexpr LocalizableText LocalizedText{"MenuItemDonate.LocalizedText", "Donate..."};
};
struct MenuItemAbout {
  static constexpr LocalizableText LocalizedText{"MenuItemAbout.LocalizedText", "About"};
};
struct HelpMenuItemVisitWebsite {
  static constexpr LocalizableText LocalizedText{"HelpMenuItemVisitWebsite.LocalizedText", "Visit Website"};
};
struct HelpMenuItemSendFeedback {
  static constexpr LocalizableText LocalizedText{"HelpMenuItemSendFeedback.LocalizedText", "Send Feedback..."};
};
struct FileMenuItemShowInFinder {
  static constexpr LocalizableText LocalizedText{"FileMenuItemShowInFinder.LocalizedText", "Show in Finder"};
};
