/*
 * Looks up the Close item's title, with "Close" as the English default.
 */
#include "native/menuitems/StandardMenuItems.h"

std::string CocoaMenuItemClose::LocalIzedText(const std::string& language) {
  return System::GetLocalizedString("CocoaMenuItemClose.LocalIzedText", "Close", language);
}
