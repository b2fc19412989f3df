// The framework's quit item: choosing it quits the application.
#pragma once

#include "platform/framework/gui/MenuItem.h"

class QuitMenuItem : public MenuItem {
 public:
  using MenuItem::MenuItem;
  // Quits the current application (nothing without one); True.
  bool Event_Action() override;
};
