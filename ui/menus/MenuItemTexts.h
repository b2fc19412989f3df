// The program's own menu items, whose captions the status menu and other windows show too.
#pragma once

#include "ui/menus/FileMenuItemShowInFinder.h"
#include "ui/menus/HelpMenuItemDebug.h"
#include "ui/menus/HelpMenuItemSendFeedback.h"
#include "ui/menus/HelpMenuItemVisitWebsite.h"
#include "ui/menus/MenuItemAbout.h"
#include "ui/menus/MenuItemCheckForUpdates.h"
#include "ui/menus/MenuItemDonate.h"
#include "ui/menus/MenuItemPreferences.h"
