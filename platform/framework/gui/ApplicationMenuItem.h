// The framework's application-menu item: a plain menu item that marks an entry of the application's
// own menu. GNUstep has no separate application menu, so it shows where it is placed.
#pragma once

#include "platform/framework/gui/MenuItem.h"

class ApplicationMenuItem : public MenuItem {
 public:
  using MenuItem::MenuItem;
};
