/*
 * Answers the About item with the window that wndAbout::Implicit() hands out.
 */
#include "ui/menus/MenuItemAbout.h"

#include "ui/menus/wndAbout.h"

bool MenuItemAbout::Event_Action() {
  wndAbout::Implicit()->Show();
  return true;
}
