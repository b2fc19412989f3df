#include "platform/framework/mends/WindowManagerClose.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/Message.h"
#include "platform/objc/MethodReplacement.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

extern "C" id GSCurrentServer(void);

namespace {

constexpr unsigned long kAppKitDefined = 13;
constexpr short kWindowClose = 3;  // GSAppKitWindowClose: the window manager's WM_DELETE_WINDOW

// The start of the back end's record of one X window.
struct WindowDevice {
  Display* display;
  ::Window ident;
};

IMP platformSetProtocols = nullptr;
IMP platformSendEvent = nullptr;

// The captions of the buttons that answer a request, the latest last.
std::vector<const std::string*>& answers() {
  static std::vector<const std::string*> captions;
  return captions;
}

void listDeleteWindow(Display* display, ::Window window) {
  static const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
  std::vector<Atom> protocols;
  Atom* listed = nullptr;
  int count = 0;
  if (XGetWMProtocols(display, window, &listed, &count) != 0) {
    protocols.assign(listed, listed + count);
    XFree(listed);
  }
  if (std::find(protocols.begin(), protocols.end(), deleteWindow) != protocols.end()) return;
  protocols.push_back(deleteWindow);
  XSetWMProtocols(display, window, protocols.data(), static_cast<int>(protocols.size()));
}

// Released whatever GNUstep's write raises: a grab left held would stop every other client.
struct ServerGrab {
  Display* display;
  explicit ServerGrab(Display* held) : display(held) { XGrabServer(display); }
  ServerGrab(const ServerGrab&) = delete;
  ServerGrab& operator=(const ServerGrab&) = delete;
  ~ServerGrab() {
    XUngrabServer(display);
    XFlush(display);
  }
};

// GNUstep writes the list without WM_DELETE_WINDOW and the request is added by a second write. Other
// clients see only the list with it: the window manager, reading the list in between, would end the
// X connection on a close that comes then (a box closed the moment it shows, or its list written
// again while it is up).
void setProtocols(id server, SEL selector, WindowDevice* device) {
  Display* display = device != nullptr ? device->display : nullptr;
  objc::guard([&] {
    std::optional<ServerGrab> grab;
    if (display != nullptr) grab.emplace(display);
    objc::callImplementation<void>(platformSetProtocols, server, selector, device);
    if (display != nullptr) listDeleteWindow(display, device->ident);
  });
}

void closeRequested(id window) {
  if ((objc::send<unsigned long, "styleMask">(window) & appkit::kClosable) != 0) {
    objc::send<void, "performClose:">(window, appkit::application());
    return;
  }
  id content = objc::send<id, "contentView">(window);
  for (auto caption = answers().rbegin(); caption != answers().rend(); ++caption) {
    if (id button = appkit::buttonTitled(content, **caption)) {
      objc::send<void, "performClick:">(button, static_cast<id>(nullptr));
      appkit::wakeEventLoop();
      return;
    }
  }
}

void sendEvent(id window, SEL selector, id event) {
  if (objc::send<unsigned long, "type">(event) == kAppKitDefined &&
      objc::send<short, "subtype">(event) == kWindowClose) {
    objc::guard([window] { closeRequested(window); });
    return;
  }
  reinterpret_cast<void (*)(id, SEL, id)>(reinterpret_cast<void (*)()>(platformSendEvent))(window, selector, event);
}

}  // namespace

WindowManagerClose::WindowManagerClose(std::string caption) : caption_(std::move(caption)) {
  Take();
  answers().push_back(&caption_);
}

WindowManagerClose::~WindowManagerClose() {
  auto& captions = answers();
  captions.erase(std::remove(captions.begin(), captions.end(), &caption_), captions.end());
}

void WindowManagerClose::Take() {
  static const bool taken = [] {
    id app = appkit::application();
    id server = GSCurrentServer();
    if (server == nullptr) return false;
    platformSendEvent = objc::replaceMethod(objc::cls<"NSWindow">(), "sendEvent:", objc::implementation(sendEvent));
    platformSetProtocols =
        objc::replaceMethod(object_getClass(server), "_setSupportedWMProtocols:", objc::implementation(setProtocols));
    auto* display = objc::send<Display*, "serverDevice">(server);
    id windows = objc::send<id, "windows">(app);
    for (unsigned long i = 0; display != nullptr && i < objc::send<unsigned long, "count">(windows); ++i) {
      long number = objc::send<long, "windowNumber">(objc::send<id, "objectAtIndex:">(windows, i));
      auto ident = reinterpret_cast<std::uintptr_t>(objc::send<void*, "windowDevice:">(server, static_cast<int>(number)));
      if (number > 0 && ident != 0) listDeleteWindow(display, static_cast<::Window>(ident));
    }
    return true;
  }();
  (void)taken;
}

id appkit::buttonTitled(id view, const std::string& caption) {
  if (objc::send<BOOL, "isKindOfClass:">(view, objc::cls<"NSButton">()) &&
      objc::text(objc::send<id, "title">(view)) == caption)
    return view;
  id subviews = objc::send<id, "subviews">(view);
  for (unsigned long i = 0; i < objc::send<unsigned long, "count">(subviews); ++i)
    if (id found = buttonTitled(objc::send<id, "objectAtIndex:">(subviews, i), caption)) return found;
  return nullptr;
}
