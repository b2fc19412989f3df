// Pop-up buttons and context menus that a click opens, as on Linux desktops. GNUstep's menus track
// the pointer only while the button that opened them is held and choose where it is released, so a
// quick click opened and closed them at once. With Take, a release close to where the press opened
// the menu leaves the menu open; then a click on an item chooses it, and a press outside the menu or
// Escape closes it, choosing nothing. A press held and released over an item chooses it as before.
// The main menu keeps GNUstep's own tracking.
#pragma once

class ClickedMenus {
 public:
  // Takes the tracking of every such menu; later calls do nothing.
  static void Take();
};
