// Helpers of the toolkit's tests: running the event loop for a while, timers, synthesised events
// and pixels read back from a view.
#pragma once

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/framework/runtime/Color.h"
#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/ClassBuilder.h"
#include "platform/objc/Strings.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

extern "C" {
extern id NSApp;
extern id NSDefaultRunLoopMode;
extern id NSModalPanelRunLoopMode;
extern id NSEventTrackingRunLoopMode;
}

namespace gui_testing {

inline id app() { return appkit::application(); }

// Launches the application as the program does (its run loop then also serves GNUstep's daemons),
// once per process.
inline void launch() { appkit::finishLaunching(); }

// Handles events for `seconds` (at least one pass).
inline void pump(double seconds = 0.05) {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  do {
    objc::AutoreleasePool pool;
    id until = objc::send<id, "dateWithTimeIntervalSinceNow:">(objc::cls<"NSDate">(), 0.01);
    id event = objc::send<id, "nextEventMatchingMask:untilDate:inMode:dequeue:">(app(), ~0UL, until,
                                                                                NSDefaultRunLoopMode, appkit::yes);
    if (event != nullptr) objc::send<void, "sendEvent:">(app(), event);
  } while (std::chrono::steady_clock::now() < end);
}

// Handles events until `done` holds, for at most 10 s; whether it came to hold.
inline bool pumpUntil(const std::function<bool()>& done) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    pump(0.02);
  }
  return true;
}

// Handles events until `done` holds, each wait for an event lasting until the 20 s ceiling: an event
// left waiting in a queue by the loop ends none of them, and the wait fails.
inline bool waitUntil(const std::function<bool()>& done) {
  objc::AutoreleasePool pool;
  id ceiling = objc::send<id, "dateWithTimeIntervalSinceNow:">(objc::cls<"NSDate">(), 20.0);
  while (!done()) {
    id event = objc::send<id, "nextEventMatchingMask:untilDate:inMode:dequeue:">(app(), ~0UL, ceiling,
                                                                                NSDefaultRunLoopMode, appkit::yes);
    if (event == nullptr) return false;
    objc::send<void, "sendEvent:">(app(), event);
  }
  return true;
}

inline std::unordered_map<id, std::function<void()>>& timerBodies() {
  static std::unordered_map<id, std::function<void()>> bodies;
  return bodies;
}

inline void fireTimer(id, SEL, id timer) {
  // A run loop started by the body may see the timer again before it is invalidated.
  objc::guard([timer] {
    auto found = timerBodies().find(timer);
    if (found == timerBodies().end()) return;
    auto body = std::move(found->second);
    timerBodies().erase(found);
    objc::send<void, "invalidate">(timer);
    body();
  });
}

// Ends the timers of `after` that have not fired; their bodies do not run.
inline void cancelTimers() {
  auto pending = std::move(timerBodies());
  timerBodies().clear();
  for (auto& [timer, body] : pending) objc::send<void, "invalidate">(timer);
}

// Makes the application let go of a key or main window that is no longer on the screen: GNUstep
// would bring that one back to the front when a later test's window closes.
inline void letGoOfClosedWindows() {
  objc::AutoreleasePool pool;
  struct Held {
    const char *which, *resign, *notification;
  };
  const Held held[] = {{"keyWindow", "_windowDidResignKey:", "NSWindowDidResignKeyNotification"},
                       {"mainWindow", "_windowDidResignMain:", "NSWindowDidResignMainNotification"}};
  for (const auto& [which, resign, notification] : held) {
    id window = objc::send<id>(app(), objc::selector(which));
    if (window == nullptr || objc::send<BOOL, "isVisible">(window)) continue;
    objc::send<void>(app(), objc::selector(resign),
                     objc::send<id, "notificationWithName:object:">(objc::cls<"NSNotification">(),
                                                                     objc::string(notification), window));
  }
}

// A test's timers end with it (their bodies hold the test's locals, gone once it has ended), and the
// application forgets its closed windows.
struct GuiStateEndsWithTheTest : testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    cancelTimers();
    if (NSApp != nullptr) letGoOfClosedWindows();
  }
};
inline const bool guiStateEndsWithTheTest =
    (testing::UnitTest::GetInstance()->listeners().Append(new GuiStateEndsWithTheTest), true);

// Runs `body` once after `seconds`, also while a modal window or a menu runs the loop; not after
// the test that asked has ended.
inline void after(double seconds, std::function<void()> body) {
  static id target = objc::send<id, "new">(objc::ClassBuilder("GRTestTimerTarget", "NSObject")
                                               .method("fire:", objc::implementation(fireTimer), "v@:@")
                                               .registerClass());
  id timer = objc::send<id, "timerWithTimeInterval:target:selector:userInfo:repeats:">(
      objc::cls<"NSTimer">(), seconds, target, objc::sel<"fire:">(), static_cast<id>(nullptr), appkit::no);
  timerBodies()[timer] = std::move(body);
  id loop = objc::send<id, "currentRunLoop">(objc::cls<"NSRunLoop">());
  for (id mode : {NSDefaultRunLoopMode, NSModalPanelRunLoopMode, NSEventTrackingRunLoopMode})
    objc::send<void, "addTimer:forMode:">(loop, timer, mode);
}

