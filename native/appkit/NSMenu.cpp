/*
 * Wraps a native menu so that hidden items still count as part of it. While hidden, an item is out
 * of the native menu, so counting, searching, inserting and removing go through HiddenMenuItems,
 * and indices seen by callers include the hidden items. Make builds a menu and then attaches the
 * delegate and an observer for sent actions. A choice travels from that observer to chosen, waits
 * in SelectedMenuItem while the menu is open, and reaches MenuAction through HandleDidClose.
 */
#include "native/appkit/NSMenu.h"

#include "native/appkit/HiddenMenuItems.h"
#include "native/appkit/NSEvent.h"
#include "native/text/NSFont.h"
#include "native/appkit/NSMenuItem.h"
#include "native/appkit/Unsupported.h"
#include "platform/shims/AppKitSetters.h"
#include "native/appkit/Wrapping.h"
#include "native/core/ClassNames.h"
#include "native/core/NotificationObserver.h"
#include "native/services/NSNotification.h"
#include "platform/framework/gui/MenuItem.h"
#include "platform/objc/Strings.h"

#include <algorithm>

namespace Cocoa {

namespace {

::id menuClass() { return objc::asId(NSClassFromString("NSMenu")); }

}  // namespace

// The native menu can be retained elsewhere and outlive this wrapper, so the delegate is detached
// before the wrapper goes.
NSMenu::~NSMenu() { detachDelegate(); }

std::shared_ptr<NSMenu> NSMenu::Make() { return Make(""); }

std::shared_ptr<NSMenu> NSMenu::Make(const std::string& title) {
  auto made =
      std::make_shared<NSMenu>(objc::send<::id, "initWithTitle:">(Allocate("NSMenu"), objc::string(title)), true);
  // With automatic enabling on, AppKit would work out each item's enabled state itself and
  // override what callers set through Enabled.
  made->AutoenablesItems(false);
  // Has to follow make_shared: SetDelegate calls shared_from_this, which needs a shared_ptr that
  // already owns the menu and so cannot work in a constructor.
  made->SetDelegate();
  return made;
}

std::shared_ptr<NSMenu> NSMenu::Make(const std::shared_ptr<::MenuItem>& item) {
  if (item == nullptr) throw NilObjectException("NSMenu: the menu item is Nil");
  // The item's text becomes the menu's title and its children become the entries, in order. A Nil
  // child raises and the partly built menu is discarded.
  auto made = Make(item->Text());
  for (int index = 0; index < item->Count(); ++index) {
    auto child = NSMenuItem::CreateFromMenuItem(item->Item(index));
    if (child == nullptr) throw NilObjectException("NSMenu: child " + std::to_string(index) + " is Nil");
    child->Enabled(true);
    made->Append(child);
  }
  return made;
}

void NSMenu::SetDelegate() {
  attachDelegate();
  // Without a delegate no observer is created either, so choices are not reported through this
  // path.
  if (delegate_ == nullptr) return;
  sentActions_ = NotificationObserver::Create("NSMenuDidSendActionNotification", Id());
  // The menu owns the observer and the observer owns the handler, so a strong pointer in the
  // handler would form a cycle and keep the menu alive for good. The weak one is locked on each
  // notification, and a menu already gone is skipped.
  std::weak_ptr<NSMenu> self = std::static_pointer_cast<NSMenu>(shared_from_this());
  sentActions_->HandleNotification = [self](const std::shared_ptr<NSNotification>& notification) {
    auto menu = self.lock();
    ::id userInfo = objc::send<::id, "userInfo">(notification->Id());
    if (menu != nullptr) menu->chosen(objc::send<::id, "objectForKey:">(userInfo, objc::string("MenuItem")));
  };
}

void NSMenu::chosen(::id item) {
  // GNUstep sends a submenu's action after it has closed: that choice is reported at once.
  SelectedMenuItem = wrapOrNil<NSMenuItem>(item);
  // An open menu only stores the choice here, and HandleDidClose reports it later. Passing nullptr
  // marks a late choice: MenuAction runs, but DidClose is not called a second time.
  if (!open_) HandleDidClose(nullptr);
}

bool NSMenu::MenuBarVisible() { return objc::send<BOOL, "menuBarVisible">(menuClass()) != 0; }
void NSMenu::MenuBarVisible(bool value) {
  objc::send<void, "setMenuBarVisible:">(menuClass(), static_cast<BOOL>(value));
}

// Both ends are allowed. Insertion passes Count() as the last index, so an item may go at the very
// end; lookup passes one less. In an empty menu lookup has a last index of -1, so every index
// raises.
void NSMenu::checkIndex(std::int64_t index, std::int64_t last) const {
  if (index < 0 || index > last)
    throw OutOfBoundsException("Menu index " + std::to_string(index) + " is outside 0 .. " + std::to_string(last));
}

// Appended items go after the hidden items at the end too.
void NSMenu::Append(const std::shared_ptr<NSMenuItem>& item) {
  ::id appended = requiredIdOf(item, "Append");
  // Two numberings meet here: Count() includes hidden items, while the callback receives the
  // position to use in the native menu. With five items of which two are hidden, Count() is 5 but
  // the native menu holds three. Passing the outer index straight to insertItem:atIndex: could go
  // past its end.
  HiddenMenuItems::Insert(Id(), Count(), [&](std::int64_t shownIndex) {
    objc::send<void, "insertItem:atIndex:">(Id(), appended, shownIndex);
    return appended;
  });
  // The item ends up enabled whatever its state was before. Insert and the title form of Append do
  // not do this.
  item->Enabled(true);
}

std::shared_ptr<NSMenuItem> NSMenu::Append(const std::string& title, const std::string& action,
                                           const std::string& key) {
  return wrapOrNil<NSMenuItem>(HiddenMenuItems::Insert(Id(), Count(), [&](std::int64_t shownIndex) {
    return objc::send<::id, "insertItemWithTitle:action:keyEquivalent:atIndex:">(
        Id(), objc::string(title), objc::selector(action), objc::string(key), shownIndex);
  }));
}

void NSMenu::CancelTracking() { sendSupported<void, "NSMenu", "cancelTracking">(Id()); }

void NSMenu::CancelTrackingWithoutAnimation() {
  // Falls back to the ordinary cancel where the platform lacks this message, so tracking still
  // ends, though perhaps with an animation.
  if (!objc::responds(Id(), objc::sel<"cancelTrackingWithoutAnimation">())) return CancelTracking();
  objc::send<void, "cancelTrackingWithoutAnimation">(Id());
}

// GNUstep's menu view knows the index of the item it highlights (-1 for none).
std::shared_ptr<NSMenuItem> NSMenu::HighlightedItem() const {
  if (objc::responds(Id(), objc::sel<"highlightedItem">()))
    return wrapOrNil<NSMenuItem>(objc::send<::id, "highlightedItem">(Id()));
  ::id view = objc::responds(Id(), objc::sel<"menuRepresentation">()) ? objc::send<::id, "menuRepresentation">(Id())
                                                                       : nullptr;
  if (view == nullptr || !objc::responds(view, objc::sel<"highlightedItemIndex">())) return nullptr;
  const auto index = objc::send<std::int64_t, "highlightedItemIndex">(view);
  // The view knows only the items in the native menu, so the index is checked against
  // numberOfItems and resolved with itemAtIndex:. Count() and Item would be off as soon as an item
  // is hidden.
  if (index < 0 || index >= objc::send<std::int64_t, "numberOfItems">(Id())) return nullptr;
  return wrapOrNil<NSMenuItem>(objc::send<::id, "itemAtIndex:">(Id(), index));
}

// The result is a position among all items, hidden ones included, and can be passed to Item,
// Insert or Remove. The first match wins, and -1 means none.
std::int64_t NSMenu::indexWhere(const std::function<bool(::id)>& matches) const {
  const auto items = HiddenMenuItems::ItemsOf(Id());
  const auto found = std::find_if(items.begin(), items.end(), matches);
  return found == items.end() ? -1 : found - items.begin();
}

std::int64_t NSMenu::IndexOf(const std::shared_ptr<NSMenuItem>& item) const {
  ::id wanted = idOf(item);
  // Native objects are compared, not wrappers, since two wrappers may stand for the same item. A
  // nil item gives -1 without a search.
  return wanted == nullptr ? -1 : indexWhere([wanted](::id each) { return each == wanted; });
}
std::int64_t NSMenu::IndexOfItemWithRepresentedObject(::id object) const {
  return indexWhere([object](::id each) {
    // Uses isEqual:, so an equal but distinct object matches too. An item without a represented
    // object does not match, even when nil is sought, because a message to nil answers NO.
    return objc::send<BOOL, "isEqual:">(objc::send<::id, "representedObject">(each), object) != 0;
  });
}
std::int64_t NSMenu::IndexOfItemWithSubmenu(const std::shared_ptr<NSMenu>& submenu) const {
  ::id wanted = idOf(submenu);
  // The nil test matters: items without a submenu answer nil and would otherwise match a nil
  // submenu.
  return wanted == nullptr ? -1 : indexWhere([wanted](::id each) { return objc::send<::id, "submenu">(each) == wanted; });
}
std::int64_t NSMenu::IndexOfItemWithTag(std::int64_t tag) const {
  return indexWhere([tag](::id each) { return objc::send<std::int64_t, "tag">(each) == tag; });
}
std::int64_t NSMenu::IndexOfItemWithTarget(::id target, const std::string& action) const {
  // No action matches any action of the target.
  SEL wanted = objc::selector(action);
  return indexWhere([target, wanted](::id each) {
    // Targets are compared by identity, so a nil target finds items that have no target of their
    // own.
    return objc::send<::id, "target">(each) == target &&
           (wanted == nullptr || sel_isEqual(objc::send<SEL, "action">(each), wanted));
  });
}
std::int64_t NSMenu::IndexOfItemWithTitle(const std::string& title) const {
  ::id wanted = objc::string(title);
  return indexWhere([wanted](::id each) {
    // The whole title must match, including case; of several items with the same title, the first
    // is found.
    return objc::send<BOOL, "isEqualToString:">(objc::send<::id, "title">(each), wanted) != 0;
  });
}

void NSMenu::Insert(const std::shared_ptr<NSMenuItem>& item, std::int64_t index) {
  ::id inserted = requiredIdOf(item, "Insert");
  // An index equal to Count() is valid and appends. The item is checked before the index, so a
  // nullptr item raises NilObjectException even when the index is wrong too.
  checkIndex(index, Count());
  HiddenMenuItems::Insert(Id(), index, [&](std::int64_t shownIndex) {
    objc::send<void, "insertItem:atIndex:">(Id(), inserted, shownIndex);
    return inserted;
  });
}

std::shared_ptr<NSMenuItem> NSMenu::Insert(const std::string& title, std::int64_t index, const std::string& action,
                                           const std::string& key) {
  checkIndex(index, Count());
  return wrapOrNil<NSMenuItem>(HiddenMenuItems::Insert(Id(), index, [&](std::int64_t shownIndex) {
    return objc::send<::id, "insertItemWithTitle:action:keyEquivalent:atIndex:">(
        Id(), objc::string(title), objc::selector(action), objc::string(key), shownIndex);
  }));
}

std::shared_ptr<NSMenuItem> NSMenu::Item(std::int64_t index) const {
  const auto items = HiddenMenuItems::ItemsOf(Id());
  // The list is read once and serves both the range check and the lookup, so the two cannot
  // disagree.
  checkIndex(index, static_cast<std::int64_t>(items.size()) - 1);
  return wrapOrNil<NSMenuItem>(items[static_cast<std::size_t>(index)]);
}

std::vector<std::shared_ptr<NSMenuItem>> NSMenu::Items() const {
  std::vector<std::shared_ptr<NSMenuItem>> items;
  for (::id item : HiddenMenuItems::ItemsOf(Id())) items.push_back(wrapOrNil<NSMenuItem>(item));
  return items;
}

std::shared_ptr<NSMenuItem> NSMenu::ItemWithTag(std::int64_t tag) const {
  const std::int64_t index = IndexOfItemWithTag(tag);
  return index < 0 ? nullptr : Item(index);
}
std::shared_ptr<NSMenuItem> NSMenu::ItemWithTitle(const std::string& title) const {
  const std::int64_t index = IndexOfItemWithTitle(title);
  return index < 0 ? nullptr : Item(index);
}

void NSMenu::PerformActionForItemAtIndex(std::int64_t index) {
  ::id item = Item(index)->Id();
  // The caller's index counts hidden items, so the native index is asked for anew. If item 0 is
  // hidden, the caller's index 1 is native index 0. An index out of range has already raised in
  // Item.
  if (!HiddenMenuItems::IsHidden(item))
    return objc::send<void, "performActionForItemAtIndex:">(Id(), objc::send<std::int64_t, "indexOfItem:">(Id(), item));
  // Out of the native menu while hidden: its action goes as the menu would send it.
  if (objc::send<BOOL, "isEnabled">(item) == 0) return;
  // With a nil target, the application looks for a receiver along the responder chain, as it does
  // for a shown item.
  objc::send<BOOL, "sendAction:to:from:">(objc::send<::id, "sharedApplication">(objc::cls<"NSApplication">()),
                                          objc::send<SEL, "action">(item), objc::send<::id, "target">(item), item);
}

bool NSMenu::PerformKeyEquivalent(const std::shared_ptr<NSEvent>& event) {
  return objc::send<BOOL, "performKeyEquivalent:">(Id(), idOf(event)) != 0;
}

bool NSMenu::PopUpMenuPositioningItem(const std::shared_ptr<NSMenuItem>& item, NSPoint location, ::id view) {
  return sendSupported<BOOL, "NSMenu", "popUpMenuPositioningItem:atLocation:inView:">(Id(), idOf(item), location, view) != 0;
}

void NSMenu::Remove(std::int64_t index) { HiddenMenuItems::Remove(Id(), Item(index)->Id()); }

void NSMenu::Remove(const std::shared_ptr<NSMenuItem>& item) {
  // A nil item gives -1 as well, so it raises here before item is dereferenced below.
  if (IndexOf(item) < 0) throw OutOfBoundsException("Remove: the item is not in this menu");
  HiddenMenuItems::Remove(Id(), item->Id());
}

void NSMenu::RemoveAll() {
  // Goes through HiddenMenuItems for each item, because clearing the native menu alone would not
  // reach the hidden ones.
  for (::id item : HiddenMenuItems::ItemsOf(Id())) HiddenMenuItems::Remove(Id(), item);
}

void NSMenu::SetAutoEnable(bool value) { AutoenablesItems(value); }

void NSMenu::SetSubmenu(const std::shared_ptr<NSMenu>& submenu, const std::shared_ptr<NSMenuItem>& item) {
  // Checks membership among all items, so a hidden item can be given a submenu too. A nil item
  // raises the same exception.
  if (IndexOf(item) < 0) throw OutOfBoundsException("SetSubmenu: the item is not in this menu");
  objc::send<void, "setSubmenu:forItem:">(Id(), idOf(submenu), item->Id());
}

NSSize NSMenu::Size() const {
  shims::installAppKitSetters();
  return objc::send<NSSize, "size">(Id());
}

std::shared_ptr<NSMenu> NSMenu::Supermenu() const { return wrapOrNil<NSMenu>(objc::send<::id, "supermenu">(Id())); }
void NSMenu::Supermenu(const std::shared_ptr<NSMenu>& value) {
  objc::send<void, "setSupermenu:">(Id(), idOf(value));
}

void NSMenu::Update() { objc::send<void, "update">(Id()); }

bool NSMenu::AllowsContextMenuPlugIns() const {
  return sendSupported<BOOL, "NSMenu", "allowsContextMenuPlugIns">(Id()) != 0;
}
void NSMenu::AllowsContextMenuPlugIns(bool value) {
  sendSupported<void, "NSMenu", "setAllowsContextMenuPlugIns:">(Id(), static_cast<BOOL>(value));
}

bool NSMenu::AutoenablesItems() const { return objc::send<BOOL, "autoenablesItems">(Id()) != 0; }
void NSMenu::AutoenablesItems(bool value) {
  objc::send<void, "setAutoenablesItems:">(Id(), static_cast<BOOL>(value));
}

// Can be larger than the native numberOfItems, since hidden items are counted. Use it with this
// class's indices, not with native ones.
std::int64_t NSMenu::Count() const { return static_cast<std::int64_t>(HiddenMenuItems::ItemsOf(Id()).size()); }

std::shared_ptr<NSFont> NSMenu::Font() const {
  shims::installAppKitSetters();
  return wrapOrNil<NSFont>(objc::send<::id, "font">(Id()));
}
void NSMenu::Font(const std::shared_ptr<NSFont>& value) {
  shims::installAppKitSetters();
  objc::send<void, "setFont:">(Id(), requiredIdOf(value, "Font"));
}

bool NSMenu::IsTornOff() const { return objc::send<BOOL, "isTornOff">(Id()) != 0; }

double NSMenu::MenuBarHeight() const { return objc::send<float, "menuBarHeight">(Id()); }

::id NSMenu::MenuDelegate() const { return objc::send<::id, "delegate">(Id()); }
void NSMenu::MenuDelegate(::id value) { objc::send<void, "setDelegate:">(Id(), value); }

double NSMenu::MinimumWidth() const { return sendSupported<double, "NSMenu", "minimumWidth">(Id()); }
void NSMenu::MinimumWidth(double value) { sendSupported<void, "NSMenu", "setMinimumWidth:">(Id(), value); }

// GNUstep's menu view always keeps room for the state images.
bool NSMenu::ShowsStateColumn() const {
  // Where the question is not supported, a real menu answers true and a wrapper of nil answers
  // false.
  return objc::responds(Id(), objc::sel<"showsStateColumn">()) ? objc::send<BOOL, "showsStateColumn">(Id()) != 0
                                                                : Id() != nullptr;
}
void NSMenu::ShowsStateColumn(bool value) {
  sendSupported<void, "NSMenu", "setShowsStateColumn:">(Id(), static_cast<BOOL>(value));
}

std::string NSMenu::Title() const { return objc::text(objc::send<::id, "title">(Id())); }
void NSMenu::Title(const std::string& value) { objc::send<void, "setTitle:">(Id(), objc::string(value)); }

void NSMenu::HandleDidClose(const std::shared_ptr<NSMenu>& menu) {
  // Cleared before any handler runs, so a choice arriving from here on is reported at once and
  // does not wait for another close.
  open_ = false;
  // Moving the choice out empties SelectedMenuItem, so it is reported at most once, and it is
  // dropped when no MenuAction is set. MenuAction runs before DidClose, so a close handler may
  // rely on the action having been handled. For a late choice, a new wrapper of this menu stands
  // in for the missing argument.
  if (auto item = std::move(SelectedMenuItem); item != nullptr && MenuAction)
    MenuAction(menu != nullptr ? menu : wrapAlways<NSMenu>(Id()), item);
  if (menu != nullptr && DidClose) DidClose(menu);
}

bool NSMenu::HandleHasKeyEquivalentForEventTargetAction(const std::shared_ptr<NSMenu>& menu,
                                                        const std::shared_ptr<NSEvent>& event, ::id* target,
                                                        SEL* action) {
  // Without a handler the answer is false and neither target nor action is written, so the caller
  // must not read them in that case.
  return HasKeyEquivalentForEventTargetAction && HasKeyEquivalentForEventTargetAction(menu, event, target, action);
}

void NSMenu::HandleNeedsUpdate(const std::shared_ptr<NSMenu>& menu) {
  if (NeedsUpdate) NeedsUpdate(menu);
}

std::int64_t NSMenu::HandleNumberOfItemsInMenu(const std::shared_ptr<NSMenu>& menu) {
  // -1 keeps the lack of a handler apart from a handler that answers 0 for an empty menu.
  return NumberOfItemsInMenu ? NumberOfItemsInMenu(menu) : -1;
}

void NSMenu::HandleWillHighlightItem(const std::shared_ptr<NSMenu>& menu, const std::shared_ptr<NSMenuItem>& item) {
  if (WillHighlightItem) WillHighlightItem(menu, item);
}

void NSMenu::HandleWillOpen(const std::shared_ptr<NSMenu>& menu) {
  // Set before the handler runs, so a choice made from then on is held until HandleDidClose.
  open_ = true;
  if (WillOpen) WillOpen(menu);
}

}  // namespace Cocoa
