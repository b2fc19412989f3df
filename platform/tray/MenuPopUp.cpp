#include "platform/tray/MenuPopUp.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/framework/mends/ClickedMenus.h"

#include "platform/objc/CallbackGuard.h"
#include "platform/objc/MethodReplacement.h"

#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

extern "C" id GSCurrentServer(void);

namespace tray {

namespace {

using Point = MenuPopUp::Point;
struct Size {
  double width, height;
};
struct Rect {
  Point origin;
  Size size;
};

constexpr unsigned long kRightMouseDown = 3;
constexpr unsigned kNextStepInterfaceStyle = 1;

// The status menu and its submenus track as a menu that pops up: pressed, dragged and released,
// closed by the release outside it, whatever style the program's main menu has.
void trackAsPopUp(id menu) {
  objc::send<void, "setInterfaceStyle:">(objc::send<id, "menuRepresentation">(menu), kNextStepInterfaceStyle);
  for (long i = 0, n = objc::send<long, "numberOfItems">(menu); i < n; ++i)
    if (id submenu = objc::send<id, "submenu">(objc::send<id, "itemAtIndex:">(menu, i))) trackAsPopUp(submenu);
}

IMP originalPerformAction = nullptr;
IMP originalLocationForSubmenu = nullptr;
IMP originalSetHighlightedItemIndex = nullptr;
IMP originalAttachSubmenu = nullptr;
IMP originalDetachSubmenu = nullptr;
IMP originalSizeToFit = nullptr;

// Sends a menu-delegate message to the delegate of `menu` when it answers it.
template <objc::Name N, class... A>
void tellDelegate(id menu, A... args) {
  objc::guard([&] {
    id delegate = objc::send<id, "delegate">(menu);
    if (objc::responds(delegate, objc::sel<N>())) objc::send<void, N>(delegate, menu, args...);
  });
}

// Under a window manager a window shows only once the manager has mapped it, and GNUstep's pointer
// grab fails before: waits for that, up to two seconds.
void waitUntilViewable(Display* display, Window window) {
  XFlush(static_cast<Display*>(objc::send<void*, "serverDevice">(GSCurrentServer())));
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  XWindowAttributes attributes{};
  while (XGetWindowAttributes(display, window, &attributes) && attributes.map_state != IsViewable &&
         std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

// The X window GNUstep shows a native window in.
Window xWindowOf(id window) {
  int number = static_cast<int>(objc::send<long, "windowNumber">(window));
  return reinterpret_cast<Window>(objc::send<void*, "windowDevice:">(GSCurrentServer(), number));
}

}  // namespace

bool MenuPopUp::running_ = false;
bool MenuPopUp::closing_ = false;
int MenuPopUp::screenWidth_ = 0;
int MenuPopUp::screenHeight_ = 0;
ScreenArea MenuPopUp::icon_{};
id MenuPopUp::shownMenu_ = nullptr;
id MenuPopUp::chosen_ = nullptr;
Window MenuPopUp::shown_ = 0;

// A quitting program (SIGTERM, Quit from elsewhere) ends the tracking too, choosing nothing.
void MenuPopUp::performAction(id menu, SEL selector, long index) {
  bool head = false;
  objc::guard([&] { head = running_ && objc::send<BOOL, "hasSubmenu">(objc::send<id, "itemAtIndex:">(menu, index)); });
  if (head || closing_ || (running_ && appkit::quitting())) return;
  // Chosen in a menu that is up: performed once the menu is down and has let go of the keyboard, so
  // that a box the choice opens takes the keys.
  if (running_) {
    objc::send<void, "release">(std::exchange(chosen_, objc::send<id, "retain">(objc::send<id, "itemAtIndex:">(menu, index))));
    return;
  }
  reinterpret_cast<void (*)(id, SEL, long)>(reinterpret_cast<void (*)()>(originalPerformAction))(menu, selector, index);
}

void MenuPopUp::performChosen() {
  id item = std::exchange(chosen_, nullptr);
  if (item == nullptr) return;
  struct Released {
    id item;
    ~Released() { objc::send<void, "release">(item); }
  } released{item};
  id menu = objc::send<id, "menu">(item);
  const long index = menu == nullptr ? -1 : objc::send<long, "indexOfItem:">(menu, item);
  if (index < 0 || appkit::quitting()) return;
  objc::send<void, "performActionForItemAtIndex:">(menu, index);
}

// A submenu opens beside its row, its top level with the row's (GNUstep's pop-up style puts it level
// with the top of the menu), on the screen: on the left where the right has no room, and above the
// bottom of the screen.
MenuPopUp::Point MenuPopUp::locationForSubmenu(id menu, SEL selector, id submenu) {
  auto original = reinterpret_cast<Point (*)(id, SEL, id)>(reinterpret_cast<void (*)()>(originalLocationForSubmenu));
  Point location = original(menu, selector, submenu);
  objc::guard([&] {
    if (!running_) return;
    id view = objc::send<id, "menuRepresentation">(menu);
    const Rect frame = objc::send<Rect, "frame">(objc::send<id, "window">(view));
    double width = objc::send<Rect, "frame">(objc::send<id, "menuRepresentation">(submenu)).size.width;
    if (location.x + width > screenWidth_) location.x = frame.origin.x - width;
    const long row = objc::send<long, "indexOfItemWithSubmenu:">(menu, submenu);
    if (row < 0) return;
    const Rect inWindow = objc::send<Rect, "convertRect:toView:">(
        view, objc::send<Rect, "rectOfItemAtIndex:">(view, row), static_cast<id>(nullptr));
    const double height = objc::send<Rect, "frame">(objc::send<id, "window">(submenu)).size.height;
    location.y = std::max(0.0, frame.origin.y + inWindow.origin.y + inWindow.size.height - height);
  });
  return location;
}

void MenuPopUp::setHighlightedItemIndex(id view, SEL selector, long index) {
  objc::guard([&] {
    if (!running_ || index == objc::send<long, "highlightedItemIndex">(view)) return;
    id menu = objc::send<id, "menu">(view);
    id item = index >= 0 && index < objc::send<long, "numberOfItems">(menu) ? objc::send<id, "itemAtIndex:">(menu, index)
                                                                          : nullptr;
    tellDelegate<"menu:willHighlightItem:">(menu, item);
  });
  reinterpret_cast<void (*)(id, SEL, long)>(reinterpret_cast<void (*)()>(originalSetHighlightedItemIndex))(view, selector,
                                                                                                        index);
}

void MenuPopUp::attachSubmenu(id view, SEL selector, long index) {
  objc::guard([&] {
    id menu = objc::send<id, "menu">(view);
    if (!running_ || index < 0 || index >= objc::send<long, "numberOfItems">(menu)) return;
    id submenu = objc::send<id, "submenu">(objc::send<id, "itemAtIndex:">(menu, index));
    if (submenu != nullptr && submenu != objc::send<id, "attachedMenu">(menu)) tellDelegate<"menuWillOpen:">(submenu);
  });
  reinterpret_cast<void (*)(id, SEL, long)>(reinterpret_cast<void (*)()>(originalAttachSubmenu))(view, selector, index);
}

void MenuPopUp::detachSubmenu(id view, SEL selector) {
  id submenu = nullptr;
  objc::guard([&] {
    if (running_) submenu = objc::send<id, "attachedMenu">(objc::send<id, "menu">(view));
  });
  reinterpret_cast<void (*)(id, SEL)>(reinterpret_cast<void (*)()>(originalDetachSubmenu))(view, selector);
  if (submenu != nullptr) tellDelegate<"menuDidClose:">(submenu);
}

MenuPopUp::Point MenuPopUp::place(id menu) {
  id window = objc::send<id, "window">(menu);
  Rect frame = objc::send<Rect, "frame">(window);
  ScreenArea place = icon_.beside(static_cast<int>(frame.size.width), static_cast<int>(frame.size.height), screenWidth_,
                                  screenHeight_);
  Point origin{static_cast<double>(place.x), static_cast<double>(screenHeight_ - place.y - place.height)};  // bottom left
  objc::send<void, "setFrameOrigin:">(window, origin);
  return origin;
}

void MenuPopUp::sizeToFit(id menu, SEL selector) {
  reinterpret_cast<void (*)(id, SEL)>(reinterpret_cast<void (*)()>(originalSizeToFit))(menu, selector);
  objc::guard([&] {
    if (menu == shownMenu_) place(menu);
  });
}

void MenuPopUp::patchMenus() {
  if (originalPerformAction != nullptr) return;
  originalPerformAction = objc::replaceMethod(objc::cls<"NSMenu">(), "performActionForItemAtIndex:",
                                  objc::implementation(performAction));
  originalLocationForSubmenu = objc::replaceMethod(objc::cls<"NSMenu">(), "locationForSubmenu:",
                                       objc::implementation(locationForSubmenu));
  originalSetHighlightedItemIndex = objc::replaceMethod(objc::cls<"NSMenuView">(), "setHighlightedItemIndex:",
                                            objc::implementation(setHighlightedItemIndex));
  originalAttachSubmenu = objc::replaceMethod(objc::cls<"NSMenuView">(), "attachSubmenuForItemAtIndex:",
                                  objc::implementation(attachSubmenu));
  originalDetachSubmenu = objc::replaceMethod(objc::cls<"NSMenuView">(), "detachSubmenu", objc::implementation(detachSubmenu));
  originalSizeToFit = objc::replaceMethod(objc::cls<"NSMenu">(), "sizeToFit", objc::implementation(sizeToFit));
}

bool MenuPopUp::closes(const XEvent& event) {
  if (shown_ == 0) return false;
  if (event.type == UnmapNotify) return !event.xunmap.send_event && event.xunmap.window == shown_;
  return event.type == KeyPress && XLookupKeysym(const_cast<XKeyEvent*>(&event.xkey), 0) == XK_Escape;
}

// The tracking ends at the release posted, and GNUstep chooses the row under the pointer wherever
// that release is: nothing is performed until the menu is down.
void MenuPopUp::close() {
  closing_ = running_;
  appkit::endMenuTracking();
}

void MenuPopUp::run(Display* display, Window owner, id menu, ScreenArea icon, unsigned long time, int screenWidth,
                    int screenHeight) {
  // GNUstep grabs the pointer with the time it last saw; a stale time makes a quick re-open fail.
  id server = GSCurrentServer();
  if (objc::responds(server, objc::sel<"setLastTime:">())) objc::send<void, "setLastTime:">(server, time);

  patchMenus();
  ClickedMenus::Take();
  screenWidth_ = screenWidth;
  screenHeight_ = screenHeight;
  icon_ = icon;
  objc::send<id, "retain">(menu);  // a choice may take the menu from its item
  objc::send<void, "update">(menu);
  tellDelegate<"menuWillOpen:">(menu);
  trackAsPopUp(menu);
  // The transient window is mapped where the menu's own window stands: placed first, a window
  // manager never sees it elsewhere.
  objc::send<void, "sizeToFit">(menu);
  place(menu);
  objc::send<void, "displayTransient">(menu);
  id window = objc::send<id, "window">(menu);
  const Point origin = place(menu);
  shownMenu_ = menu;

  Point pointer = objc::send<Point, "mouseLocation">(objc::cls<"NSEvent">());
  id event = objc::send<id, "mouseEventWithType:location:modifierFlags:timestamp:windowNumber:context:eventNumber:"
                            "clickCount:pressure:">(
      objc::cls<"NSEvent">(), kRightMouseDown, Point{pointer.x - origin.x, pointer.y - origin.y}, 0UL, 0.0,
      objc::send<long, "windowNumber">(window), static_cast<id>(nullptr), 0L, 1L, 1.0f);
  shown_ = xWindowOf(window);
  XSelectInput(display, shown_, StructureNotifyMask);
  XGrabKeyboard(display, owner, False, GrabModeAsync, GrabModeAsync, time);
  waitUntilViewable(display, shown_);
  running_ = true;
  objc::send<void, "mouseDown:">(objc::send<id, "menuRepresentation">(menu), event);
  running_ = closing_ = false;
  XUngrabKeyboard(display, CurrentTime);
  XSelectInput(display, shown_, NoEventMask);
  XFlush(display);
  shown_ = 0;
  shownMenu_ = nullptr;
  objc::send<void, "closeTransient">(menu);
  tellDelegate<"menuDidClose:">(menu);
  objc::send<void, "release">(menu);
  performChosen();
}

}  // namespace tray
