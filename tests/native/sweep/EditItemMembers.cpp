// Every public member of the edit-menu item classes.
#include "tests/native/sweep/MenuItemRows.h"

#include "native/menuitems/EditMenuItems.h"

void addEditItemMembers(sweep::Table& table) { GULLRAKE_EDIT_MENU_ITEMS(GULLRAKE_SWEEP_ITEM) }
