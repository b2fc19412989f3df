// Pops up a native menu next to a place on the screen with GNUstep's own menu code, and returns when
// the menu has closed (a choice in it has been sent by then). GNUstep's tracking performs the action
// of a submenu head as well; while such a menu is up, choosing a head only opens its submenu.
#pragma once

#include "platform/objc/Message.h"
#include "platform/tray/ScreenArea.h"

namespace tray {

class MenuPopUp {
 public:
  // `time` is the X server time of the click that opens the menu; `screenWidth` and `screenHeight` in
  // pixels. The menu goes below `icon`, or above it when there is no room below.
  static void run(id menu, ScreenArea icon, unsigned long time, int screenWidth, int screenHeight);

 private:
  static void skipSubmenuHeads();
  static void performAction(id menu, SEL selector, long index);
  static bool running_;
};

}  // namespace tray
