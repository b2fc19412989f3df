/*
 * Reads the address at each choice and leaves opening it to OpenWebPage.
 */
#include "ui/menus/HelpMenuItemVisitWebsite.h"

#include "app/AppSettings.h"
#include "ui/menus/OpenWebPage.h"

bool HelpMenuItemVisitWebsite::Event_Action() {
  OpenWebPage(AppSettings::InfoValue("WebsiteURL"));
  return true;
}
