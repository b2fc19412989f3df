// An on/off action item: its check mark shows the validating target's answer to a Boolean query.
#pragma once

#include "native/menuitems/CocoaMenuItem.h"

class CocoaMenuItemToggle : public CocoaMenuItem {
 public:
  using CocoaMenuItem::Event_EnableMenu;

 protected:
  void Event_EnableMenu(id validator) override;

  // Hooks of the toggle: the query's name (a selector without arguments answering a BOOL), and a
  // last word after the check mark is set.
  virtual std::string Event_TestMethodName() { return ""; }
  virtual void Event_ToggleEnableMenu() {}

 private:
  // Whether `target` answers the query and answers YES; the query is sent only when answered.
  bool ShouldMarkChecked(id target, const std::string& methodName);
};
