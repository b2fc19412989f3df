// The head of a submenu: its native item is aimed at its own submenu with "submenuAction:", which
// also validates it; choosing the head sends nothing.
#pragma once

#include "native/menuitems/CocoaMenuItem.h"

class CocoaMenuItemSupermenu : public CocoaMenuItem {
 public:
  using CocoaMenuItem::Event_Action;

 protected:
  bool Event_Action(id) override { return true; }
  std::string Event_ActionSelectorName() override { return "submenuAction:"; }
  id Event_Target(id nativeItem) override { return objc::send<id, "submenu">(nativeItem); }
};
