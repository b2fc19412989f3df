#include "platform/tray/SystemTray.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/objc/DescriptorWatcher.h"
#include "platform/tray/MenuPopUp.h"
#include "platform/tray/TrayAtoms.h"
#include "platform/tray/TrayColours.h"
#include "platform/tray/TrayIcon.h"

#include <X11/Xlib.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdio>
#include <map>

namespace tray {

namespace {

Display* ownDisplay = nullptr;
XErrorHandler previousErrorHandler = nullptr;

// Errors on our connection come from a tray host that went away mid-request: they are not fatal.
// Every other connection (GNUstep's) keeps the handler it had.
int onError(Display* display, XErrorEvent* error) {
  if (display == ownDisplay) return 0;
  return previousErrorHandler ? previousErrorHandler(display, error) : 0;
}

}  // namespace

struct SystemTray::Connection {
  explicit Connection(Display* d) : display(d), atoms(d) {}
  ~Connection() {
    watcher.reset();
    wakeWatcher.reset();
    close(wake);
    icons.clear();
    XCloseDisplay(display);
  }

  Display* display;
  TrayAtoms atoms;
  std::map<id, std::unique_ptr<TrayIcon>> icons;
  std::unique_ptr<objc::DescriptorWatcher> watcher;
  // Our own requests read events into Xlib's queue, where the descriptor no longer shows them: a
  // write here has them served from the run loop.
  int wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  std::unique_ptr<objc::DescriptorWatcher> wakeWatcher;
  bool menuOpen = false;
  bool toldNoTray = false;
};

std::unique_ptr<SystemTray> SystemTray::open() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return nullptr;
  ownDisplay = display;
  previousErrorHandler = XSetErrorHandler(onError);
  XSelectInput(display, DefaultRootWindow(display), StructureNotifyMask);  // MANAGER: a tray host started
  return std::unique_ptr<SystemTray>(new SystemTray(std::make_unique<Connection>(display)));
}

SystemTray::SystemTray(std::unique_ptr<Connection> connection) : connection_(std::move(connection)) {
  connection_->watcher =
      std::make_unique<objc::DescriptorWatcher>(ConnectionNumber(connection_->display), [this] { serve(); });
  connection_->wakeWatcher = std::make_unique<objc::DescriptorWatcher>(connection_->wake, [this] {
    eventfd_t ignored;
    eventfd_read(connection_->wake, &ignored);
    serve();
  });
  XFlush(connection_->display);
}

void SystemTray::serveQueuedLater() {
  if (XEventsQueued(connection_->display, QueuedAlready) > 0) eventfd_write(connection_->wake, 1);
}

SystemTray::~SystemTray() = default;

void SystemTray::dockAll() {
  Connection& c = *connection_;
  Window host = XGetSelectionOwner(c.display, c.atoms.selection);
  if (host == None) {
    if (!c.toldNoTray && !c.icons.empty())
      std::fprintf(stderr, "No system tray on the display: the status item is not shown.\n");
    c.toldNoTray = c.toldNoTray || !c.icons.empty();
    return;
  }
  for (auto& [item, icon] : c.icons) icon->dock(host);
}

// Drains the connection. A click opens the menu once the queue is empty; while that menu is open the
// run loop calls here again, and those calls only drain.
void SystemTray::serve() {
  Connection& c = *connection_;
  id clicked = nullptr;
  Time clickTime = CurrentTime;
  while (XPending(c.display) > 0) {
    XEvent event;
    XNextEvent(c.display, &event);
    if (event.type == ClientMessage && event.xclient.message_type == c.atoms.manager &&
        static_cast<Atom>(event.xclient.data.l[1]) == c.atoms.selection) {
      dockAll();
      continue;
    }
    if (MenuPopUp::closes(event)) MenuPopUp::close();
    for (auto& [item, icon] : c.icons)
      if (icon->handle(event)) {
        clicked = item;
        clickTime = event.xbutton.time;
      }
  }
  // A click on an icon while its menu is up (no pointer grab took it) closes that menu.
  if (clicked != nullptr && c.menuOpen) MenuPopUp::close();
  if (clicked == nullptr || c.menuOpen || !objc::send<BOOL, "isEnabled">(clicked)) return;
  c.menuOpen = true;
  c.icons[clicked]->popUp(nullptr, clickTime);
  c.menuOpen = false;
  serveQueuedLater();
}

void SystemTray::added(id item) {
  connection_->icons[item] = std::make_unique<TrayIcon>(connection_->display, connection_->atoms, item);
  dockAll();
  serveQueuedLater();
}

void SystemTray::imageChanged(id item) {
  auto found = connection_->icons.find(item);
  if (found != connection_->icons.end()) found->second->draw();
  serveQueuedLater();
}

void SystemTray::toolTipChanged(id item) {
  auto found = connection_->icons.find(item);
  if (found != connection_->icons.end()) found->second->refreshToolTip();
  serveQueuedLater();
}

// GNUstep reads the menu itself each time it pops up.
void SystemTray::menuChanged(id) {}

void SystemTray::popUp(id item, id menu) {
  auto found = connection_->icons.find(item);
  if (found == connection_->icons.end() || connection_->menuOpen) return;
  connection_->menuOpen = true;
  found->second->popUp(menu, CurrentTime);
  connection_->menuOpen = false;
  serveQueuedLater();
}

bool SystemTray::hasHost() const {
  return XGetSelectionOwner(connection_->display, connection_->atoms.selection) != None;
}

std::optional<Rgb> SystemTray::announcedForeground() const {
  return TrayColours::announced(connection_->display,
                                XGetSelectionOwner(connection_->display, connection_->atoms.selection));
}

void SystemTray::popUpAt(id menu, int x, int y) {
  Connection& c = *connection_;
  if (menu == nullptr || c.menuOpen) return;
  c.menuOpen = true;
  int screen = DefaultScreen(c.display);
  MenuPopUp::run(c.display, DefaultRootWindow(c.display), menu, ScreenArea{x, y, 1, 1}, CurrentTime,
                 DisplayWidth(c.display, screen), DisplayHeight(c.display, screen));
  c.menuOpen = false;
  serveQueuedLater();
}

void SystemTray::popUpAtPointer(id menu) {
  Window rootReturn, child;
  int x = 0, y = 0, inWindowX = 0, inWindowY = 0;
  unsigned buttons = 0;
  XQueryPointer(connection_->display, DefaultRootWindow(connection_->display), &rootReturn, &child, &x, &y, &inWindowX,
                &inWindowY, &buttons);
  popUpAt(menu, x, y);
}

void SystemTray::removed(id item) {
  connection_->icons.erase(item);
  serveQueuedLater();
}

}  // namespace tray