// The titles of the panels on the screen.
inline std::vector<std::string> visiblePanels() {
  objc::AutoreleasePool pool;
  id windows = objc::send<id, "windows">(app());
  std::vector<std::string> panels;
  for (unsigned long i = 0; i < objc::send<unsigned long, "count">(windows); ++i) {
    id window = objc::send<id, "objectAtIndex:">(windows, i);
    if (objc::send<BOOL, "isVisible">(window) && objc::send<BOOL, "isKindOfClass:">(window, objc::cls<"NSPanel">()))
      panels.push_back(objc::text(objc::send<id, "title">(window)));
  }
  return panels;
}

// A key-down event for `window` (an NSWindow) with `characters`, posted to the application.
inline id keyEvent(id window, const std::string& characters, unsigned long type = appkit::kKeyDown,
                   unsigned long modifiers = 0) {
  return objc::send<id, "keyEventWithType:location:modifierFlags:timestamp:windowNumber:context:characters:charactersIgnoringModifiers:isARepeat:keyCode:">(
      objc::cls<"NSEvent">(), type, appkit::Point{}, modifiers, 0.0, objc::send<long, "windowNumber">(window),
      static_cast<id>(nullptr), objc::string(characters), objc::string(characters), appkit::no,
      static_cast<unsigned short>(0));
}

// A point of the window's content (top-left coordinates) in the window's base coordinates, which
// hold the border a window manager puts around the content.
inline appkit::Point inWindow(id window, double x, double y) {
  id content = objc::send<id, "contentView">(window);
  const double height = objc::send<appkit::Rect, "bounds">(content).size.height;
  return objc::send<appkit::Point, "convertPoint:toView:">(content, appkit::Point{x, height - y},
                                                            static_cast<id>(nullptr));
}

// A mouse event at `point` in the window's base coordinates (bottom-left origin).
inline id mouseEvent(id window, unsigned long type, appkit::Point point, unsigned long modifiers = 0) {
  return objc::send<id, "mouseEventWithType:location:modifierFlags:timestamp:windowNumber:context:eventNumber:clickCount:pressure:">(
      objc::cls<"NSEvent">(), type, point, modifiers, 0.0, objc::send<long, "windowNumber">(window),
      static_cast<id>(nullptr), 0L, 1L, 1.0f);
}

// The pixels of a view as it draws now, row 0 at the top.
class Capture {
 public:
  explicit Capture(id view) {
    appkit::Rect bounds = objc::send<appkit::Rect, "bounds">(view);
    objc::send<void, "display">(view);
    objc::send<BOOL, "lockFocusIfCanDraw">(view);
    id rep = objc::send<id, "initWithFocusedViewRect:">(appkit::alloc<"NSBitmapImageRep">(), bounds);
    objc::send<void, "unlockFocus">(view);
    width_ = static_cast<int>(objc::send<long, "pixelsWide">(rep));
    height_ = static_cast<int>(objc::send<long, "pixelsHigh">(rep));
    bytesPerRow_ = objc::send<long, "bytesPerRow">(rep);
    samples_ = objc::send<long, "samplesPerPixel">(rep);
    auto* data = objc::send<const std::uint8_t*, "bitmapData">(rep);
    if (data != nullptr) bytes_.assign(data, data + bytesPerRow_ * height_);
    else ADD_FAILURE() << "the view's pixels could not be read";
    objc::send<void, "release">(rep);
  }
  int width() const { return width_; }
  int height() const { return height_; }
  Color at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || bytes_.empty()) {
      ADD_FAILURE() << "no pixel " << x << "," << y << " in " << width_ << "x" << height_;
      return {};
    }
    const std::uint8_t* p = bytes_.data() + y * bytesPerRow_ + x * samples_;
    return {p[0], p[1], p[2], 0};
  }

 private:
  int width_ = 0, height_ = 0;
  long bytesPerRow_ = 0, samples_ = 0;
  std::vector<std::uint8_t> bytes_;
};

// The first of `view` and its subviews, depth first, for which `matches` holds, or nil.
inline id viewWhere(id view, const std::function<bool(id)>& matches) {
  if (matches(view)) return view;
  id subviews = objc::send<id, "subviews">(view);
  for (unsigned long i = 0; i < objc::send<unsigned long, "count">(subviews); ++i)
    if (id found = viewWhere(objc::send<id, "objectAtIndex:">(subviews, i), matches)) return found;
  return nullptr;
}

