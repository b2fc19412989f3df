// Pops up a native menu next to a place on the screen with GNUstep's own menu code, and returns when
// the menu has closed (a choice in it has been sent by then). While such a menu is up, two habits of
// GNUstep's menus are mended: choosing a submenu head performs its action (it now only opens the
// submenu), and submenus open to the right even past the screen's edge (they now open to the left then).
#pragma once

#include "platform/objc/Message.h"
#include "platform/tray/ScreenArea.h"

namespace tray {

class MenuPopUp {
 public:
  struct Point {  // GNUstep's screen coordinates: origin at the bottom left
    double x, y;
  };

  // `time` is the X server time of the click that opens the menu; `screenWidth` and `screenHeight` in
  // pixels. The menu goes below `icon`, or above it when there is no room below.
  static void run(id menu, ScreenArea icon, unsigned long time, int screenWidth, int screenHeight);
  // Whether such a menu is up now.
  static bool running() { return running_; }

 private:
  static void patchMenus();
  static void performAction(id menu, SEL selector, long index);
  static Point locationForSubmenu(id menu, SEL selector, id submenu);
  static bool running_;
  static int screenWidth_;
};

}  // namespace tray
