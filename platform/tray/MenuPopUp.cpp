#include "platform/tray/MenuPopUp.h"

#include "platform/objc/CallbackGuard.h"


extern "C" id GSCurrentServer(void);

namespace tray {

namespace {

struct Point {
  double x, y;
};
struct Size {
  double width, height;
};
struct Rect {
  Point origin;
  Size size;
};

constexpr unsigned kRightMouseDown = 3;

IMP originalPerformAction = nullptr;

}  // namespace

bool MenuPopUp::running_ = false;

void MenuPopUp::performAction(id menu, SEL selector, long index) {
  bool head = false;
  objc::guard([&] { head = running_ && objc::send<BOOL, "hasSubmenu">(objc::send<id, "itemAtIndex:">(menu, index)); });
  if (!head) reinterpret_cast<void (*)(id, SEL, long)>(reinterpret_cast<void (*)()>(originalPerformAction))(menu, selector, index);
}

void MenuPopUp::skipSubmenuHeads() {
  if (originalPerformAction != nullptr) return;
  Method method = class_getInstanceMethod(objc::cls<"NSMenu">(), objc::sel<"performActionForItemAtIndex:">());
  originalPerformAction = method_setImplementation(method, objc::implementation(performAction));
}

void MenuPopUp::run(id menu, ScreenArea icon, unsigned long time, int screenWidth, int screenHeight) {
  // GNUstep grabs the pointer with the time it last saw; a stale time makes a quick re-open fail.
  id server = GSCurrentServer();
  if (objc::responds(server, objc::sel<"setLastTime:">())) objc::send<void, "setLastTime:">(server, time);

  skipSubmenuHeads();
  objc::send<id, "retain">(menu);  // a choice may take the menu from its item
  objc::send<void, "update">(menu);
  objc::send<void, "displayTransient">(menu);
  id window = objc::send<id, "window">(menu);
  Rect frame = objc::send<Rect, "frame">(window);
  ScreenArea place = icon.beside(static_cast<int>(frame.size.width), static_cast<int>(frame.size.height), screenWidth,
                                 screenHeight);
  Point origin{static_cast<double>(place.x), static_cast<double>(screenHeight - place.y - place.height)};  // bottom left
  objc::send<void, "setFrameOrigin:">(window, origin);

  Point pointer = objc::send<Point, "mouseLocation">(objc::cls<"NSEvent">());
  id event = objc::send<id, "mouseEventWithType:location:modifierFlags:timestamp:windowNumber:context:eventNumber:"
                            "clickCount:pressure:">(
      objc::cls<"NSEvent">(), kRightMouseDown, Point{pointer.x - origin.x, pointer.y - origin.y}, 0UL, 0.0,
      objc::send<long, "windowNumber">(window), static_cast<id>(nullptr), 0L, 1L, 1.0f);
  running_ = true;
  objc::send<void, "mouseDown:">(objc::send<id, "menuRepresentation">(menu), event);
  running_ = false;
  objc::send<void, "closeTransient">(menu);
  objc::send<void, "release">(menu);
}

}  // namespace tray
