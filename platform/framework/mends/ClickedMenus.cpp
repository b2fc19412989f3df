#include "platform/framework/mends/ClickedMenus.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/framework/mends/MouseButtons.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/MethodReplacement.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

extern "C" id GSCurrentServer(void);

namespace {

constexpr unsigned long kLeftMouseUp = 2, kRightMouseUp = 4, kOtherMouseDown = 25, kOtherMouseUp = 26;
constexpr unsigned long kPresses =
    1UL << appkit::kLeftMouseDown | 1UL << appkit::kRightMouseDown | 1UL << kOtherMouseDown;
constexpr unsigned long kReleases = 1UL << kLeftMouseUp | 1UL << kRightMouseUp | 1UL << kOtherMouseUp;
constexpr unsigned long kKeyDowns = 1UL << appkit::kKeyDown;
constexpr unsigned long kPeriodic = 1UL << 16;
// How far the pointer may move between the press and the release of a click, in pixels.
constexpr double kClickSlop = 8;

IMP platformTrack = nullptr;
IMP platformNextEvent = nullptr;

enum class Phase {
  Idle,  // no menu of ours is tracked
  Held,  // the button that opened the menu is still down
  Open,  // that button was released and the menu stays open
  Bar,   // a click opened a menu of a window's bar, which GNUstep tracks until the next click
  Shown,  // code popped the menu up with no button down (a tray's, at the release on its icon)
};

struct Tracking {
  Phase phase = Phase::Idle;
  id menu = nullptr;        // the menu popped up, whose open submenus belong to it
  appkit::Point pressedAt;  // where the pointer was as it opened, on the screen
  // Where the pointer was when keys last moved the highlight: GNUstep highlights the item under the
  // pointer at every periodic event, so those are held back until the pointer moves.
  std::optional<appkit::Point> keyedAt;
  // Opened from the keyboard, with no key moved and the pointer where it was: no item is highlighted
  // and the keys start from the first.
  bool keysFromTop = false;
  id chosen = nullptr;  // the item Return chose, performed once the menu has closed
};

Tracking tracking;

appkit::Point pointer() { return objc::send<appkit::Point, "mouseLocation">(objc::cls<"NSEvent">()); }

bool isMainMenu(id menu) {
  while (id super = objc::send<id, "supermenu">(menu)) menu = super;
  return menu == objc::send<id, "mainMenu">(appkit::application());
}

appkit::Point onScreen(id event) {
  const auto location = objc::send<appkit::Point, "locationInWindow">(event);
  id window = objc::send<id, "window">(event);
  return window == nullptr ? location : objc::send<appkit::Point, "convertBaseToScreen:">(window, location);
}

bool contains(appkit::Rect frame, appkit::Point point) {
  return point.x >= frame.origin.x && point.x < frame.origin.x + frame.size.width && point.y >= frame.origin.y &&
         point.y < frame.origin.y + frame.size.height;
}

// Whether `point` is on the menu tracked or on one of the submenus it has open.
bool onMenu(appkit::Point point) {
  for (id menu = tracking.menu; menu != nullptr; menu = objc::send<id, "attachedMenu">(menu))
    if (contains(objc::send<appkit::Rect, "frame">(objc::send<id, "window">(menu)), point)) return true;
  return false;
}

// The item a click at `point` chooses in `first` or the submenus open from it, or nil: GNUstep
// highlights the item under the pointer at its periodic events only and chooses at a release only the
// item a periodic event after the press saw, so a click whose moves, press and release came together
// chose nothing, and a menu of the bar ended its tracking at the press.
id choosableUnder(id first, appkit::Point point) {
  for (id menu = first; menu != nullptr; menu = objc::send<id, "attachedMenu">(menu)) {
    id window = objc::send<id, "window">(menu);
    if (!contains(objc::send<appkit::Rect, "frame">(window), point)) continue;
    id view = objc::send<id, "menuRepresentation">(menu);
    const auto inView = objc::send<appkit::Point, "convertPoint:fromView:">(
        view, objc::send<appkit::Point, "convertScreenToBase:">(window, point), static_cast<id>(nullptr));
    const long index = objc::send<long, "indexOfItemAtPoint:">(view, inView);
    id item = index < 0 ? nullptr : objc::send<id, "itemAtIndex:">(menu, index);
    const bool choosable = item != nullptr && objc::send<BOOL, "isSeparatorItem">(item) == 0 &&
                           objc::send<BOOL, "isEnabled">(item) != 0 && objc::send<BOOL, "hasSubmenu">(item) == 0;
    return choosable ? item : nullptr;
  }
  return nullptr;
}

// The menu open deepest, the one the keys move in.
id deepest() {
  id menu = tracking.menu;
  while (id submenu = objc::send<id, "attachedMenu">(menu)) menu = submenu;
  return menu;
}

// Highlights the next item that can be chosen `step` (1 or -1) from the highlighted one, going round.
void moveHighlight(long step) {
  id menu = deepest();
  id view = objc::send<id, "menuRepresentation">(menu);
  const long count = objc::send<long, "numberOfItems">(menu);
  long index = std::exchange(tracking.keysFromTop, false) ? -1 : objc::send<long, "highlightedItemIndex">(view);
  for (long tried = 0; tried < count; ++tried) {
    index = index < 0 ? (step > 0 ? 0 : count - 1) : (index + step + count) % count;
    id item = objc::send<id, "itemAtIndex:">(menu, index);
    if (objc::send<BOOL, "isSeparatorItem">(item) == 0 && objc::send<BOOL, "isEnabled">(item) != 0) {
      objc::send<void, "setHighlightedItemIndex:">(view, index);
      return;
    }
  }
}

// Chooses the item highlighted, if any: GNUstep's tracking would not choose an item highlighted by
// keys, so the menu is closed choosing nothing and the item performed afterwards. It is held: an
// update as the menu closes may take it out of its menu.
void chooseHighlighted() {
  id menu = deepest();
  const long index = objc::send<long, "highlightedItemIndex">(objc::send<id, "menuRepresentation">(menu));
  if (index >= 0) tracking.chosen = objc::send<id, "retain">(objc::send<id, "itemAtIndex:">(menu, index));
}

// Performed by its menu as GNUstep's tracking performs a choice (its menu tells it was sent), or
// sent by itself once it has left its menu.
void performChosen() {
  id item = std::exchange(tracking.chosen, nullptr);
  if (item == nullptr) return;
  objc::guard([item] {
    id menu = objc::send<id, "menu">(item);
    const long index = menu == nullptr ? -1 : objc::send<long, "indexOfItem:">(menu, item);
    if (index >= 0)
      objc::send<void, "performActionForItemAtIndex:">(menu, index);
    else
      objc::send<BOOL, "sendAction:to:from:">(appkit::application(), objc::send<SEL, "action">(item),
                                              objc::send<id, "target">(item), item);
  });
  objc::send<void, "release">(item);
}

// The mouse-up GNUstep's tracking ends at, with no item highlighted: it closes the menu choosing
// nothing (it chooses an item the pointer highlighted wherever the release is).
id closing() {
  for (id menu = tracking.menu; menu != nullptr; menu = objc::send<id, "attachedMenu">(menu))
    objc::send<void, "setHighlightedItemIndex:">(objc::send<id, "menuRepresentation">(menu), -1L);
  return objc::send<id, "mouseEventWithType:location:modifierFlags:timestamp:windowNumber:context:eventNumber:"
                        "clickCount:pressure:">(objc::cls<"NSEvent">(), kLeftMouseUp, appkit::kNowhere, 0UL, 0.0, 0L,
                                                static_cast<id>(nullptr), 0L, 1L, 0.0f);
}

enum class Verdict { Pass, Drop, Close };

// The key of a key event. GNUstep leaves the characters of keys pressed while a menu is up empty.
KeySym keyOf(id event) {
  auto* display = static_cast<Display*>(objc::send<void*, "serverDevice">(GSCurrentServer()));
  const auto code = static_cast<KeyCode>(objc::send<unsigned short, "keyCode">(event));
  return display == nullptr ? NoSymbol : XkbKeycodeToKeysym(display, code, 0, 0);
}

// Up and Down move the highlight, Return chooses the item highlighted, Escape closes the menu; other
// keys are taken.
Verdict judgeKey(id event) {
  switch (keyOf(event)) {
    case XK_Up:
    case XK_Down:
      moveHighlight(keyOf(event) == XK_Up ? -1 : 1);
      tracking.keyedAt = pointer();
      return Verdict::Drop;
    case XK_Return:
    case XK_KP_Enter:
      chooseHighlighted();
      return Verdict::Close;
    case XK_Escape:
      return Verdict::Close;
    default:
      return Verdict::Drop;
  }
}

// A release on an item of `first` or of the submenus open from it closes the menus and performs the
// item; other releases pass.
Verdict judgeRelease(id event, id first) {
  id item = choosableUnder(first, onScreen(event));
  if (item == nullptr) return Verdict::Pass;
  tracking.chosen = objc::send<id, "retain">(item);
  return Verdict::Close;
}

// Keys as in a menu a click left open; a click on an item of the menus open below the bar chooses it
// (its press is taken, its release closes the menus and performs the item).
Verdict judgeInBar(id event, unsigned long bit) {
  if ((bit & kKeyDowns) != 0) return judgeKey(event);
  id below = objc::send<id, "attachedMenu">(tracking.menu);
  if ((bit & kPresses) != 0) return choosableUnder(below, onScreen(event)) == nullptr ? Verdict::Pass : Verdict::Drop;
  return (bit & kReleases) != 0 ? judgeRelease(event, below) : Verdict::Pass;
}

Verdict judge(id event) {
  const unsigned long bit = 1UL << objc::send<unsigned long, "type">(event);
  if (tracking.phase == Phase::Bar) return judgeInBar(event, bit);
  // GNUstep's tracking as it is, but for the release of a click on an item.
  if (tracking.phase == Phase::Shown) return (bit & kReleases) != 0 ? judgeRelease(event, tracking.menu) : Verdict::Pass;
  if (tracking.phase == Phase::Held) {
    if ((bit & kReleases) == 0) return Verdict::Pass;
    const appkit::Point at = onScreen(event);
    if (std::hypot(at.x - tracking.pressedAt.x, at.y - tracking.pressedAt.y) > kClickSlop) return Verdict::Pass;
    tracking.phase = Phase::Open;
    return Verdict::Drop;
  }
  // Open: the press of the next click is taken here; its release chooses, or closes off the menu.
  if ((bit & kPresses) != 0) return onMenu(onScreen(event)) ? Verdict::Drop : Verdict::Close;
  if ((bit & kKeyDowns) != 0) return judgeKey(event);
  if ((bit & kPeriodic) != 0 && tracking.keyedAt) {
    const appkit::Point now = pointer();
    if (now.x == tracking.keyedAt->x && now.y == tracking.keyedAt->y) {
      if (tracking.keysFromTop)
        objc::send<void, "setHighlightedItemIndex:">(objc::send<id, "menuRepresentation">(deepest()), -1L);
      return Verdict::Drop;
    }
    tracking.keyedAt.reset();
    tracking.keysFromTop = false;
  }
  return Verdict::Pass;
}

id nextEvent(id app, SEL selector, unsigned long mask, id until, id mode, BOOL dequeue) {
  for (;;) {
    unsigned long taken = 0;  // what the tracking is asked for besides what GNUstep asks
    if (dequeue != appkit::no && tracking.phase == Phase::Open) taken = kPresses | kKeyDowns;
    if (dequeue != appkit::no && tracking.phase == Phase::Bar) taken = kKeyDowns;
    id event = objc::callImplementation<id>(platformNextEvent, app, selector, mask | taken, until, mode, dequeue);
    if (event == nullptr || tracking.phase == Phase::Idle || dequeue == appkit::no) return event;
    const Verdict verdict = objc::guard(Verdict::Pass, [event] { return judge(event); });
    if (verdict == Verdict::Pass) return event;
    if (verdict == Verdict::Close) return objc::guard(static_cast<id>(nullptr), closing);
  }
}

// One menu popped up, tracked from its first call (submenus are tracked inside it): by a press whose
// button is still down, or by the server's press (stamped) whose release came with it, as machines
// and tap-to-click send a click; or by code (an unstamped press) with no button down.
struct Popped {
  bool outermost = false;
  Popped(id view, id event) {
    objc::guard([&] {
      id menu = objc::send<id, "menu">(view);
      if (tracking.phase != Phase::Idle || menu == nullptr) return;
      const bool bar = isMainMenu(menu);
      const bool byCode =
          !bar && appkit::PressedMouseButtons() == 0 && objc::send<double, "timestamp">(event) == 0;
      tracking = Tracking{};
      tracking.phase = bar ? Phase::Bar : byCode ? Phase::Shown : Phase::Held;
      tracking.menu = menu;
      tracking.pressedAt = pointer();
      outermost = true;
    });
  }
  ~Popped() {
    if (outermost) tracking = {};
  }
  Popped(const Popped&) = delete;
  Popped& operator=(const Popped&) = delete;
};

int trackings = 0;  // how deep menus' tracking is nested

BOOL track(id view, SEL selector, id event) {
  struct Depth {
    Depth() { ++trackings; }
    ~Depth() { --trackings; }
  } depth;
  Popped popped(view, event);
  const BOOL result = objc::callImplementation<BOOL>(platformTrack, view, selector, event);
  if (popped.outermost) performChosen();
  return result;
}

// A menu popped up by code tracks as a pop-up menu (a release off it or a key closes it) whatever
// style the main menu it may belong to has: a menu of the bar inside a window would track on until
// the next click. Its style and its submenus' come back once it has closed.
class PopUpStyle {
 public:
  explicit PopUpStyle(id menu) { take(menu); }
  ~PopUpStyle() {
    for (const auto& [view, style] : kept_) objc::send<void, "setInterfaceStyle:">(view, style);
  }
  PopUpStyle(const PopUpStyle&) = delete;
  PopUpStyle& operator=(const PopUpStyle&) = delete;

