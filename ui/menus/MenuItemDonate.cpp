/*
 * Reads the address at each choice and leaves opening it to OpenWebPage.
 */
#include "ui/menus/MenuItemDonate.h"

#include "app/AppSettings.h"
#include "ui/menus/OpenWebPage.h"

bool MenuItemDonate::Event_Action() {
  OpenWebPage(AppSettings::InfoValue("DonationURL"));
  return true;
}
