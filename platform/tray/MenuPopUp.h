// Pops up a native menu next to a place on the screen with GNUstep's own menu code, and returns when
// the menu has closed (a choice in it has been sent by then, once the menu was down). While such a menu is up, two habits of
// GNUstep's menus are mended: choosing a submenu head performs its action (it now only opens the
// submenu), submenus open to the right even past the screen's edge (they now open to the left then),
// and a menu that grows while it is up (a title made longer) grows from its left edge, past the
// screen's edge (it is placed beside the icon again).
// The menus' delegates are told what GNUstep does not tell them: "menuWillOpen:" and "menuDidClose:"
// for the menu popped up and each submenu it opens, and "menu:willHighlightItem:" for each row that
// the pointer highlights (nil when it leaves every row).
#pragma once

#include "platform/objc/Message.h"
#include "platform/tray/ScreenArea.h"

#include <X11/Xlib.h>

namespace tray {

class MenuPopUp {
 public:
  struct Point {  // GNUstep's screen coordinates: origin at the bottom left
    double x, y;
  };

  // `time` is the X server time of the click that opens the menu; `screenWidth` and `screenHeight` in
  // pixels. The menu goes below `icon`, or above it when there is no room below. While it is up,
  // `display` (a connection of the caller's) holds the keyboard for `owner` and watches the menu's window.
  static void run(Display* display, Window owner, id menu, ScreenArea icon, unsigned long time, int screenWidth,
                  int screenHeight);
  // Whether such a menu is up now.
  static bool running() { return running_; }
  // Whether `event`, read from the connection given to run, closes the menu that is up: Escape, or its
  // window hidden by anything but the menu itself (a window manager hides it when the application
  // loses the focus, and GNUstep's tracking would go on without it).
  static bool closes(const XEvent& event);
  // Closes the menu that is up, choosing nothing, whatever row the pointer is on.
  static void close();

 private:
  static void patchMenus();
  // Places the window of `menu` beside the icon; its origin.
  static Point place(id menu);
  static void sizeToFit(id menu, SEL selector);
  static void performAction(id menu, SEL selector, long index);
  // Performs the item chosen while the menu was up, if any.
  static void performChosen();
  static Point locationForSubmenu(id menu, SEL selector, id submenu);
  static void setHighlightedItemIndex(id view, SEL selector, long index);
  static void attachSubmenu(id view, SEL selector, long index);
  static void detachSubmenu(id view, SEL selector);
  static bool running_;
  static bool closing_;  // close() was called: the release that ends the tracking chooses nothing
  static int screenWidth_, screenHeight_;
  static ScreenArea icon_;
  static id shownMenu_;
  static id chosen_;  // the item chosen while the menu is up, retained
  static Window shown_;
};

}  // namespace tray
