/*
 * Answers Event_PrefsAction with the window that wndPreferences::Implicit() hands out.
 */
#include "ui/menus/MenuItemPreferences.h"

#include "ui/preferences/wndPreferences.h"

bool MenuItemPreferences::Event_PrefsAction() {
  wndPreferences::Implicit()->Show();
  return true;
}
