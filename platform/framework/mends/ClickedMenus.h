// Pop-up buttons and context menus that a click opens, as on Linux desktops. GNUstep's menus track
// the pointer only while the button that opened them is held and choose where it is released, so a
// quick click opened and closed them at once. With Take, a release close to where the press opened
// the menu leaves the menu open; then a click on an item chooses it, and a press outside the menu or
// Escape closes it, choosing nothing; Up and Down move the highlight and Return chooses. A press held
// and released over an item chooses it as before. A menu of the main menu's bar keeps GNUstep's own
// tracking from one click to the next, with the same keys (Escape ends the tracking too), and a click
// on one of its items chooses it however fast its press and release come. A menu that code pops up
// with no button down (a tray's status menu, at the release on its icon) keeps GNUstep's tracking
// too, but for a release on one of its items, which chooses it however fast the click was.
#pragma once

#include "platform/framework/gui/AppKitTypes.h"

class ClickedMenus {
 public:
  // Takes the tracking of every such menu; later calls do nothing.
  static void Take();
  // Pops `menu` up open with its top left corner at `topLeft` (screen coordinates, origin at the
  // bottom left), as a click leaves a menu, and returns once it has closed. A menu opened from the
  // keyboard highlights no item under the pointer until the pointer moves: its keys start from the
  // first item.
  static void PopUp(id menu, appkit::Point topLeft, bool fromKeys = false);
  // Whether a menu's tracking runs, which may still perform the item chosen.
  static bool Tracks();
};
