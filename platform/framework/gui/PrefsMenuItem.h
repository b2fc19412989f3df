// The framework's preferences item: it handles the plain Action itself and raises its own Action
// event, whose answer it gives (GNUstep has no preferences action of its own to run first).
#pragma once

#include "platform/framework/gui/MenuItem.h"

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
