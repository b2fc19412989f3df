// A menu item that works through the native action mechanism: at every menu update it points its
// native item at its action and enables itself from the responder that would receive the action;
// when chosen it sends the action along the responder chain. Subclasses answer the hooks only.
#pragma once

#include "platform/framework/MenuItem.h"

#include <cstdint>
#include <string>

// The title of the native item of a framework text: the text without its first "&".
std::string NativeTitle(const std::string& text);

class CocoaMenuItem : public MenuItem {
 public:
  // The framework's events; subclasses answer the hooks below instead.
  bool Event_Action() final;
  void Event_EnableMenu() final;

  // The selector named by Event_ActionSelectorName, made afresh; nullptr for no name.
  virtual SEL ActionSelector();

 protected:
  // Hooks. Action: True when the subclass dealt with the choice itself (nothing is sent).
  virtual bool Event_Action(id nativeItem);
  virtual std::string Event_ActionSelectorName() { return ""; }
  virtual std::int64_t Event_CocoaTag() { return 0; }
  // Raised last in every update, with the validating target (nil without one); may change Enabled.
  virtual void Event_EnableMenu(id validator);
  // An explicit receiver of the action; nil leaves it to the responder chain.
  virtual id Event_Target(id nativeItem);

 private:
  // The native item standing for `item`, found by titles from the main menu; nil when none.
  static id GetNSMenuItem(const MenuItem* item);
  static id NSApp();
  id Target(id nativeItem) { return Event_Target(nativeItem); }
  static id GetNSMenu(const MenuItem* item);
  // The menu item or menu bar that holds `item` as a child; nullptr when none.
  static const MenuItem* GetParentOf(const MenuItem* item);
  static id MainMenu();
  // Whether `validator` (non-nil) accepts the native item.
  static bool validates(id validator, id nativeItem);
};
