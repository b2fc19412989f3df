// Every public member of the standard menu-item classes.
#include "tests/native/sweep/MenuItemRows.h"

#include "native/menuitems/CocoaMenuItemShowToolbar.h"
#include "native/menuitems/CocoaMenuItemToggleFullscreen.h"
#include "native/menuitems/MenuItemWindowMenu.h"
#include "native/menuitems/StandardMenuItems.h"

// Registers the standard menu-item classes in the sweep's table, each through sweep::addItem with
// its type, its name and the name of its base class. Classes with static text functions of their
// own get those added to the entry that addItem returns. The remaining standard items come from a
// macro list at the end.
void addStandardItemMembers(sweep::Table& table) {
  sweep::addItem<CocoaMenuItem>(table, "CocoaMenuItem", "MenuItem");
  sweep::addItem<CocoaMenuItemToggle>(table, "CocoaMenuItemToggle", "CocoaMenuItem");
  sweep::addItem<CocoaMenuItemSupermenu>(table, "CocoaMenuItemSupermenu", "CocoaMenuItem");
  // The result is kept as a reference, so that the rows added next go into the table's own entry
  // and not into a copy.
  auto& toolbar = sweep::addItem<CocoaMenuItemShowToolbar>(table, "CocoaMenuItemShowToolbar", "CocoaMenuItem");
  toolbar.function("LocalizedTextHide", [](const std::string& language) { (void)CocoaMenuItemShowToolbar::LocalizedTextHide(language); });
  toolbar.function("LocalizedTextShow", [](const std::string& language) { (void)CocoaMenuItemShowToolbar::LocalizedTextShow(language); });
  auto& fullscreen = sweep::addItem<CocoaMenuItemToggleFullscreen>(table, "CocoaMenuItemToggleFullscreen", "CocoaMenuItem");
  fullscreen.function("LocalizedTextEnterFullscreen", [](const std::string& language) {
    (void)CocoaMenuItemToggleFullscreen::LocalizedTextEnterFullscreen(language);
  });
  fullscreen.function("LocalizedTextExitFullscreen", [](const std::string& language) {
    (void)CocoaMenuItemToggleFullscreen::LocalizedTextExitFullscreen(language);
  });
  sweep::addItem<MenuItemWindowMenu>(table, "MenuItemWindowMenu", "MenuItem");
  auto& close = sweep::addItem<CocoaMenuItemClose>(table, "CocoaMenuItemClose", "CocoaMenuItem");
  // The odd capital in LocalIzedText is the member's real spelling. The string has to match it,
  // since the expected members are compared letter by letter.
  close.function("LocalIzedText", [](const std::string& language) { (void)CocoaMenuItemClose::LocalIzedText(language); });
  // The list macro is given the name of another macro to apply to its items.
  GULLRAKE_STANDARD_MENU_ITEMS(GULLRAKE_SWEEP_ITEM)
}
