/*
 * Starts the update check and returns true whatever it finds.
 */
#include "ui/menus/MenuItemCheckForUpdates.h"

#include "app/AppSettings.h"

bool MenuItemCheckForUpdates::Event_Action() {
  AppSettings::CheckForUpdates(true);
  return true;
}
