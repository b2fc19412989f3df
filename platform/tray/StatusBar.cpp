/*
 * Puts a shared bar object behind +[NSStatusBar systemStatusBar] and picks the back end its items
 * report to. `install` fills the one `Bar`; the methods of the bar's class then work on it, making
 * items, keeping them in an array and detaching them on removal. `install` has to come before
 * items are made, as making one dereferences the back end.
 */
#include "platform/tray/StatusBar.h"

#include "platform/framework/bus/SessionBus.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/ClassBuilder.h"
#include "platform/objc/MethodReplacement.h"
#include "platform/tray/NotifierTray.h"
#include "platform/tray/Recorder.h"
#include "platform/tray/StatusItem.h"
#include "platform/tray/SystemTray.h"

#include <cstdlib>
#include <memory>
#include <string_view>

namespace tray {

namespace {

constexpr double kThickness = 22;

struct Bar {
  id object = nullptr;
  id items = nullptr;  // NSMutableArray: the bar keeps its items
  std::unique_ptr<BackEnd> backEnd;
  // Not owned: points into `backEnd` when that is a Recorder.
  Recorder* recorder = nullptr;
};

// Never destroyed: the back end's timers and bus watches would go at exit, after the registries
// they leave and GNUstep's run loop.
Bar& bar() {
  static auto& shared = *new Bar;
  return shared;
}

id systemStatusBar(id, SEL) {
  return objc::guard<id>(nullptr, [] { return bar().object; });
}

id statusItemWithLength(id self, SEL, double length) {
  return objc::guard<id>(nullptr, [self, length] {
    id item = StatusItem::make(self, length, *bar().backEnd);
    objc::send<void, "addObject:">(bar().items, item);
    // `make` gives a count of one and the array adds its own; autorelease gives up the first, so
    // the array keeps the item alive.
    return objc::send<id, "autorelease">(item);
  });
}

void removeStatusItem(id, SEL, id item) {
  objc::guard([item] {
    // An item that is not in the bar, or was removed before, is left alone.
    if (item == nullptr || !objc::send<BOOL, "containsObject:">(bar().items, item)) return;
    // Detached first, since leaving the array may free the item.
    StatusItem::detach(item);
    objc::send<void, "removeObjectIdenticalTo:">(bar().items, item);
  });
}

BOOL isVertical(id, SEL) {
  return objc::guard<BOOL>(NO, [] { return static_cast<BOOL>(NO); });
}

double thickness(id, SEL) {
  return objc::guard<double>(0, [] { return kThickness; });
}

// The type strings must agree with the functions' signatures: `d` is a double, `C` the unsigned
// char that BOOL is here.
Class barClass() {
  return objc::ClassBuilder("GRStatusBar", "NSObject")
      .method("statusItemWithLength:", objc::implementation(statusItemWithLength), "@@:d")
      .method("removeStatusItem:", objc::implementation(removeStatusItem), "v@:@")
      .method("isVertical", objc::implementation(isVertical), "C@:")
      .method("thickness", objc::implementation(thickness), "d@:")
      .registerClass();
}

std::unique_ptr<BackEnd> chooseBackEnd() {
  const char* wanted = std::getenv("GULLRAKE_STATUS_BAR");
  // Other values of the variable count as unset, and a display that cannot be opened falls through
  // to the recorder.
  if (wanted == nullptr || std::string_view(wanted) != "recorder") {
    // GNUstep needs a display too: without one the program runs headless.
    if (auto x11 = SystemTray::open()) return std::make_unique<NotifierTray>(std::move(x11), SessionBus::open(NotifierItem::kCallTimeoutMilliseconds));
  }
  auto recorder = std::make_unique<Recorder>();
  bar().recorder = recorder.get();
  return recorder;
}

}  // namespace

void StatusBar::install() {
  Bar& b = bar();
  // `object` doubles as the mark that installation was done.
  if (b.object != nullptr) return;
  b.backEnd = chooseBackEnd();
  b.items = objc::send<id, "new">(objc::cls<"NSMutableArray">());
  b.object = objc::send<id, "new">(barClass());
  // A class method lives in the metaclass, which is the class of the class object.
  Class meta = object_getClass(objc::asId(objc::cls<"NSStatusBar">()));
  objc::putMethod(meta, "systemStatusBar", objc::implementation(systemStatusBar), "@@:");
}

id StatusBar::shared() { return bar().object; }

Recorder* StatusBar::recorder() { return bar().recorder; }

bool StatusBar::showsItems() { return bar().backEnd != nullptr && bar().backEnd->showsItems(); }

}  // namespace tray
