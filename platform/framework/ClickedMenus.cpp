#include "platform/framework/ClickedMenus.h"

#include "platform/framework/AppKitTypes.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/MethodReplacement.h"

#include <X11/Xlib.h>

#include <cmath>

extern "C" id GSCurrentServer(void);

namespace {

constexpr unsigned long kLeftMouseUp = 2, kRightMouseUp = 4, kOtherMouseDown = 25, kOtherMouseUp = 26;
constexpr unsigned long kPresses =
    1UL << appkit::kLeftMouseDown | 1UL << appkit::kRightMouseDown | 1UL << kOtherMouseDown;
constexpr unsigned long kReleases = 1UL << kLeftMouseUp | 1UL << kRightMouseUp | 1UL << kOtherMouseUp;
constexpr unsigned long kKeyDowns = 1UL << appkit::kKeyDown;
// How far the pointer may move between the press and the release of a click, in pixels.
constexpr double kClickSlop = 8;

IMP platformTrack = nullptr;
IMP platformNextEvent = nullptr;

enum class Phase {
  Idle,  // no menu of ours is tracked
  Held,  // the button that opened the menu is still down
  Open,  // that button was released and the menu stays open
};

struct Tracking {
  Phase phase = Phase::Idle;
  id menu = nullptr;        // the menu popped up, whose open submenus belong to it
  appkit::Point pressedAt;  // where the pointer was as it opened, on the screen
};

Tracking tracking;

// Whether a mouse button is down on the X server (GNUstep's pressedMouseButtons answers 0).
bool buttonHeld() {
  auto* display = static_cast<Display*>(objc::send<void*, "serverDevice">(GSCurrentServer()));
  if (display == nullptr) return false;
  ::Window root = 0, child = 0;
  int rootX = 0, rootY = 0, x = 0, y = 0;
  unsigned int state = 0;
  XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &x, &y, &state);
  return (state & (Button1Mask | Button2Mask | Button3Mask)) != 0;
}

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

bool isEscape(id event) { return objc::text(objc::send<id, "charactersIgnoringModifiers">(event)) == "\x1b"; }

// The mouse-up GNUstep's tracking ends at, with no item highlighted: it closes the menu choosing nothing
// (it chooses the highlighted item wherever the release is).
id closing() {
  for (id menu = tracking.menu; menu != nullptr; menu = objc::send<id, "attachedMenu">(menu))
    objc::send<void, "setHighlightedItemIndex:">(objc::send<id, "menuRepresentation">(menu), -1L);
  return objc::send<id,
                    "mouseEventWithType:location:modifierFlags:timestamp:windowNumber:context:eventNumber:"
                    "clickCount:pressure:">(objc::cls<"NSEvent">(), kLeftMouseUp, appkit::kNowhere, 0UL, 0.0, 0L,
                                            static_cast<id>(nullptr), 0L, 1L, 0.0f);
}

enum class Verdict { Pass, Drop, Close };

Verdict judge(id event) {
  const unsigned long bit = 1UL << objc::send<unsigned long, "type">(event);
  if (tracking.phase == Phase::Held) {
    if ((bit & kReleases) == 0) return Verdict::Pass;
    const appkit::Point at = onScreen(event);
    if (std::hypot(at.x - tracking.pressedAt.x, at.y - tracking.pressedAt.y) > kClickSlop) return Verdict::Pass;
    tracking.phase = Phase::Open;
    return Verdict::Drop;
  }
  // Open: the press of the next click is taken here; its release chooses, or closes off the menu.
  if ((bit & kPresses) != 0) return onMenu(onScreen(event)) ? Verdict::Drop : Verdict::Close;
  if ((bit & kKeyDowns) != 0) return isEscape(event) ? Verdict::Close : Verdict::Drop;
  return Verdict::Pass;
}

id nextEvent(id app, SEL selector, unsigned long mask, id until, id mode, BOOL dequeue) {
  for (;;) {
    const bool open = tracking.phase == Phase::Open && dequeue != appkit::no;
    id event = objc::callImplementation<id>(platformNextEvent, app, selector, open ? mask | kPresses | kKeyDowns : mask,
                                            until, mode, dequeue);
    if (event == nullptr || tracking.phase == Phase::Idle || dequeue == appkit::no) return event;
    const Verdict verdict = objc::guard(Verdict::Pass, [event] { return judge(event); });
    if (verdict == Verdict::Pass) return event;
    if (verdict == Verdict::Close) return objc::guard(static_cast<id>(nullptr), closing);
  }
}

// One menu popped up by a press, tracked from its first call (submenus are tracked inside it).
struct Popped {
  bool outermost = false;
  explicit Popped(id view) {
    objc::guard([&] {
      id menu = objc::send<id, "menu">(view);
      if (tracking.phase != Phase::Idle || menu == nullptr || isMainMenu(menu)) return;
      if (!buttonHeld()) return;
      tracking = {Phase::Held, menu, objc::send<appkit::Point, "mouseLocation">(objc::cls<"NSEvent">())};
      outermost = true;
    });
  }
  ~Popped() {
    if (outermost) tracking = {};
  }
  Popped(const Popped&) = delete;
  Popped& operator=(const Popped&) = delete;
};

BOOL track(id view, SEL selector, id event) {
  Popped popped(view);
  return objc::callImplementation<BOOL>(platformTrack, view, selector, event);
}

}  // namespace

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
