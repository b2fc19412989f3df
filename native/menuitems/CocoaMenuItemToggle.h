// An on/off action item: its check mark shows the validating target's answer to a Boolean query.
#pragma once

#include "native/menuitems/CocoaMenuItem.h"

class CocoaMenuItemToggle : public CocoaMenuItem {
 public:
  using CocoaMenuItem::Event_EnableMenu;

  // Hooks of the toggle, which handles the base's EnableMenu itself. The name of the query, a
  // selector without arguments answering a BOOL (""); and a last word once the check mark is set.
  std::function<std::string()> TestMethodName;
  std::function<void()> EnableMenu;

 protected:
  void Event_EnableMenu(id validator) override;
  // By default raises TestMethodName.
  virtual std::string Event_TestMethodName();

 private:
  // Whether `target` answers the query and answers YES; the query is sent only when answered.
  bool ShouldMarkChecked(id target, const std::string& methodName);
};
