#include "platform/framework/mends/CollectionAndAspect.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/framework/mends/WindowManagerStates.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/MethodReplacement.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

extern "C" id GSCurrentServer(void);

namespace {

constexpr unsigned long kAllSpaces = 0x1, kTransient = 0x8, kIgnoresCycle = 0x40;
constexpr unsigned long kAllDesktops = 0xFFFFFFFF;

struct Kept {
  std::optional<unsigned long> behaviour;
  unsigned long told = 0;  // the bits the window manager was ever asked to give or take back
  std::optional<appkit::Size> frameRatio, contentRatio;
};

// What each living window was given; its entry goes with it.
std::map<id, Kept>& kept() {
  static auto* windows = new std::map<id, Kept>;
  return *windows;
}

IMP platformDealloc = nullptr, platformOrder = nullptr;
IMP platformBehaviour = nullptr, platformRatio = nullptr, platformContentRatio = nullptr;

struct Shown {
  Display* display = nullptr;
  ::Window window = 0;
  bool managed = false;  // the window manager has taken it: it hears messages, not properties
};

// The X window of `window` and its connection; none while it has no X window.
Shown shownIn(id window) {
  id server = GSCurrentServer();
  const long number = objc::send<long, "windowNumber">(window);
  if (server == nullptr || number <= 0 || !objc::responds(server, objc::sel<"windowDevice:">())) return {};
  auto* display = static_cast<Display*>(objc::send<void*, "serverDevice">(server));
  const auto ident = reinterpret_cast<std::uintptr_t>(objc::send<void*, "windowDevice:">(server, static_cast<int>(number)));
  if (display == nullptr || ident == 0) return {};
  return {display, static_cast<::Window>(ident)};
}

Atom atom(Display* display, const char* name) { return XInternAtom(display, name, False); }

std::vector<unsigned long> cardinals(Display* display, ::Window window, Atom name, Atom type) {
  std::vector<unsigned long> items;
  Atom got = None;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, name, 0, 64, False, type, &got, &format, &count, &left, &data) == Success &&
      data != nullptr) {
    if (format == 32) items.assign(reinterpret_cast<unsigned long*>(data), reinterpret_cast<unsigned long*>(data) + count);
    XFree(data);
  }
  return items;
}

// The window manager has given the window a state other than withdrawn.
bool managed(const Shown& shown) {
  const Atom state = atom(shown.display, "WM_STATE");
  const auto value = cardinals(shown.display, shown.window, state, state);
  return !value.empty() && value[0] != WithdrawnState;
}

// A window manager takes the message while it manages the window and reads the property as it takes
// it; a property written later is not read, and would only hide what the window manager holds.
void tell(Shown shown, Atom property, Atom type, const std::vector<unsigned long>& value, long first, long second) {
  if (!shown.managed) {
    XChangeProperty(shown.display, shown.window, property, type, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(value.data()), static_cast<int>(value.size()));
    return;
  }
  XEvent message{};
  message.xclient.type = ClientMessage;
  message.xclient.window = shown.window;
  message.xclient.message_type = property;
  message.xclient.format = 32;
  message.xclient.data.l[0] = first;
  message.xclient.data.l[1] = second;
  message.xclient.data.l[3] = 1;  // from an application
  XSendEvent(shown.display, DefaultRootWindow(shown.display), False, SubstructureRedirectMask | SubstructureNotifyMask,
             &message);
}

void changeState(Shown shown, const char* name, bool on) {
  const Atom states = atom(shown.display, "_NET_WM_STATE"), state = atom(shown.display, name);
  auto value = cardinals(shown.display, shown.window, states, XA_ATOM);
  std::erase(value, state);
  if (on) value.push_back(state);
  tell(shown, states, XA_ATOM, value, on ? 1 : 0, static_cast<long>(state));
}

void changeDesktop(Shown shown, bool all) {
  const auto current = cardinals(shown.display, DefaultRootWindow(shown.display),
                                 atom(shown.display, "_NET_CURRENT_DESKTOP"), XA_CARDINAL);
  const unsigned long desktop = all ? kAllDesktops : current.empty() ? 0 : current[0];
  tell(shown, atom(shown.display, "_NET_WM_DESKTOP"), XA_CARDINAL, {desktop}, static_cast<long>(desktop), 1);
}