 private:
  static constexpr unsigned kNextStepInterfaceStyle = 1;
  void take(id menu) {
    id view = objc::send<id, "menuRepresentation">(menu);
    kept_.emplace_back(view, objc::send<unsigned, "interfaceStyle">(view));
    objc::send<void, "setInterfaceStyle:">(view, kNextStepInterfaceStyle);
    for (long i = 0, n = objc::send<long, "numberOfItems">(menu); i < n; ++i)
      if (id submenu = objc::send<id, "submenu">(objc::send<id, "itemAtIndex:">(menu, i))) take(submenu);
  }
  std::vector<std::pair<id, unsigned>> kept_;
};

}  // namespace

void ClickedMenus::PopUp(id menu, appkit::Point topLeft, bool fromKeys) {
  Take();
  const PopUpStyle style(menu);
  objc::send<void, "update">(menu);
  objc::send<void, "sizeToFit">(menu);
  objc::send<void, "displayTransient">(menu);
  id window = objc::send<id, "window">(menu);
  const appkit::Rect frame = objc::send<appkit::Rect, "frame">(window);
  objc::send<void, "setFrameOrigin:">(window, appkit::Point{topLeft.x, topLeft.y - frame.size.height});
  id event = objc::send<id, "mouseEventWithType:location:modifierFlags:timestamp:windowNumber:context:eventNumber:"
                            "clickCount:pressure:">(objc::cls<"NSEvent">(), appkit::kRightMouseDown, appkit::kNowhere,
                                                    0UL, 0.0, objc::send<long, "windowNumber">(window),
                                                    static_cast<id>(nullptr), 0L, 1L, 1.0f);
  struct Restore {
    Tracking outer = std::exchange(tracking, Tracking{});
    ~Restore() { tracking = outer; }
  } restore;
  tracking.phase = Phase::Open;
  tracking.menu = menu;
  if (fromKeys) tracking.keyedAt = pointer();
  tracking.keysFromTop = fromKeys;
  objc::send<void, "mouseDown:">(objc::send<id, "menuRepresentation">(menu), event);
  objc::send<void, "closeTransient">(menu);
  performChosen();
}

bool ClickedMenus::Tracks() { return trackings > 0; }

void ClickedMenus::Take() {
  static const bool taken = [] {
    platformNextEvent =
        objc::replaceMethod(objc::cls<"NSApplication">(),
                            "nextEventMatchingMask:untilDate:inMode:dequeue:", objc::implementation(nextEvent));
    platformTrack = objc::replaceMethod(objc::cls<"NSMenuView">(), "trackWithEvent:", objc::implementation(track));
    return true;
  }();
  (void)taken;
}
