// A native menu. A menu made by one of the Make functions has automatic enabling off and a delegate
// object of its own that turns the menu's delegate messages into the events below; the delegate goes
// with the wrapper. A wrapper made around an existing menu raises no events.
#pragma once

#include "native/core/NSObject.h"
#include "native/core/ObjectMap.h"
#include "native/core/NSPoint.h"
#include "native/core/NSSize.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class MenuItem;

namespace Cocoa {

class NSEvent;
class NSFont;
class NSMenuItem;
class NotificationObserver;

class NSMenu : public NSObject {
 public:
  using NSObject::NSObject;
  ~NSMenu() override;

  static std::shared_ptr<NSMenu> Make();
  static std::shared_ptr<NSMenu> Make(const std::string& title);
  // A menu titled with the item's text holding its direct children, converted and enabled (their
  // own children are not); NilObjectException for nullptr.
  static std::shared_ptr<NSMenu> Make(const std::shared_ptr<::MenuItem>& item);

  static bool MenuBarVisible();
  static void MenuBarVisible(bool value);

  // Added and enabled; NilObjectException for nullptr.
  void Append(const std::shared_ptr<NSMenuItem>& item);
  std::shared_ptr<NSMenuItem> Append(const std::string& title, const std::string& action, const std::string& key);
  void CancelTracking();
  void CancelTrackingWithoutAnimation();
  std::shared_ptr<NSMenuItem> HighlightedItem() const;
  // Every index counts all the menu's items, hidden ones where they stood (GNUstep takes a hidden
  // item out of the native menu): 0 .. Count for Insert, below Count for the rest; outside,
  // OutOfBoundsException. The index searches (and ItemWithTag, ItemWithTitle) see hidden items
  // too and answer -1 when nothing matches.
  std::int64_t IndexOf(const std::shared_ptr<NSMenuItem>& item) const;
  std::int64_t IndexOfItemWithRepresentedObject(::id object) const;
  std::int64_t IndexOfItemWithSubmenu(const std::shared_ptr<NSMenu>& submenu) const;
  std::int64_t IndexOfItemWithTag(std::int64_t tag) const;
  std::int64_t IndexOfItemWithTarget(::id target, const std::string& action) const;
  std::int64_t IndexOfItemWithTitle(const std::string& title) const;
  void Insert(const std::shared_ptr<NSMenuItem>& item, std::int64_t index);
  std::shared_ptr<NSMenuItem> Insert(const std::string& title, std::int64_t index, const std::string& action,
                                     const std::string& key);
  std::shared_ptr<NSMenuItem> Item(std::int64_t index) const;
  std::vector<std::shared_ptr<NSMenuItem>> Items() const;
  std::shared_ptr<NSMenuItem> ItemWithTag(std::int64_t tag) const;
  std::shared_ptr<NSMenuItem> ItemWithTitle(const std::string& title) const;
  // A hidden item's action is sent as the menu would send it, when the item is enabled.
  void PerformActionForItemAtIndex(std::int64_t index);
  bool PerformKeyEquivalent(const std::shared_ptr<NSEvent>& event);
  bool PopUpMenuPositioningItem(const std::shared_ptr<NSMenuItem>& item, NSPoint location, ::id view);
  void Remove(std::int64_t index);
  void Remove(const std::shared_ptr<NSMenuItem>& item);
  void RemoveAll();
  void SetAutoEnable(bool value);
  void SetSubmenu(const std::shared_ptr<NSMenu>& submenu, const std::shared_ptr<NSMenuItem>& item);
  NSSize Size() const;
  std::shared_ptr<NSMenu> Supermenu() const;
  void Supermenu(const std::shared_ptr<NSMenu>& value);
  void Update();

