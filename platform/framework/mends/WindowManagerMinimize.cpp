#include "platform/framework/mends/WindowManagerMinimize.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/framework/mends/ServerTime.h"
#include "platform/framework/mends/WindowManagerStates.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/MethodReplacement.h"
#include "platform/objc/Strings.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdint>
#include <unordered_set>

extern "C" id GSCurrentServer(void);

namespace {

constexpr unsigned long kAppKitDefined = 13;
// GNUstep's events of a window's state, made from what the window manager did: minimized, given the
// keyboard, put back.
constexpr short kWindowMiniaturize = 4, kWindowFocusIn = 5, kWindowDeminiaturize = 16;

IMP platformSendEvent = nullptr;
Atom stateAtom = None;

// The window manager has made the window iconic (ICCCM WM_STATE).
bool iconic(Display* display, ::Window window) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* data = nullptr;
  bool answer = false;
  if (XGetWindowProperty(display, window, stateAtom, 0, 2, False, stateAtom, &type, &format, &count, &left,
                         &data) == Success &&
      data != nullptr) {
    answer = format == 32 && count > 0 && *reinterpret_cast<unsigned long*>(data) == IconicState;
    XFree(data);
  }
  return answer;
}

// The X window `window` is shown in, or None.
::Window shownIn(id server, id window) {
  const long number = objc::send<long, "windowNumber">(window);
  return number > 0 ? reinterpret_cast<std::uintptr_t>(objc::send<void*, "windowDevice:">(server, static_cast<int>(number)))
                    : None;
}

// The application's window shown in the X window `ident`, or nil.
id windowShownIn(id server, ::Window ident) {
  id windows = objc::send<id, "windows">(appkit::application());
  for (unsigned long i = 0; i < objc::send<unsigned long, "count">(windows); ++i) {
    id window = objc::send<id, "objectAtIndex:">(windows, i);
    if (shownIn(server, window) == ident) return window;
  }
  return nullptr;
}

// The windows with the button the window manager has minimized.
std::unordered_set<::Window> minimizedWindows;

// The key window takes the keyboard, also when the window manager gave it away as it put the
// window back.
void focus(id window) {
  if (objc::send<BOOL, "isKeyWindow">(window) && !appkit::focusIfShown(window)) appkit::showWithFocus(window, [] {});
}

// Mapping an iconic window asks the window manager for the normal state. The window manager puts
// the window back without the keyboard: the key window takes it again. A window with the button
// stays minimized until the window manager puts it back.
void keepShown(id server, Display* display, ::Window ident) {
  id window = windowShownIn(server, ident);
  if (window == nullptr) return;
  const bool minimized = iconic(display, ident);
  const bool visible = objc::send<BOOL, "isVisible">(window);
  if ((objc::send<unsigned long, "styleMask">(window) & appkit::kMiniaturizable) != 0) {
    // GNUstep misses a change it reads behind the events of the window's showing, and then the
    // window manager putting the window back too: it is told.
    if (minimized) {
      minimizedWindows.insert(ident);
      if (visible) objc::send<void, "miniaturize:">(window, static_cast<id>(nullptr));
    } else if (minimizedWindows.erase(ident) != 0) {
      if (objc::send<BOOL, "isMiniaturized">(window)) objc::send<void, "deminiaturize:">(window, static_cast<id>(nullptr));
      focus(window);
    }
    return;
  }
  if (!minimized || !visible) return;
  const auto show = [display, ident] {
    XMapWindow(display, ident);
    XFlush(display);
  };
  if (objc::send<BOOL, "isKeyWindow">(window))
    appkit::showWithFocus(window, show);
  else
    show();
}

// GNUstep makes its events of a window's state from X events it may read late, and acts on them as
// on what the window manager does now: a focus event (the one of the window's showing) for a window
// it holds minimized shows the window again, and so does a state read before the window manager had
// minimized it. The window manager's state as it is now decides instead: stateChanged tells GNUstep
// when the window manager minimizes a window or puts it back, and the events that disagree are
// dropped.
bool stale(id window, id event) {
  if (objc::send<unsigned long, "type">(event) != kAppKitDefined) return false;
  const short subtype = objc::send<short, "subtype">(event);
  if (subtype != kWindowMiniaturize && subtype != kWindowFocusIn && subtype != kWindowDeminiaturize) return false;
  id server = GSCurrentServer();
  const ::Window shown = shownIn(server, window);
  if (shown == None) return false;
  const bool minimized = iconic(objc::send<Display*, "serverDevice">(server), shown);
  if (subtype == kWindowMiniaturize) return !minimized;
  return minimized || objc::send<BOOL, "isMiniaturized">(window);
}

void sendEvent(id window, SEL selector, id event) {
  if (objc::guard(false, [window, event] { return stale(window, event); })) return;
  reinterpret_cast<void (*)(id, SEL, id)>(reinterpret_cast<void (*)()>(platformSendEvent))(window, selector, event);
}

// The window manager has changed the window's state.
void stateChanged(id server, unsigned long ident) {
  keepShown(server, objc::send<Display*, "serverDevice">(server), static_cast<::Window>(ident));
}

}  // namespace

void WindowManagerMinimize::LeaveToTheWindowManager() {
  id no = objc::send<id, "numberWithBool:">(objc::cls<"NSNumber">(), appkit::no);
  id defaults = objc::send<id, "dictionaryWithObject:forKey:">(objc::cls<"NSDictionary">(), no,
                                                               objc::string("GSAppOwnsMiniwindow"));
  objc::send<void, "registerDefaults:">(objc::send<id, "standardUserDefaults">(objc::cls<"NSUserDefaults">()), defaults);
}

void WindowManagerMinimize::Take() {
  static const bool taken = [] {
    appkit::application();
    id server = GSCurrentServer();
    auto* display = server == nullptr ? nullptr : objc::send<Display*, "serverDevice">(server);
    if (display == nullptr) return false;
    stateAtom = XInternAtom(display, "WM_STATE", False);
    platformSendEvent = objc::replaceMethod(objc::cls<"NSWindow">(), "sendEvent:", objc::implementation(sendEvent));
    appkit::onWindowManagerState(stateChanged);
    return true;
  }();
  (void)taken;
}
