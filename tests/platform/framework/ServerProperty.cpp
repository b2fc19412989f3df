/*
 * Reads window properties and pixels from the X server over the connection shared with the click
 * functions, and asks the window manager for a size. `serverAtoms` builds on `serverProperty`,
 * while `waitForProperties` lets a caller's condition built on such reads be asked again as
 * properties change. It borrows the window's event mask for that time and restores it afterwards.
 */
#include "tests/platform/framework/ServerProperty.h"

#include "platform/objc/DescriptorWatcher.h"
#include "tests/platform/framework/GuiTesting.h"
#include "tests/platform/framework/ServerClick.h"
#include "tests/platform/tray/TrayDisplay.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace gui_testing {

namespace {

Display* display() { return serverConnection(); }

}  // namespace

std::vector<unsigned long> serverProperty(unsigned long window, const std::string& name) {
  std::vector<unsigned long> items;
  if (display() == nullptr) return items;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* data = nullptr;
  // Reads at most 1024 items of 32 bits; items of another format give an empty list.
  if (XGetWindowProperty(display(), window, XInternAtom(display(), name.c_str(), False), 0, 1024, False,
                         AnyPropertyType, &type, &format, &count, &left, &data) == Success &&
      data != nullptr) {
    // Xlib hands 32-bit items over as longs.
    if (format == 32) items.assign(reinterpret_cast<unsigned long*>(data), reinterpret_cast<unsigned long*>(data) + count);
    XFree(data);
  }
  return items;
}

std::vector<std::string> serverAtoms(unsigned long window, const std::string& name) {
  std::vector<std::string> names;
  for (unsigned long atom : serverProperty(window, name)) {
    char* text = XGetAtomName(display(), atom);
    // An atom without a name is skipped, so the list can be shorter than the property.
    if (text == nullptr) continue;
    names.emplace_back(text);
    XFree(text);
  }
  return names;
}

bool waitForProperties(unsigned long window, const std::function<bool()>& done) {
  Display* server = display();
  if (server == nullptr) return false;
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(server, window, &attributes) == 0) return false;
  // XSelectInput replaces this connection's mask, so the old bits are kept in it; a watch that
  // `serverMinimize` set up goes on working.
  XSelectInput(server, window, attributes.your_event_mask | PropertyChangeMask);
  // Only the window's property events are taken: the connection's other events are others' to read.
  bool changed = false;
  const auto takeChanges = [server, window, &changed] {
    XEventsQueued(server, QueuedAfterReading);
    for (XEvent event; XCheckTypedWindowEvent(server, window, PropertyNotify, &event);) changed = true;
  };
  // The program's own event loop does not read this connection, so a change seen here has to wake
  // it.
  const objc::DescriptorWatcher watcher(ConnectionNumber(server), [&] {
    takeChanges();
    if (changed) appkit::wakeEventLoop();
  });
  // A change may have been read with the answers `done` asked for: then it is asked again at once.
  const bool held = waitUntil([&] {
    for (;;) {
      // Cleared before `done` runs: its queries can pull a change into Xlib's queue, where the
      // descriptor no longer shows it. `takeChanges` then finds it and the loop asks again instead
      // of sleeping.
      changed = false;
      if (done()) return true;
      takeChanges();
      if (!changed) return false;
    }
  });
  XSelectInput(server, window, attributes.your_event_mask);
  // Takes the property events left in the queue, so that they do not stay there unread.
  takeChanges();
  return held;
}

void serverAskSize(unsigned long window, int width, int height) {
  if (display() == nullptr) return;
  // Bits 10 and 11 mark width and height as given, and the 2 from bit 12 up names a pager as the
  // source: 3072 + 8192 = 11264. The bits for x and y stay clear, so items 1 and 2 are left 0.
  constexpr long kWidthAndHeight = 1L << 10 | 1L << 11, kFromAPager = 2L << 12, kGravityOfTheWindow = 0;
  XEvent message{};
  message.xclient.type = ClientMessage;
  message.xclient.window = window;
  message.xclient.message_type = XInternAtom(display(), "_NET_MOVERESIZE_WINDOW", False);
  message.xclient.format = 32;
  message.xclient.data.l[0] = kGravityOfTheWindow | kWidthAndHeight | kFromAPager;
  message.xclient.data.l[3] = width;
  message.xclient.data.l[4] = height;
  XSendEvent(display(), DefaultRootWindow(display()), False, SubstructureRedirectMask | SubstructureNotifyMask, &message);
  XFlush(display());
}

std::vector<std::uint32_t> serverRow(unsigned long window, int row) {
  XWindowAttributes shape{};
  if (display() == nullptr || XGetWindowAttributes(display(), window, &shape) == 0 || shape.map_state != IsViewable)
    return {};
  std::vector<std::uint32_t> colours;
  // A negative row counts from the bottom: in a window 100 high, -1 reads row 99. Red 0x12, green
  // 0x34 and blue 0x56 pack into 0x123456.
  for (const tray_test::Pixel& p :
       tray_test::pixelsIn(display(), window, 0, row < 0 ? shape.height + row : row, shape.width, 1))
    colours.push_back(static_cast<std::uint32_t>(p.red << 16 | p.green << 8 | p.blue));
  return colours;
}

void serverScreenshot(const std::string& name) {
  if (display() != nullptr) tray_test::screenshot(display(), name);
}

}  // namespace gui_testing