// Gives the window manager the bits set in `now`, and takes back those set in `before` only. A
// window asked onto the screen that the window manager has not taken yet (it may have read the
// properties, and drops messages for a window it is still taking) is told once it has a state.
void applyBehaviour(id window, unsigned long before, unsigned long now) {
  Shown shown = shownIn(window);
  if (shown.display == nullptr) return;
  shown.managed = managed(shown);
  if (!shown.managed && objc::send<BOOL, "isVisible">(window)) return;
  const auto changed = [&](unsigned long bit) { return (now & bit) != 0 || (before & bit) != 0; };
  if (changed(kAllSpaces)) {
    changeDesktop(shown, (now & kAllSpaces) != 0);
    changeState(shown, "_NET_WM_STATE_STICKY", (now & kAllSpaces) != 0);
  }
  if (changed(kTransient)) changeState(shown, "_NET_WM_STATE_SKIP_PAGER", (now & kTransient) != 0);
  if (changed(kIgnoresCycle)) changeState(shown, "_NET_WM_STATE_SKIP_TASKBAR", (now & kIgnoresCycle) != 0);
  XFlush(shown.display);
}

bool holds(const std::optional<appkit::Size>& ratio) {
  return ratio && std::isfinite(ratio->width) && std::isfinite(ratio->height) && ratio->width > 0 && ratio->height > 0;
}

// The ratio in the whole numbers of the hints, the larger side 10000.
XPoint aspectOf(appkit::Size ratio) {
  const double scale = 10000 / std::max(ratio.width, ratio.height);
  const auto side = [scale](double length) { return static_cast<short>(std::max(1L, std::lround(length * scale))); };
  return {side(ratio.width), side(ratio.height)};
}

// Writes the window's hints again with the ratio kept; with `onlyIfLost`, only where they lack it.
void applyRatio(id window, const Kept& hints, bool onlyIfLost = false) {
  const Shown shown = shownIn(window);
  if (shown.display == nullptr) return;
  XSizeHints size{};
  long supplied = 0;
  if (XGetWMNormalHints(shown.display, shown.window, &size, &supplied) == 0) size.flags = 0;
  const bool content = holds(hints.contentRatio);
  if (!content && !holds(hints.frameRatio)) {
    if (onlyIfLost) return;
    size.flags &= ~PAspect;
  } else {
    const XPoint aspect = aspectOf(content ? *hints.contentRatio : *hints.frameRatio);
    if (onlyIfLost && (size.flags & PAspect) != 0 && size.min_aspect.x == aspect.x && size.min_aspect.y == aspect.y)
      return;
    size.flags |= PAspect | PBaseSize;
    size.min_aspect.x = size.max_aspect.x = aspect.x;
    size.min_aspect.y = size.max_aspect.y = aspect.y;
    size.base_width = size.base_height = 0;
    if (content) {
      // Both from GNUstep's own reckoning, which the server's may not have caught up with yet.
      const appkit::Size area = objc::send<appkit::Rect, "contentRectForFrameRect:">(
                                    window, objc::send<appkit::Rect, "frame">(window))
                                    .size;
      const appkit::Size inside = objc::send<appkit::Rect, "frame">(objc::send<id, "contentView">(window)).size;
      size.base_width = std::max(0, static_cast<int>(std::lround(area.width - inside.width)));
      size.base_height = std::max(0, static_cast<int>(std::lround(area.height - inside.height)));
    }
  }
  XSetWMNormalHints(shown.display, shown.window, &size);
  XFlush(shown.display);
}

Kept* keptFor(id window) {
  const auto found = kept().find(window);
  return found == kept().end() ? nullptr : &found->second;
}

unsigned long behaviour(id window, SEL selector) {
  return objc::guard(0UL, [&] {
    const Kept* hints = keptFor(window);
    return hints != nullptr && hints->behaviour ? *hints->behaviour
                                                : objc::callImplementation<unsigned long>(platformBehaviour, window, selector);
  });
}

void setBehaviour(id window, SEL, unsigned long value) {
  objc::guard([&] {
    Kept& hints = kept()[window];
    const unsigned long before = hints.behaviour.value_or(0);
    hints.behaviour = value;
    hints.told |= before | value;
    applyBehaviour(window, before, value);
  });
}

// The window manager has taken a window (or changed its state): it hears the window's behaviour.
void stateChanged(id, unsigned long ident) {
  objc::guard([ident] {
    for (const auto& [window, hints] : kept())
      if (hints.behaviour && shownIn(window).window == ident && objc::send<BOOL, "isVisible">(window))
        applyBehaviour(window, hints.told, *hints.behaviour);
  });
}

