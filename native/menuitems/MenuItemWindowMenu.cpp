/*
 * Keeps the native Window menu in step with the application's windows by listening to
 * notifications. Windows are added lazily, when a menu begins tracking, while main, miniaturize
 * and close notifications only alter or remove items that already exist. Each added item has its
 * window as target, and that target is the key by which the handlers find it again. The Window
 * menu is looked up by title each time, so this head's text has to match the native title.
 */
#include "native/menuitems/MenuItemWindowMenu.h"

#include "native/appkit/NSApplication.h"
#include "native/core/ClassNames.h"
#include "native/core/NotificationObserver.h"
#include "native/core/Wrapping.h"
#include "native/corefoundation/CFArray.h"
#include "native/graphics/NSImage.h"
#include "native/menuitems/CocoaMenuItem.h"
#include "native/services/NSNotification.h"
#include "platform/framework/files/LocalizedText.h"
#include "platform/objc/Strings.h"

#include <unordered_set>

namespace {

// The values of AppKit's control states, passed to setState: and compared with what state answers.
constexpr long stateOn = 1, stateOff = 0, stateMixed = -1;

// The window or menu a notification concerns; nil for none, which its handler ignores.
id concerned(const std::shared_ptr<Cocoa::NSObject>& notification) {
  if (!notification || notification->Id() == nullptr) return nullptr;
  // The result is a bare id that outlives the wrapper made here, so it is meant for use within the
  // handler, while the notification is still at hand.
  auto sender = std::make_shared<Cocoa::NSNotification>(notification->Id(), false)->AssociatedObject();
  return Cocoa::idOf(sender);
}

std::vector<id> itemsOf(id menu) {
  std::vector<id> items;
  // The items are copied out, so a caller can change the menu while walking the list. A nil menu
  // gives an empty list.
  id array = objc::send<id, "itemArray">(menu);
  for (unsigned long i = 0, n = objc::send<unsigned long, "count">(array); i < n; ++i)
    items.push_back(objc::send<id, "objectAtIndex:">(array, i));
  return items;
}

// A window whose views still need display waits for a later tracking unless it is on the screen:
// GNUstep marks a shown window so at every change it shows, a caret's blink included.
bool belongsInList(id window) {
  // Panels and text completion windows are left out by class, and a window can also exclude
  // itself. A hidden window with views awaiting display gives false now, but is asked again when a
  // menu next begins tracking; once visible, it passes whatever its views need.
  return objc::send<BOOL, "isExcludedFromWindowsMenu">(window) == 0 && !Cocoa::InheritsFromClass(window, "NSPanel") &&
         !Cocoa::InheritsFromClass(window, "NSTextViewCompletionWindow") &&
         (objc::send<BOOL, "isVisible">(window) != 0 || objc::send<BOOL, "viewsNeedDisplay">(window) == 0);
}

id mainMenu() { return objc::send<id, "mainMenu">(Cocoa::NSApplication::App()->Id()); }

}  // namespace

MenuItemWindowMenu::MenuItemWindowMenu() {
  auto observe = [this](std::initializer_list<const char*> names, void (MenuItemWindowMenu::*handler)(const Notification&)) {
    auto made = Cocoa::NotificationObserver::Create();
    for (const char* name : names) made->Register(name, nullptr);
    // The callback holds this object by plain pointer, so the observers, kept as members, must not
    // outlive it. It does not capture the observer itself, which would form a cycle that keeps the
    // observer alive.
    made->HandleNotification = [this, handler](const Notification& notification) { (this->*handler)(notification); };
    return made;
  };
  observer = observe({"NSMenuDidBeginTrackingNotification"}, &MenuItemWindowMenu::HandleDidBeginTracking);
  windowClosingObserver = observe({"NSWindowWillCloseNotification"}, &MenuItemWindowMenu::HandleWindowWillClose);
  // Both notifications share one handler, which asks the window for its state instead of relying
  // on which of the two arrived.
  windowMiniaturizeObserver = observe({"NSWindowDidDeminiaturizeNotification", "NSWindowDidMiniaturizeNotification"},
                                      &MenuItemWindowMenu::HandleWindowMiniaturize);
  windowDidBecomeMainObserver =
      observe({"NSWindowDidBecomeMainNotification"}, &MenuItemWindowMenu::HandleWindowDidBecomeMain);
  windowDidResignMainObserver =
      observe({"NSWindowDidResignMainNotification"}, &MenuItemWindowMenu::HandleWindowDidResignMain);
}

MenuItemWindowMenu::~MenuItemWindowMenu() = default;

std::string MenuItemWindowMenu::LocalizedText(const std::string& language) {
  return System::GetLocalizedString("MenuItemWindowMenu.LocalizedText", "Window", language);
}

id MenuItemWindowMenu::windowsMenu() const {
  // If the title is not found, itemWithTitle: answers nil and submenu sent to nil is nil too, so
  // callers need only test the result.
  return objc::send<id, "submenu">(objc::send<id, "itemWithTitle:">(mainMenu(), objc::string(NativeTitle(Text()))));
}

