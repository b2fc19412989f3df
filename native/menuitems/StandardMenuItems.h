// The File, View, Window and Help menus' classes that differ only by data, one row each.
#pragma once

#include "native/menuitems/TableMenuItem.h"

// X(class, base, English title, action selector, check-mark query, tag, enabling rule)
#define GULLRAKE_STANDARD_MENU_ITEMS(X)                                                                      \
  X(MenuItemFileMenu, MenuItem, "File", "", "", 0, Standard)                                                 \
  X(CocoaMenuItemPrint, CocoaMenuItem, "Print\u2026", "print:", "", 0, Standard)                             \
  X(CocoaMenuItemPageSetup, CocoaMenuItem, "Page Setup\u2026", "runPageLayout:", "", 0, Standard)            \
  X(MenuItemHelpMenu, MenuItem, "Help", "", "", 0, Standard)                                                 \
  X(MenuItemViewMenu, MenuItem, "View", "", "", 0, Standard)                                                 \
  X(CocoaMenuItemCustomizeToolbar, CocoaMenuItem, "Customize Toolbar\u2026", "runToolbarCustomizationPalette:", \
    "", 0, Standard)                                                                                         \
  X(MenuItemMinimize, CocoaMenuItem, "Minimize", "performMiniaturize:", "", 0, Standard)                     \
  X(MenuItemZoom, CocoaMenuItem, "Zoom", "performZoom:", "", 0, Standard)                                    \
  X(MenuItemBringAllToFront, CocoaMenuItem, "Bring All To Front", "arrangeInFront:", "", 0, Standard)

GULLRAKE_STANDARD_MENU_ITEMS(GULLRAKE_MENU_ROW_CLASS)

// Close spells its title method and key "LocalIzedText".
class CocoaMenuItemClose : public CocoaMenuItem {
 public:
  static std::string LocalIzedText(const std::string& language);

 protected:
  std::string Event_ActionSelectorName() override { return "performClose:"; }
};
