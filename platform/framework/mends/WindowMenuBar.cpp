#include "platform/framework/mends/WindowMenuBar.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/MethodReplacement.h"

namespace appkit {

namespace {

// GNUstep's in-window style takes the main menu's first menu for the Mac's application menu and
// puts a menu named after the program in its place: the bar shows the program's own menus.
void keepTheMenusAsTheyAre(id, SEL) {}

// Each activation of the application would show its main menu floating in a panel of its own too.
void stayInTheWindows(id, SEL, id) {}

// A new main menu would go into every window, each of which then takes its own bar back: two frame
// changes of every open window whenever another becomes key, and a window manager still answering
// the first may leave a window where the second read it. Each window sets its own bar instead.
void leaveTheWindowsBars(id, SEL, id) {}

IMP platformRedisplayItem = nullptr;

// A changed head of a window's bar is drawn at once: GNUstep left a drawn window marked as waiting
// to be drawn at every change of a head, and a window waiting to be drawn is left out of the Window
// menu.
void redisplayItem(id view, SEL selector, long index) {
  id window = objc::send<id, "window">(view);
  const bool drawn = window != nullptr && objc::send<BOOL, "viewsNeedDisplay">(window) == 0;
  reinterpret_cast<void (*)(id, SEL, long)>(reinterpret_cast<void (*)()>(platformRedisplayItem))(view, selector, index);
  if (drawn) objc::guard([window] { objc::send<void, "displayIfNeeded">(window); });
}

}  // namespace

void keepMainMenusOwnItems() {
  static const bool replaced = [] {
    objc::replaceMethod(objc::cls<"NSMenu">(), "_organizeMenu", objc::implementation(keepTheMenusAsTheyAre));
    objc::replaceMethod(objc::cls<"NSMenu">(), "_showOnActivateApp:", objc::implementation(stayInTheWindows));
    objc::replaceMethod(objc::cls<"GSTheme">(), "updateAllWindowsWithMenu:", objc::implementation(leaveTheWindowsBars));
    platformRedisplayItem = objc::replaceMethod(objc::cls<"NSMenuView">(), "setNeedsDisplayForItemAtIndex:",
                                                objc::implementation(redisplayItem));
    return true;
  }();
  (void)replaced;
}

void setMainMenu(id menu) {
  keepMainMenusOwnItems();
  id app = application();
  if (objc::send<id, "mainMenu">(app) == menu) return;
  objc::send<void, "setMainMenu:">(app, menu);
  // An active application also shows a new main menu floating in a panel of its own.
  if (menu != nullptr) objc::send<void, "orderOut:">(objc::send<id, "window">(menu), static_cast<id>(nullptr));
}

bool showMenuBar(id window, id menu) {
  if (objc::send<id, "menu">(window) == menu) return false;
  objc::send<void, "setMenu:forWindow:">(objc::send<id, "theme">(objc::cls<"GSTheme">()), menu, window);
  return true;
}

}  // namespace appkit
