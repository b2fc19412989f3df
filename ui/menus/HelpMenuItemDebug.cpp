/*
 * Answers the Debug item with the window that wndDebug::Implicit() hands out.
 */
#include "ui/menus/HelpMenuItemDebug.h"

#include "ui/menus/wndDebug.h"

bool HelpMenuItemDebug::Event_Action() {
  wndDebug::Implicit()->Show();
  return true;
}
