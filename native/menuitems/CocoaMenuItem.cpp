/*
 * Joins framework menu items to their native counterparts and to the responder chain. An update
 * finds the native item, gives it target, action and tag, then asks the validating object whether
 * the item is enabled; a choice refreshes the tag and sends the action. No native pointer is
 * stored: each lookup walks the framework's menu tree for the parent and follows titles down from
 * the main menu. The virtual handlers supply target, selector and tag, and a flag shared by all
 * items stops an update from nesting.
 */
#include "native/menuitems/CocoaMenuItem.h"

#include "platform/framework/gui/Application.h"
#include "platform/objc/Strings.h"

#include <vector>

namespace {
// GNUstep answers a change of an item's enabled or check state with menuNeedsUpdate: to its menu's
// delegate at once, which would start the pass again from inside itself.
bool updating = false;
}  // namespace

std::string NativeTitle(const std::string& text) { return MenuItem::NativeText(text); }

bool CocoaMenuItem::Event_Action() {
  id nativeItem = GetNSMenuItem(this);
  // The tag is refreshed here as well because a receiver may read it from the sender, and the
  // hook's answer can have changed since the last update.
  objc::send<void, "setTag:">(nativeItem, static_cast<long>(Event_CocoaTag()));
  // A true answer means the choice is dealt with, so nothing is sent; the framework still gets
  // false. A nil target further down leaves the receiver to the responder chain.
  if (Event_Action(nativeItem)) return false;
  SEL action = ActionSelector();
  if (action == nullptr) return false;
  return objc::send<BOOL, "sendAction:to:from:">(NSApp(), action, Event_Target(nativeItem), nativeItem) != 0;
}

void CocoaMenuItem::Event_EnableMenu() {
  // The flag belongs to the file, not to one item: while one item updates, a nested update of any
  // other item returns here too.
  if (updating) return;
  updating = true;
  // The destructor clears the flag on every way out, an exception from a hook included; a flag
  // left set would stop all later updates.
  struct Done {
    ~Done() { updating = false; }
  } done;
  id nativeItem = GetNSMenuItem(this);
  if (nativeItem != nullptr) {
    // Target, action and tag go onto the native item before validation, since validators commonly
    // decide by the action or tag of the item they are handed.
    objc::send<void, "setTarget:">(nativeItem, Event_Target(nativeItem));
    objc::send<void, "setAction:">(nativeItem, ActionSelector());
    objc::send<void, "setTag:">(nativeItem, static_cast<long>(Event_CocoaTag()));
  }
  id validator = Event_Target(nativeItem);
  SEL action = ActionSelector();
  // An explicit target wins; only without one is the responder chain searched. With neither target
  // nor action the validator stays nil and the item is disabled.
  if (validator == nullptr && action != nullptr)
    validator = objc::send<id, "targetForAction:to:from:">(NSApp(), action, static_cast<id>(nullptr), nativeItem);
  // Set before the handler runs, so that the handler has the last word on Enabled.
  Enabled(validator != nullptr && validates(validator, nativeItem));
  Event_EnableMenu(validator);
}

bool CocoaMenuItem::validates(id validator, id nativeItem) {
  bool menuItem = objc::responds(validator, objc::sel<"validateMenuItem:">());
  bool userInterfaceItem = objc::responds(validator, objc::sel<"validateUserInterfaceItem:">());
  // A target that implements neither validation method accepts every item, as is usual in AppKit.
  if (!menuItem && !userInterfaceItem) return true;
  bool accepted = menuItem && objc::send<BOOL, "validateMenuItem:">(validator, nativeItem) != 0;
  // One acceptance is enough: if validateMenuItem: says NO and validateUserInterfaceItem: says
  // YES, the item is enabled.
  if (userInterfaceItem && objc::send<BOOL, "validateUserInterfaceItem:">(validator, nativeItem) != 0) accepted = true;
  return accepted;
}

SEL CocoaMenuItem::ActionSelector() { return objc::selector(Event_ActionSelectorName()); }

bool CocoaMenuItem::Event_Action(id) { return Action ? Action() : false; }
std::string CocoaMenuItem::Event_ActionSelectorName() { return ActionSelectorName ? ActionSelectorName() : ""; }
std::int64_t CocoaMenuItem::Event_CocoaTag() { return CocoaTag ? CocoaTag() : 0; }
void CocoaMenuItem::Event_EnableMenu(id validator) {
  if (EnableMenu) EnableMenu(validator);
}
id CocoaMenuItem::Event_Target(id nativeItem) { return Target ? Target(nativeItem) : nullptr; }

const MenuItem* CocoaMenuItem::GetParentOf(const MenuItem* item) {
  Application* app = Application::Current();
  if (item == nullptr || app == nullptr || !app->MenuBar()) return nullptr;
  // A depth-first search with its own stack, comparing by identity, not by title. The stack holds
  // plain pointers, so the tree must not change while the search runs. The menu bar itself is
  // never found as a child and so has no parent.
  std::vector<const MenuItem*> stack = {app->MenuBar().get()};
  while (!stack.empty()) {
    const MenuItem* menu = stack.back();
    stack.pop_back();
    for (int i = 0; i < menu->Count(); ++i) {
      auto child = menu->Item(i);
      if (!child) continue;
      if (child.get() == item) return menu;
      if (child->Count() > 0) stack.push_back(child.get());
    }
  }
  return nullptr;
}

id CocoaMenuItem::GetNSMenu(const MenuItem* item) {
  if (item == nullptr) return nullptr;
  Application* app = Application::Current();
  // The recursion ends at the menu bar. For Edit > Find the calls go Find, Edit, bar, and then the
  // titles are followed back down from the main menu. A title missing on the way gives nil, which
  // passes through the remaining messages as nil.
  if (app != nullptr && app->MenuBar().get() == item) return MainMenu();
  const MenuItem* parent = GetParentOf(item);
  if (parent == nullptr) return nullptr;
  id found = objc::send<id, "itemWithTitle:">(GetNSMenu(parent), objc::string(NativeTitle(item->Text())));
  return objc::send<id, "submenu">(found);
}

id CocoaMenuItem::GetNSMenuItem(const MenuItem* item) {
  const MenuItem* parent = GetParentOf(item);
  id menu = GetNSMenu(parent);
  // This check also covers a null item: it has no parent and therefore no menu, so Text() below is
  // not reached through a null pointer.
  if (menu == nullptr) return nullptr;
  return objc::send<id, "itemWithTitle:">(menu, objc::string(NativeTitle(item->Text())));
}

id CocoaMenuItem::MainMenu() { return objc::send<id, "mainMenu">(NSApp()); }

id CocoaMenuItem::NSApp() { return objc::send<id, "sharedApplication">(objc::cls<"NSApplication">()); }
