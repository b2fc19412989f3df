// Takes the front window into or out of full screen; shown only when that window allows it.
#pragma once

#include "native/menuitems/CocoaMenuItem.h"

class CocoaMenuItemToggleFullscreen : public CocoaMenuItem {
 public:
  using CocoaMenuItem::Event_EnableMenu;
  static std::string LocalizedTextEnterFullscreen(const std::string& language);
  static std::string LocalizedTextExitFullscreen(const std::string& language);

 protected:
  std::string Event_ActionSelectorName() override { return "toggleFullScreen:"; }
  // Visibility and title follow the framework's front window, not the validator.
  void Event_EnableMenu(id validator) override;
};