std::vector<id> MenuItemWindowMenu::Windows() const {
  auto windows = Cocoa::NSApplication::App()->Windows();
  std::vector<id> list;
  // A missing array counts as empty. The array's values are untyped pointers, hence the casts back
  // to id.
  for (std::int64_t i = 0, n = windows ? windows->Count() : 0; i < n; ++i)
    list.push_back(reinterpret_cast<id>(const_cast<void*>(windows->Value(i))));
  return list;
}

void MenuItemWindowMenu::AddNewWindowItems(id menu, const std::vector<id>& windows) {
  // The menu passed in is the one that contains the Window item, not the Window menu itself.
  // Tracking any menu without an item of that title ends at the nil check below.
  id submenu = objc::send<id, "submenu">(objc::send<id, "itemWithTitle:">(menu, objc::string(NativeTitle(Text()))));
  if (submenu == nullptr) return;
  std::unordered_set<id> listed;
  for (id item : itemsOf(submenu))
    if (id target = objc::send<id, "target">(item)) listed.insert(target);
  for (id window : windows) {
    if (listed.count(window) != 0 || !belongsInList(window)) continue;
    // With the window as target of makeKeyAndOrderFront:, choosing the item brings that window to
    // the front.
    id item = objc::send<id, "addItemWithTitle:action:keyEquivalent:">(submenu, objc::send<id, "title">(window),
                                                                      objc::sel<"makeKeyAndOrderFront:">(), objc::string(""));
    objc::send<void, "setTarget:">(item, window);
    // The state is read from the window now, because a window that became main before it had an
    // item found nothing to check at the time.
    objc::send<void, "setState:">(item, objc::send<BOOL, "isMainWindow">(window) != 0 ? stateOn : stateOff);
    listed.insert(window);
  }
}

id MenuItemWindowMenu::FindMenuItemByTarget(id target) const {
  id menu = windowsMenu();
  // A nil target must not be searched for: items that rely on the responder chain have a nil
  // target as well, and the first of them would match.
  if (target == nullptr || menu == nullptr) return nullptr;
  for (id item : itemsOf(menu))
    if (objc::send<id, "target">(item) == target) return item;
  return nullptr;
}

void MenuItemWindowMenu::SetStateOfMenuItemForTarget(id target, long state) {
  // For a window not listed yet the lookup gives nil, and the message to nil does nothing.
  objc::send<void, "setState:">(FindMenuItemByTarget(target), state);
}

// The Window menu tracked on its own (opened from the keyboard) is sought in the main menu.
void MenuItemWindowMenu::HandleDidBeginTracking(const Notification& notification) {
  id menu = concerned(notification);
  // AddNewWindowItems expects the containing menu, so the Window menu is swapped for the main
  // menu. The nil test comes first because a missing Window menu is nil too and would compare
  // equal.
  if (menu != nullptr && menu == windowsMenu()) menu = mainMenu();
  if (menu != nullptr) AddNewWindowItems(menu, Windows());
}

void MenuItemWindowMenu::HandleWindowDidBecomeMain(const Notification& notification) {
  if (id window = concerned(notification)) SetStateOfMenuItemForTarget(window, stateOn);
}

void MenuItemWindowMenu::HandleWindowDidResignMain(const Notification& notification) {
  if (id window = concerned(notification)) SetStateOfMenuItemForTarget(window, stateOff);
}

// The window's own state decides, for either notification. GNUstep has no mixed-state template
// image: the item then keeps its own.
void MenuItemWindowMenu::HandleWindowMiniaturize(const Notification& notification) {
  id window = concerned(notification);
  // A nil window gives a nil item, so the one check below covers both.
  id item = FindMenuItemByTarget(window);
  if (item == nullptr) return;
  if (objc::send<BOOL, "isMiniaturized">(window) != 0) {
    objc::send<void, "setState:">(item, stateMixed);
    return;
  }
  // Only a mixed state is cleared. If the window has already become main again, its state is 1 and
  // stays 1; a state of -1 becomes 0.
  if (objc::send<long, "state">(item) == stateMixed) objc::send<void, "setState:">(item, stateOff);
  if (auto image = Cocoa::NSImage::MenuMixedStateTemplate()) objc::send<void, "setMixedStateImage:">(item, image->Id());
}

void MenuItemWindowMenu::HandleWindowWillClose(const Notification& notification) {
  id window = concerned(notification);
  id menu = windowsMenu();
  if (window == nullptr || menu == nullptr) return;
  // A menu item does not retain its target, so an item left behind would point at a window that
  // may be gone. Stopping at the first match is enough, since AddNewWindowItems lists a window
  // once.
  for (id item : itemsOf(menu)) {
    if (objc::send<id, "target">(item) != window) continue;
    objc::send<void, "removeItem:">(menu, item);
    return;
  }
}