appkit::Size answer(id window, SEL selector, IMP platform, std::optional<appkit::Size> Kept::*which) {
  return objc::guard(appkit::Size{}, [&] {
    const Kept* hints = keptFor(window);
    return hints != nullptr && hints->*which ? *(hints->*which) : objc::callImplementation<appkit::Size>(platform, window, selector);
  });
}

void keep(id window, appkit::Size value, std::optional<appkit::Size> Kept::*which) {
  objc::guard([&] {
    Kept& hints = kept()[window];
    hints.*which = value;
    applyRatio(window, hints);
  });
}

appkit::Size ratio(id window, SEL selector) { return answer(window, selector, platformRatio, &Kept::frameRatio); }
appkit::Size contentRatio(id window, SEL selector) {
  return answer(window, selector, platformContentRatio, &Kept::contentRatio);
}
void setRatio(id window, SEL, appkit::Size value) { keep(window, value, &Kept::frameRatio); }
void setContentRatio(id window, SEL, appkit::Size value) { keep(window, value, &Kept::contentRatio); }

// GNUstep makes a deferred window's X window as it orders it in, and the window manager forgets a
// window's states when it is taken off the screen.
void order(id window, SEL selector, objc::NativeEnum place, long relativeTo) {
  objc::callImplementation<void>(platformOrder, window, selector, place, relativeTo);
  objc::guard([&] {
    const Kept* hints = keptFor(window);
    if (hints == nullptr || !objc::send<BOOL, "isVisible">(window)) return;
    applyBehaviour(window, hints->told, hints->behaviour.value_or(0));
    if (hints->frameRatio || hints->contentRatio) applyRatio(window, *hints);
  });
}

// GNUstep writes a window's hints again, without the ratio, as its frame or a least or largest size
// is set: the ratio goes back in after each.
std::map<std::string, IMP, std::less<>>& platformSizing() {
  static auto* implementations = new std::map<std::string, IMP, std::less<>>;
  return *implementations;
}

void keepRatioOf(id window) {
  objc::guard([window] {
    if (const Kept* hints = keptFor(window); hints != nullptr && (hints->frameRatio || hints->contentRatio))
      applyRatio(window, *hints, true);
  });
}

void setFrame(id window, SEL selector, appkit::Rect frame, BOOL display) {
  objc::callImplementation<void>(platformSizing()[sel_getName(selector)], window, selector, frame, display);
  keepRatioOf(window);
}

void setSize(id window, SEL selector, appkit::Size size) {
  objc::callImplementation<void>(platformSizing()[sel_getName(selector)], window, selector, size);
  keepRatioOf(window);
}

void dealloc(id window, SEL selector) {
  kept().erase(window);
  objc::callImplementation<void>(platformDealloc, window, selector);
}

}  // namespace

void CollectionAndAspect::Take() {
  static const bool taken = [] {
    Class window = objc::cls<"NSWindow">();
    platformBehaviour = objc::replaceMethod(window, "collectionBehavior", objc::implementation(behaviour));
    objc::replaceMethod(window, "setCollectionBehavior:", objc::implementation(setBehaviour));
    platformRatio = objc::replaceMethod(window, "aspectRatio", objc::implementation(ratio));
    objc::replaceMethod(window, "setAspectRatio:", objc::implementation(setRatio));
    platformContentRatio = objc::replaceMethod(window, "contentAspectRatio", objc::implementation(contentRatio));
    objc::replaceMethod(window, "setContentAspectRatio:", objc::implementation(setContentRatio));
    platformOrder = objc::replaceMethod(window, "orderWindow:relativeTo:", objc::implementation(order));
    platformDealloc = objc::replaceMethod(window, "dealloc", objc::implementation(dealloc));
    appkit::onWindowManagerState(stateChanged);
    platformSizing()["setFrame:display:"] =
        objc::replaceMethod(window, "setFrame:display:", objc::implementation(setFrame));
    for (const char* name : {"setMinSize:", "setMaxSize:", "setContentMinSize:", "setContentMaxSize:",
                             "setResizeIncrements:", "setContentResizeIncrements:"})
      platformSizing()[name] = objc::replaceMethod(window, name, objc::implementation(setSize));
    return true;
  }();
  (void)taken;
}
