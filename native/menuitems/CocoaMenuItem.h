// A menu item that works through the native action mechanism: at every menu update it points its
// native item at its action and enables itself from the responder that would receive the action;
// when chosen it sends the action along the responder chain. Subclasses handle the hooks only.
#pragma once

#include "platform/framework/gui/MenuItem.h"

#include <cstdint>
#include <functional>
#include <string>

// The title of the native item of a framework text: the text without its first "&".
std::string NativeTitle(const std::string& text);

class CocoaMenuItem : public MenuItem {
 public:
  // The framework's events; subclasses handle the hooks below instead.
  bool Event_Action() final;
  void Event_EnableMenu() final;

  // The selector named by the ActionSelectorName hook, made afresh; nullptr for no name.
  virtual SEL ActionSelector();

  // Hooks of the item, distinct from the framework's events of the same names (which this class
  // handles). Each unhandled hook gives the answer in brackets.
  // True when the choice was dealt with and nothing is to be sent (False).
  std::function<bool()> Action;
  // The name of the action selector, such as "performClose:" ("").
  std::function<std::string()> ActionSelectorName;
  // The tag put on the native item at every update and before every action (0).
  std::function<std::int64_t()> CocoaTag;
  // Raised last in every update with the validating target, nil without one; may change Enabled.
  std::function<void(id validator)> EnableMenu;
  // An explicit receiver of the action for the native item (nil: the responder chain decides).
  std::function<id(id nativeItem)> Target;

 protected:
  // The handlers of the hooks; by default each raises its hook.
  virtual bool Event_Action(id nativeItem);
  virtual std::string Event_ActionSelectorName();
  virtual std::int64_t Event_CocoaTag();
  virtual void Event_EnableMenu(id validator);
  virtual id Event_Target(id nativeItem);

 private:
  // The native item standing for `item`, found by titles from the main menu; nil when none.
  static id GetNSMenuItem(const MenuItem* item);
  static id NSApp();
  static id GetNSMenu(const MenuItem* item);
  // The menu item or menu bar that holds `item` as a child; nullptr when none.
  static const MenuItem* GetParentOf(const MenuItem* item);
  static id MainMenu();
  // Whether `validator` (non-nil) accepts the native item.
  static bool validates(id validator, id nativeItem);
};
