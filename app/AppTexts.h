// The localizable texts of the application object: the status menu's titles, its tool tip lines
// and the history window's title.
#pragma once

#include "app/LocalizableText.h"

struct AppTexts {
  static constexpr LocalizableText kCheckNow{"App.kCheckNow", "Check Now"};
  static constexpr LocalizableText kHistory{"App.kHistory", "History"};
  static constexpr LocalizableText kFeedReader{"App.kFeedReader", "Feed Reader"};
  static constexpr LocalizableText kPause{"App.kPause", "Pause"};
  static constexpr LocalizableText kResume{"App.kResume", "Resume"};
  static constexpr LocalizableText kMarkAsRead{"App.kMarkAsRead", "Mark as Read"};
  static constexpr LocalizableText kFeedFolder{"App.kFeedFolder", "Open Feeds Folder"};
  static constexpr LocalizableText kNewItemsAvailable{"App.kNewItemsAvailable", "New items available"};
  static constexpr LocalizableText kNoNewItemsAvailable{"App.kNoNewItemsAvailable", "No new items available"};
  static constexpr LocalizableText kRecentItems{"App.kRecentItems", "Recent"};
};
