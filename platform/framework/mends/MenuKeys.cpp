/*
 * Looks at each event sent to the application before the platform does, and opens the submenu of a
 * main menu head where a key down asks for it. sendEvent gets the head from headOpenedBy and the
 * corner from placeFor, then hands submenu and corner to ClickedMenus::PopUp; the platform's
 * sendEvent: does not see that event. Other events, and keys pressed while a modal window runs or
 * no window is key, are passed on.
 */
#include "platform/framework/mends/MenuKeys.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/framework/runtime/AsciiCase.h"
#include "platform/framework/mends/ClickedMenus.h"
#include "platform/framework/mends/EventModifiers.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/MethodReplacement.h"

#include <cctype>
#include <optional>
#include <string>

namespace {

// Flags outside this mask, such as Caps Lock, do not spoil the exact comparisons below, but Shift
// does: Alt+Shift+F opens nothing.
constexpr unsigned long kModifiers = appkit::kShiftKeyMask | appkit::kControlKeyMask | appkit::kAlternateKeyMask |
                                     appkit::kCommandKeyMask;
constexpr const char* kF10 = "\xef\x9c\x8d";  // GNUstep's NSF10FunctionKey in UTF-8

IMP platformSendEvent = nullptr;

bool opens(id item) {
  return objc::send<BOOL, "hasSubmenu">(item) != 0 && objc::send<BOOL, "isEnabled">(item) != 0;
}

// The index of the head of `menu` that `event` opens, or -1.
long headOpenedBy(id menu, id event) {
  // The type is tested first, as only key events can be asked for their characters.
  if (objc::send<unsigned long, "type">(event) != appkit::kKeyDown) return -1;
  const unsigned long modifiers = objc::send<unsigned long, "modifierFlags">(event) & kModifiers;
  const std::string key = objc::text(objc::send<id, "charactersIgnoringModifiers">(event));
  const bool f10 = modifiers == 0 && key == kF10;
  // The key is UTF-8, so a size of one byte admits ASCII letters only: "é" takes two bytes and
  // goes to the platform.
  const bool letter = modifiers == appkit::kAlternateKeyMask && key.size() == 1 &&
                      std::isalpha(static_cast<unsigned char>(key[0])) != 0;
  if (!f10 && !letter) return -1;
  // The first head that fits wins: with File, Format and a disabled Edit, Alt+F gives 0 and Alt+E
  // gives -1.
  for (long i = 0, count = objc::send<long, "numberOfItems">(menu); i < count; ++i) {
    id item = objc::send<id, "itemAtIndex:">(menu, i);
    if (!opens(item)) continue;
    if (f10) return i;
    const std::string title = objc::text(objc::send<id, "title">(item));
    if (!title.empty() && ascii::lower(title[0]) == ascii::lower(key[0]))
      return i;
  }
  return -1;
}

// The view that shows `menu` inside `window` (a bar beside its content), or nil.
id barIn(id window, id menu) {
  id subviews = objc::send<id, "subviews">(objc::send<id, "superview">(objc::send<id, "contentView">(window)));
  for (unsigned long i = 0, n = objc::send<unsigned long, "count">(subviews); i < n; ++i) {
    id view = objc::send<id, "objectAtIndex:">(subviews, i);
    if (objc::send<BOOL, "isKindOfClass:">(view, objc::cls<"NSMenuView">()) != 0 && objc::send<id, "menu">(view) == menu)
      return view;
  }
  return nullptr;
}

// Where the head's menu opens: its top left corner on the screen, below the head in a bar (beside it
// in a vertical menu), the key window's bar before the main menu's own panel.
appkit::Point placeFor(id menu, long head, id keyWindow) {
  id panel = objc::send<id, "window">(menu);
  id view = barIn(keyWindow, menu);
  if (view != nullptr) panel = keyWindow;
  else if (objc::send<BOOL, "isVisible">(panel) != 0) view = objc::send<id, "menuRepresentation">(menu);
  if (view != nullptr) {
    // Converting to a nil view gives window coordinates, and adding the window's origin gives
    // screen ones, with y growing upwards. For a window at (100, 200) and a head at (30, 400) of
    // 50 by 20, a bar yields (130, 600), the head's lower left corner, and a vertical menu (180,
    // 620), its upper right.
    const appkit::Rect item = objc::send<appkit::Rect, "convertRect:toView:">(
        view, objc::send<appkit::Rect, "rectOfItemAtIndex:">(view, head), static_cast<id>(nullptr));
    const appkit::Point origin = objc::send<appkit::Rect, "frame">(panel).origin;
    if (objc::send<BOOL, "isHorizontal">(view) != 0) return {origin.x + item.origin.x, origin.y + item.origin.y};
    return {origin.x + item.origin.x + item.size.width, origin.y + item.origin.y + item.size.height};
  }
  const appkit::Rect content =
      objc::send<appkit::Rect, "contentRectForFrameRect:">(keyWindow, objc::send<appkit::Rect, "frame">(keyWindow));
  return {content.origin.x, content.origin.y + content.size.height};
}

void sendEvent(id app, SEL selector, id event) {
  // The menu opens as part of this key's handling, whichever of the two replacements came first.
  std::optional<EventModifiers> handling;
  id submenu = nullptr;
  appkit::Point place;
  objc::guard([&] {
    handling.emplace(event);
    id menu = objc::send<id, "mainMenu">(app);
    id keyWindow = objc::send<id, "keyWindow">(app);
    if (menu == nullptr || keyWindow == nullptr || objc::send<id, "modalWindow">(app) != nullptr) return;
    const long head = headOpenedBy(menu, event);
    if (head < 0) return;
    submenu = objc::send<id, "submenu">(objc::send<id, "itemAtIndex:">(menu, head));
    place = placeFor(menu, head, keyWindow);
  });
  // Called outside the guard, so that what the event's handling raises travels on to this method's
  // caller.
  if (submenu == nullptr) return objc::callImplementation<void>(platformSendEvent, app, selector, event);
  objc::guard([&] { ClickedMenus::PopUp(submenu, place, true); });
}

}  // namespace

void MenuKeys::Take() {
  static const bool taken = [] {
    platformSendEvent =
        objc::replaceMethod(objc::cls<"NSApplication">(), "sendEvent:", objc::implementation(sendEvent));
    return true;
  }();
  (void)taken;
}
