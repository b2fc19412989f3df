// The caption of the entry that reveals a file in the file manager; never a menu bar item.
#pragma once

#include "app/LocalizableText.h"

struct FileMenuItemShowInFinder {
  static constexpr LocalizableText LocalizedText{"FileMenuItemShowInFinder.LocalizedText", "Show in Finder"};
};