// The first view of class `name` among `view` and its subviews, or nil.
inline id viewOfClass(id view, Class name) {
  return viewWhere(view, [name](id v) { return objc::send<BOOL, "isKindOfClass:">(v, name) != 0; });
}

// The button titled `title` among the subviews of `view`, depth first.
inline id findButton(id view, const std::string& title) { return appkit::buttonTitled(view, title); }

// Presses `title` in the modal window once it is up, looking again every 0.1 s for up to 10 s.
inline void pressLater(const std::string& title, int attempts = 100) {
  after(0.1, [title, attempts] {
    id panel = objc::send<id, "modalWindow">(app());
    id button = panel != nullptr ? findButton(objc::send<id, "contentView">(panel), title) : nullptr;
    if (button == nullptr) {
      if (attempts > 1) return pressLater(title, attempts - 1);
      ADD_FAILURE() << "no modal window with the button " << title;
      return;
    }
    objc::send<void, "performClick:">(button, static_cast<id>(nullptr));
    appkit::wakeEventLoop();  // as the click of a person would
  });
}

// Once the modal window is up and `ready(panel)` holds, runs `act` (looking every 0.05 s, up to 20 s);
// if it never holds, the test fails and the modal loop ends.
inline void whenModal(std::function<bool(id)> ready, std::function<void()> act, int attempts = 400) {
  after(0.05, [ready, act, attempts] {
    id panel = objc::send<id, "modalWindow">(app());
    if (panel != nullptr && ready(panel)) return act();
    if (attempts > 1) return whenModal(ready, act, attempts - 1);
    ADD_FAILURE() << "the modal window was never ready";
    objc::send<void, "stopModal">(app());
    appkit::wakeEventLoop();
  });
}

// The texts of the text fields in and below `view`, each followed by a line end.
inline std::string textsIn(id view) {
  std::string texts;
  if (objc::send<BOOL, "isKindOfClass:">(view, objc::cls<"NSTextField">()))
    texts += objc::text(objc::send<id, "stringValue">(view)) + "\n";
  id subviews = objc::send<id, "subviews">(view);
  for (unsigned long i = 0; i < objc::send<unsigned long, "count">(subviews); ++i)
    texts += textsIn(objc::send<id, "objectAtIndex:">(subviews, i));
  return texts;
}

// Once a modal window is up, takes its texts and presses its button `title`; looks again every
// 0.1 s for up to 10 s.
inline void readModalAndPress(std::string& texts, const std::string& title, int attempts = 100) {
  after(0.1, [&texts, title, attempts] {
    id panel = objc::send<id, "modalWindow">(app());
    if (panel == nullptr) {
      if (attempts > 1) readModalAndPress(texts, title, attempts - 1);
      return;
    }
    texts = textsIn(objc::send<id, "contentView">(panel));
    pressLater(title);
  });
}

inline void readModalAndPressOK(std::string& texts) { readModalAndPress(texts, "OK"); }

// Runs `then` once `holds` does, or after 10 s, looking every 20 ms from timers, so also from inside
// a loop that does not return meanwhile (a menu's tracking started by a click); whether it came to
// hold is `*held`.
inline void onceItHolds(std::function<bool()> holds, std::function<void()> then, bool* held, int looks = 500) {
  after(0.02, [=] {
    *held = holds();
    if (*held || looks == 0) then();
    else onceItHolds(holds, then, held, looks - 1);
  });
}

// The menu bar shown inside `window` (a view beside its content), or nil.
inline id menuBarIn(id window) {
  id subviews = objc::send<id, "subviews">(objc::send<id, "superview">(objc::send<id, "contentView">(window)));
  for (unsigned long i = 0, n = objc::send<unsigned long, "count">(subviews); i < n; ++i)
    if (id view = objc::send<id, "objectAtIndex:">(subviews, i); objc::send<BOOL, "isKindOfClass:">(view, objc::cls<"NSMenuView">()))
      return view;
  return nullptr;
}

// The middle of the item `index` of a menu's view (a window's bar, or a submenu's
// representation) in the X server's screen coordinates (top-left origin).
inline std::pair<int, int> menuItemOnScreen(id menuView, long index) {
  const appkit::Rect item = objc::send<appkit::Rect, "convertRect:toView:">(
      menuView, objc::send<appkit::Rect, "rectOfItemAtIndex:">(menuView, index), static_cast<id>(nullptr));
  const appkit::Rect frame = objc::send<appkit::Rect, "frame">(objc::send<id, "window">(menuView));
  const double screen =
      objc::send<appkit::Rect, "frame">(objc::send<id, "mainScreen">(objc::cls<"NSScreen">())).size.height;
  return {static_cast<int>(frame.origin.x + item.origin.x + item.size.width / 2),
          static_cast<int>(screen - (frame.origin.y + item.origin.y + item.size.height / 2))};
}

}  // namespace gui_testing
