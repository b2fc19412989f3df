// The framework's preferences item: it handles the plain Action itself, running the framework's
// preferences action and then raising its own Action event, whose answer it gives.
#pragma once

#include "platform/framework/MenuItem.h"

#include <functional>

class PrefsMenuItem : public MenuItem {
 public:
  using MenuItem::MenuItem;

  // The item's own Action event (the plain one is handled here).
  std::function<bool()> Action;
  bool Event_Action() final { return Event_PrefsAction(); }

 protected:
  virtual bool Event_PrefsAction() { return Action ? Action() : false; }
};
