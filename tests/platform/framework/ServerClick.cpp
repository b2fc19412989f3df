/*
 * Drives the test's X server over one connection of its own: it fakes pointer and key input
 * through XTest, sends requests to the window manager as client messages to the root window, and
 * reads back properties, focus and map states. The functions share the connection that
 * `serverConnection` opens. The application receives the resulting events on a different
 * connection, so its event loop has to run before an effect can be seen; `serverChord` and
 * `serverSettled` run it themselves. `serverMinimize` comes before `serverShownAgain` for a
 * window, because it selects the events and resets the flag that the latter reads.
 */
#include "tests/platform/framework/ServerClick.h"

#include "tests/platform/framework/GuiTesting.h"
#include "tests/platform/framework/ServerFocus.h"

#include <X11/Xatom.h>
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <utility>

namespace gui_testing {

Display* serverConnection() {
  // Opened once: a failed open is kept too, so later calls get the same nullptr and do not try
  // again.
  static Display* connection = XOpenDisplay(nullptr);
  return connection;
}

namespace {

Display* display() { return serverConnection(); }

}  // namespace

void serverMove(int x, int y) {
  if (display() == nullptr) return;
  // Screen -1 means the screen the pointer is on already.
  XTestFakeMotionEvent(display(), -1, x, y, 0);
  XFlush(display());
}

void serverClick(int x, int y, unsigned button, Speed speed) {
  if (display() == nullptr) return;
  // The server takes one connection's requests in order, so the pointer is at the point before the
  // button goes down.
  XTestFakeMotionEvent(display(), -1, x, y, 0);
  XTestFakeButtonEvent(display(), button, True, 0);
  // The server holds the release back for as long as a person's press lasts.
  XTestFakeButtonEvent(display(), button, False, speed == Speed::Person ? 100 : 0);
  // Flushing does not wait for the server: a person's release can still be 100 ms away when this
  // returns.
  XFlush(display());
}

void serverButton(unsigned button, bool down) {
  if (display() == nullptr) return;
  XTestFakeButtonEvent(display(), button, down ? True : False, 0);
  XFlush(display());
}

void serverKey(const std::string& key, bool down) {
  if (display() == nullptr) return;
  XTestFakeKeyEvent(display(), XKeysymToKeycode(display(), XStringToKeysym(key.c_str())), down ? True : False, 0);
  XSync(display(), False);
}

namespace {

// Asks the server to press the keys in order and release them in reverse, each `pause` ms after
// what the server was asked before.
void pressAndRelease(const std::vector<KeyCode>& codes, unsigned long pause) {
  // Each delay counts from the request before it, so two keys with a pause of 50 make four events
  // over about 200 ms.
  for (KeyCode code : codes) XTestFakeKeyEvent(display(), code, True, pause);
  // A modifier pressed first is released last and so covers the whole stroke of the keys after it.
  for (auto code = codes.rbegin(); code != codes.rend(); ++code) XTestFakeKeyEvent(display(), *code, False, pause);
}

}  // namespace

// The server has made the events of the keys once this answers: they reach the window manager
// before anything the program asks of it afterwards.
bool heldOnServer(const std::string& key) {
  char keymap[32];
  XQueryKeymap(display(), keymap);
  const KeyCode code = XKeysymToKeycode(display(), XStringToKeysym(key.c_str()));
  // The keymap has one bit per keycode, eight to a byte: code 50 is bit 2 of byte 6. Code 0 means
  // that no key gives the symbol.
  return code != 0 && (keymap[code / 8] & (1 << (code % 8))) != 0;
}

void serverKeys(const std::vector<std::string>& keys, Speed speed) {
  if (display() == nullptr) return;
  std::vector<KeyCode> codes;
  for (const auto& key : keys) codes.push_back(XKeysymToKeycode(display(), XStringToKeysym(key.c_str())));
  pressAndRelease(codes, speed == Speed::Person ? 50 : 0);
  // The server works through the pauses before it answers, so at a person's speed this blocks for
  // them: about 200 ms for Alt+F4.
  XSync(display(), False);
}

bool serverChord(const std::vector<std::string>& keys, Speed speed, const std::function<bool()>& handled) {
  if (speed == Speed::Machine) {
    // The whole chord is sent before any event is handled, so the program cannot react between a
    // press and its release.
    serverKeys(keys, speed);
    return pumpUntil(handled);
  }
  for (const auto& key : keys) {
    serverKey(key, true);
    // Lets the program handle this press before the next key goes down.
    pump(0.05);
  }
  const bool done = pumpUntil(handled);
  // The keys are released even when `handled` never held; otherwise they would stay down on the
  // server for whatever runs next.
  for (auto key = keys.rbegin(); key != keys.rend(); ++key) serverKey(*key, false);
  return done;
}

void serverType(const std::string& text, Speed speed) {
  if (display() == nullptr) return;
  for (unsigned char c : text) {
    // Keysyms of printable Latin-1 characters equal their codes ('a' is 0x61), so a byte serves as
    // its own keysym; the three control characters need their named keys. The unsigned type keeps
    // bytes from 0x80 up from turning negative.
    const KeySym symbol = c == '\t' ? XK_Tab : c == '\r' ? XK_Return : c == 0x1b ? XK_Escape : KeySym(c);
    const KeyCode code = XKeysymToKeycode(display(), symbol);
    // Compares with the symbol the key gives without modifiers: the key of 'A' gives 'a', so 'A'
    // needs Shift.
    const bool shifted = XkbKeycodeToKeysym(display(), code, 0, 0) != symbol;
    // Shift stands first, so it goes down before the character's key and comes up after it. At a
    // person's speed 'a' takes two pauses (100 ms) and 'A' four (200 ms).
    pressAndRelease(shifted ? std::vector<KeyCode>{XKeysymToKeycode(display(), XK_Shift_L), code}
                            : std::vector<KeyCode>{code},
                    speed == Speed::Person ? 50 : 0);
  }
  XSync(display(), False);
}

void serverKeymapChanged() {
  if (display() == nullptr) return;
  int first = 0, last = 0;
  XDisplayKeycodes(display(), &first, &last);
  // Xlib looks keysyms up in a copy of the mapping that it keeps per connection. An event filled
  // in by hand makes it drop that copy without waiting for the server's own notice to be read.
  XMappingEvent changed{};
  changed.type = MappingNotify;
  changed.display = display();
  changed.request = MappingKeyboard;
  changed.first_keycode = first;
  // Both ends are included: keycodes 8 to 255 are 248 codes.
  changed.count = last - first + 1;
  XRefreshKeyboardMapping(&changed);
}

unsigned long serverActiveWindow() {
  if (display() == nullptr) return 0;
  Atom active = XInternAtom(display(), "_NET_ACTIVE_WINDOW", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* data = nullptr;
  unsigned long window = 0;
  if (XGetWindowProperty(display(), DefaultRootWindow(display()), active, 0, 1, False, XA_WINDOW, &type, &format,
                         &count, &left, &data) == Success &&
      data != nullptr) {
    // Xlib hands over 32-bit items as longs, hence the cast. A property of another type gives a
    // count of 0 and leaves the answer 0.
    if (count == 1 && format == 32) window = *reinterpret_cast<unsigned long*>(data);
    XFree(data);
  }
  return window;
}

namespace {

// The windows `serverMinimize` watches: whether each has been unmapped since.
std::map<unsigned long, bool>& unmapped() {
  static std::map<unsigned long, bool> windows;
  return windows;
}

// Sends the window manager the request `type` about `window`, its first item `first`, the others 0
// (a time of 0 is CurrentTime).
void askWindowManager(unsigned long window, const char* type, long first) {
  XEvent request{};
  request.xclient.type = ClientMessage;
  request.xclient.window = window;
  request.xclient.message_type = XInternAtom(display(), type, False);
  request.xclient.format = 32;
  request.xclient.data.l[0] = first;
  // The window manager listens on the root window with these masks, so the message goes there; the
  // event's own window field names the window it is about.
  XSendEvent(display(), DefaultRootWindow(display()), False, SubstructureRedirectMask | SubstructureNotifyMask,
             &request);
  // Afterwards the server has the request, but the window manager may not have acted on it yet.
  XSync(display(), False);
}

}  // namespace

void serverMinimize(unsigned long window) {
  if (display() == nullptr) return;
  // Selected before the request goes out, so the unmapping cannot be missed. Event masks belong to
  // a connection, so the application's own selection is untouched.
  XSelectInput(display(), window, StructureNotifyMask);
  unmapped()[window] = false;
  askWindowManager(window, "WM_CHANGE_STATE", IconicState);
}

bool serverShownAgain(unsigned long window) {
  if (display() == nullptr) return false;
  XSync(display(), False);
  // Kept between calls, so the unmapping can be seen in one call and the mapping in a later one.
  bool& off = unmapped()[window];
  for (XEvent event; XCheckWindowEvent(display(), window, StructureNotifyMask, &event);) {
    if (event.type == UnmapNotify) off = true;
    // A mapping counts only after an unmapping. The event is used up: asking again after a true
    // answer gives false until the window is mapped once more.
    if (event.type == MapNotify && off) return true;
  }
  return false;
}

bool serverViewable(unsigned long window) {
  XWindowAttributes attributes{};
  // Viewable takes in the ancestors: a mapped window inside an unmapped frame does not count.
  return display() != nullptr && XGetWindowAttributes(display(), window, &attributes) != 0 &&
         attributes.map_state == IsViewable;
}

void serverActivate(unsigned long window) {
  if (display() == nullptr) return;
  constexpr long kFromAPager = 2;
  askWindowManager(window, "_NET_ACTIVE_WINDOW", kFromAPager);
}

std::vector<unsigned long> serverClients() {
  std::vector<unsigned long> clients;
  if (display() == nullptr) return clients;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* data = nullptr;
  // Reads at most 4096 windows, as the length is given in 32-bit units.
  if (XGetWindowProperty(display(), DefaultRootWindow(display()), XInternAtom(display(), "_NET_CLIENT_LIST", False), 0,
                         4096, False, XA_WINDOW, &type, &format, &count, &left, &data) == Success &&
      data != nullptr) {
    const auto* listed = reinterpret_cast<const unsigned long*>(data);
    if (format == 32) clients.assign(listed, listed + count);
    XFree(data);
  }
  return clients;
}

bool serverListed(unsigned long window) {
  const auto clients = serverClients();
  return std::find(clients.begin(), clients.end(), window) != clients.end();
}

namespace {

// Handles the events the application has queued or can read now.
void handleWaitingEvents() {
  for (;;) {
    // A pool for each round frees what one event leaves behind before the next is handled.
    objc::AutoreleasePool pool;
    // A date in the past makes the call return nil at once when no event is ready, instead of
    // waiting.
    id event = objc::send<id, "nextEventMatchingMask:untilDate:inMode:dequeue:">(
        app(), ~0UL, objc::send<id, "distantPast">(objc::cls<"NSDate">()), NSDefaultRunLoopMode, appkit::yes);
    if (event == nullptr) return;
    objc::send<void, "sendEvent:">(app(), event);
  }
}

// Asks the window manager for the frame extents of an unmapped window of the test's own and waits
// for its answer.
bool windowManagerAnswered() {
  static const ::Window asking = XCreateSimpleWindow(display(), DefaultRootWindow(display()), 0, 0, 1, 1, 0, 0, 0);
  const Atom extents = XInternAtom(display(), "_NET_FRAME_EXTENTS", False);
  XSelectInput(display(), asking, PropertyChangeMask);
  // An answer to an earlier request is no answer to this one.
  XSync(display(), False);
  for (XEvent stale; XCheckTypedWindowEvent(display(), asking, PropertyNotify, &stale);) {
  }
  // The deletion raises a PropertyNotify as well; the loop below passes over it by asking for
  // PropertyNewValue.
  XDeleteProperty(display(), asking, extents);
  askWindowManager(asking, "_NET_REQUEST_FRAME_EXTENTS", 0);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (;;) {
    // Xlib's queue is emptied before polling, because events it has already read no longer make
    // the descriptor readable.
    for (XEvent event; XCheckTypedWindowEvent(display(), asking, PropertyNotify, &event);)
      if (event.xproperty.atom == extents && event.xproperty.state == PropertyNewValue) return true;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd readable{ConnectionNumber(display()), POLLIN, 0};
    // Any traffic on the connection can end the wait early, so the time left is worked out anew
    // each round.
    poll(&readable, 1, static_cast<int>(left.count()));
  }
}

}  // namespace

bool serverSettled() {
  if (display() == nullptr) return false;
  handleWaitingEvents();
  // Handling the events may have left requests in the output buffer of GNUstep's own connection.
  // Without this flush the window manager could answer the test's request before it had seen them.
  XFlush(static_cast<Display*>(objc::send<void*, "serverDevice">(GSCurrentServer())));
  return windowManagerAnswered();
}

unsigned long serverFocusWindow() {
  if (display() == nullptr) return 0;
  ::Window window = None;
  int revertTo = 0;
  XGetInputFocus(display(), &window, &revertTo);
  return window;
}

unsigned long serverShowOtherWindow(int x, int y) {
  if (display() == nullptr) return 0;
  ::Window window = XCreateSimpleWindow(display(), DefaultRootWindow(display()), x, y, 200, 100, 0, 0, 0xffffff);
  XMapWindow(display(), window);
  // The window may not be viewable yet, as the window manager can still be about to map it.
  XSync(display(), False);
  return window;
}

bool serverGiveFocus(unsigned long window) {
  if (display() == nullptr) return false;
  XWindowAttributes attributes{};
  // The server refuses focus to a window that is not viewable with an error, so this answers false
  // and the caller can try again.
  if (XGetWindowAttributes(display(), window, &attributes) == 0 || attributes.map_state != IsViewable) return false;
  XSetInputFocus(display(), window, RevertToParent, CurrentTime);
  XSync(display(), False);
  return serverFocusWindow() == window;
}

void serverCloseOtherWindow(unsigned long window) {
  // 0 is what `serverShowOtherWindow` answers without a connection.
  if (display() == nullptr || window == 0) return;
  XDestroyWindow(display(), window);
  XSync(display(), False);
}

}  // namespace gui_testing
