// Shows or hides the window's toolbar; titled "Hide Toolbar" while the validating window's
// toolbar is visible, else "Show Toolbar".
#pragma once

#include "native/menuitems/CocoaMenuItem.h"

class CocoaMenuItemShowToolbar : public CocoaMenuItem {
 public:
  using CocoaMenuItem::Event_EnableMenu;
  static std::string LocalizedTextHide(const std::string& language);
  static std::string LocalizedTextShow(const std::string& language);

 protected:
  std::string Event_ActionSelectorName() override { return "toggleToolbarShown:"; }
  void Event_EnableMenu(id validator) override;
};
