/*
 * Compares where the X server shows a window with where GNUstep believes it is, and tells whether
 * it is on top or has the focus. The queries go over a connection separate from GNUstep's, so
 * requests GNUstep still has buffered must be flushed or synced on its own connection before the
 * server can reflect them. `placedWhereShown` makes the comparison once; `placeOnServer` repeats
 * it while handling events, and `showsOnTopWhereItIsPlaced` joins it to the stacking check.
 */
#include "tests/platform/framework/ServerPlace.h"

#include "tests/platform/framework/GuiTesting.h"
#include "tests/platform/framework/ServerFocus.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>

namespace gui_testing {

namespace {

Display* connection() {
  static Display* display = XOpenDisplay(nullptr);
  return display;
}

bool framed(Display* display, Window window) {
  static const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  XGetWindowProperty(display, window, extents, 0, 4, False, XA_CARDINAL, &type, &format, &count, &after, &data);
  if (data != nullptr) XFree(data);
  // Only the presence of the four extents matters, not their values; an unset property leaves the
  // count at 0.
  return count == 4;
}

std::optional<Place> shownAt(Display* display, Window window) {
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) return {};
  int left = 0, top = 0;
  Window child = 0;
  // The attributes give a position relative to the parent, which is the window manager's frame
  // once there is one, so the window's corner is translated to the root.
  XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &left, &top, &child);
  return Place{left, top, attributes.width, attributes.height};
}

// A rectangle of GNUstep's screen coordinates in the X server's.
Place onServer(appkit::Rect rect) {
  const double screen =
      objc::send<appkit::Rect, "frame">(objc::send<id, "mainScreen">(objc::cls<"NSScreen">())).size.height;
  // GNUstep measures from the bottom left, X from the top left: on a screen 1080 high, a rectangle
  // at y 100 with height 300 has its top at 1080 - 100 - 300 = 680.
  return {static_cast<int>(rect.origin.x), static_cast<int>(screen - rect.origin.y - rect.size.height),
          static_cast<int>(rect.size.width), static_cast<int>(rect.size.height)};
}

// The child of the root that holds `window` (itself, or the window manager's frame around it).
Window topLevelOf(Display* display, Window window) {
  for (;;) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count)) return 0;
    if (children != nullptr) XFree(children);
    if (parent == root) return window;
    window = parent;
  }
}

// The view of the window's toolbar shown beside its content, or nil.
id toolbarViewIn(id window) {
  id subviews = objc::send<id, "subviews">(objc::send<id, "superview">(objc::send<id, "contentView">(window)));
  for (unsigned long i = 0, n = objc::send<unsigned long, "count">(subviews); i < n; ++i)
    if (id view = objc::send<id, "objectAtIndex:">(subviews, i);
        objc::send<BOOL, "isKindOfClass:">(view, objc::cls<"GSToolbarView">()))
      return view;
  return nullptr;
}

// The content's place on the screen if the window manager has framed the window and GNUstep's frame
// of it is where the server shows it, else nothing.
std::optional<Place> placedWhereShown(Display* display, id window) {
  const Window shown = static_cast<Window>(serverWindow(window));
  const appkit::Rect content =
      objc::send<appkit::Rect, "contentRectForFrameRect:">(window, objc::send<appkit::Rect, "frame">(window));
  // The X window holds the content and the menu bar and the toolbar above it.
  appkit::Rect held = content;
  // The origin is the bottom left corner, so more height extends the rectangle upwards: a bar of
  // 20 over that same content moves the top from 680 to 660.
  if (id bar = menuBarIn(window)) held.size.height += objc::send<appkit::Rect, "frame">(bar).size.height;
  if (id toolbar = toolbarViewIn(window)) held.size.height += objc::send<appkit::Rect, "frame">(toolbar).size.height;
  const auto place = framed(display, shown) ? shownAt(display, shown) : std::nullopt;
  // The whole X window has to match exactly, but the answer is the content's rectangle without the
  // bars.
  if (place && *place == onServer(held)) return onServer(content);
  return {};
}

}  // namespace

// Synced on GNUstep's connection, since a sync on another one would say nothing about GNUstep's
// requests.
void handledRequests() { XSync(static_cast<Display*>(objc::send<void*, "serverDevice">(GSCurrentServer())), False); }

bool showsOnTop(id window) {
  Display* display = connection();
  if (display == nullptr) return false;
  XFlush(static_cast<Display*>(objc::send<void*, "serverDevice">(GSCurrentServer())));
  const Window shown = static_cast<Window>(serverWindow(window));
  const auto place = shownAt(display, shown);
  if (!place) return false;
  const int x = place->left + place->width / 2, y = place->top + place->height / 2;
  Window root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
  Window top = 0;  // children come bottom to top
  // The last match wins and is thus the topmost window over the point. The far edges are excluded:
  // a window at 100 with width 200 covers 100 to 299.
  for (unsigned i = 0; i < count; ++i) {
    XWindowAttributes a{};
    if (XGetWindowAttributes(display, children[i], &a) && a.map_state == IsViewable && x >= a.x &&
        x < a.x + a.width && y >= a.y && y < a.y + a.height)
      top = children[i];
  }
  if (children != nullptr) XFree(children);
  // Compares children of the root, since a framed window is itself inside its frame. The test for
  // 0 keeps a point with no window over it from matching a failed `topLevelOf`.
  return top != 0 && top == topLevelOf(display, shown);
}

bool hasInputFocus(id window) {
  Display* display = connection();
  if (display == nullptr) return false;
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(display, &focus, &revert);
  // Only the window itself counts; focus on its frame or on a child window gives false.
  return focus == static_cast<Window>(serverWindow(window));
}

std::optional<Place> placeOnServer(id window) {
  Display* display = connection();
  if (display == nullptr) return {};
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  for (;;) {
    if (auto place = placedWhereShown(display, window)) return place;
    if (std::chrono::steady_clock::now() > deadline) return {};
    // GNUstep learns of a new place from events, so its frame could not catch up with the server
    // without handling them here.
    pump(0.02);
  }
}

bool showsOnTopWhereItIsPlaced(id window) {
  // `showsOnTop` comes first: it is false without a connection, so `placedWhereShown` is not
  // reached with a null one.
  return showsOnTop(window) && placedWhereShown(connection(), window).has_value();
}

}  // namespace gui_testing