  bool AllowsContextMenuPlugIns() const;
  void AllowsContextMenuPlugIns(bool value);
  bool AutoenablesItems() const;
  void AutoenablesItems(bool value);
  std::int64_t Count() const;
  // nullptr where the platform keeps no menu font; setting nullptr raises NilObjectException.
  std::shared_ptr<NSFont> Font() const;
  void Font(const std::shared_ptr<NSFont>& value);
  bool IsTornOff() const;
  double MenuBarHeight() const;
  ::id MenuDelegate() const;
  void MenuDelegate(::id value);
  double MinimumWidth() const;
  void MinimumWidth(double value);
  bool ShowsStateColumn() const;
  void ShowsStateColumn(bool value);
  std::string Title() const;
  void Title(const std::string& value);

  // Events, each with at most one handler. MenuAction is raised with the item chosen (its action
  // sent) when the menu closes, or at once when the choice comes after the close or without an
  // opening; a merely highlighted item is not chosen.
  std::function<void(const std::shared_ptr<NSMenu>& menu)> DidClose;
  std::function<bool(const std::shared_ptr<NSMenu>& menu, const std::shared_ptr<NSEvent>& event, ::id* target,
                     SEL* action)>
      HasKeyEquivalentForEventTargetAction;
  std::function<void(const std::shared_ptr<NSMenu>& menu, const std::shared_ptr<NSMenuItem>& item)> MenuAction;
  std::function<void(const std::shared_ptr<NSMenu>& menu)> NeedsUpdate;
  // A negative answer (the default) means the menu stays as it is.
  std::function<std::int64_t(const std::shared_ptr<NSMenu>& menu)> NumberOfItemsInMenu;
  std::function<void(const std::shared_ptr<NSMenu>& menu, const std::shared_ptr<NSMenuItem>& item)>
      WillHighlightItem;
  std::function<void(const std::shared_ptr<NSMenu>& menu)> WillOpen;

 private:
  using CocoaDelegateMap = ObjectMap<NSMenu>;

  // The delegate class, made on the first call (tried once per process).
  static Class DelegateClassID();
  static Class MakeDelegateClass(const std::string& className, const std::string& superclassName);
  static unsigned char delegate_menuHasKeyEquivalentForEventTargetAction(::id delegate, SEL, ::id menu, ::id event,
                                                                         ::id* target, SEL* action);
  static void delegate_menuWillHighlightItem(::id delegate, SEL, ::id menu, ::id item);
  static void delegate_menuWillOpen(::id delegate, SEL, ::id menu);
  static void delegate_menuDidClose(::id delegate, SEL, ::id menu);
  static std::int64_t delegate_numberOfItemsInMenu(::id delegate, SEL, ::id menu);
  static void delegate_menuNeedsUpdate(::id delegate, SEL, ::id menu);

  // Gives the menu a delegate object of its own and follows the items it sends.
  void SetDelegate();
  // Makes the delegate object and installs it (none when it cannot be made), and gives it back.
  void attachDelegate();
  void detachDelegate();
  // The native menu's current delegate.
  ::id GetDelegate() const;
  void checkIndex(std::int64_t index, std::int64_t last) const;
  // The index among all items, hidden ones included, of the first item that matches; -1 for none.
  std::int64_t indexWhere(const std::function<bool(::id)>& matches) const;

  // Reports the chosen item, then the close; nullptr: the chosen item alone (the menu had closed).
  void HandleDidClose(const std::shared_ptr<NSMenu>& menu);
  bool HandleHasKeyEquivalentForEventTargetAction(const std::shared_ptr<NSMenu>& menu,
                                                  const std::shared_ptr<NSEvent>& event, ::id* target, SEL* action);
  void HandleNeedsUpdate(const std::shared_ptr<NSMenu>& menu);
  std::int64_t HandleNumberOfItemsInMenu(const std::shared_ptr<NSMenu>& menu);
  void HandleWillHighlightItem(const std::shared_ptr<NSMenu>& menu, const std::shared_ptr<NSMenuItem>& item);
  void HandleWillOpen(const std::shared_ptr<NSMenu>& menu);
  void chosen(::id item);

  ::id delegate_ = nullptr;  // owned
  std::shared_ptr<NotificationObserver> sentActions_;
  std::shared_ptr<NSMenuItem> SelectedMenuItem;  // chosen while the menu is open, reported at its close
  bool open_ = false;                            // between its opening and its closing
};

}  // namespace Cocoa
