/*
 * Keeps an X window for a status item and turns its events into redraws, tool tips and menu
 * requests. The constructor only prepares the window; dock() then asks a host to embed it, and
 * from there the host sets its size and maps it. handle() records that size and draws on Expose,
 * but leaves opening the menu to its caller, which learns of a click from the result.
 */
#include "platform/tray/TrayIcon.h"

#include "platform/objc/Strings.h"
#include "platform/tray/BackEnd.h"
#include "platform/tray/IconPicture.h"
#include "platform/tray/MenuPopUp.h"
#include "platform/tray/TrayColours.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <cairo-xlib.h>

#include <algorithm>

namespace tray {

namespace {

constexpr int kInitialSize = 24;
constexpr long kRequestDock = 0;
constexpr long kXEmbedMapped = 1;

}  // namespace

TrayIcon::TrayIcon(Display* display, const TrayAtoms& atoms, id item)
    : display_(display), atoms_(atoms), item_(item), toolTip_(display), width_(kInitialSize), height_(kInitialSize) {
  XSetWindowAttributes attributes{};
  // ParentRelative makes XClearWindow paint the embedding window's background, so the tray shows
  // through around the picture.
  attributes.background_pixmap = ParentRelative;
  attributes.event_mask =
      ExposureMask | StructureNotifyMask | ButtonPressMask | ButtonReleaseMask | EnterWindowMask | LeaveWindowMask;
  Window root = DefaultRootWindow(display_);
  window_ = XCreateWindow(display_, root, 0, 0, kInitialSize, kInitialSize, 0, CopyFromParent, InputOutput,
                          CopyFromParent, CWBackPixmap | CWEventMask, &attributes);
  // The host sizes its socket from these hints; without them it gives the icon one pixel.
  XSizeHints hints{};
  hints.flags = PMinSize | PBaseSize;
  hints.min_width = hints.base_width = kInitialSize;
  hints.min_height = hints.base_height = kInitialSize;
  XSetWMNormalHints(display_, window_, &hints);
  // Xlib takes format 32 property data as long, whatever the width of long. The mapped flag asks
  // the embedder to map the window, which is why nothing here calls XMapWindow.
  long info[2] = {0, kXEmbedMapped};  // protocol version, flags
  XChangeProperty(display_, window_, atoms_.xembedInfo, atoms_.xembedInfo, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(info), 2);
  XFlush(display_);
}

TrayIcon::~TrayIcon() {
  XDestroyWindow(display_, window_);
  XFlush(display_);
}

void TrayIcon::dock(Window host) {
  host_ = host;
  XEvent message{};
  message.xclient.type = ClientMessage;
  message.xclient.window = host;
  message.xclient.message_type = atoms_.opcode;
  message.xclient.format = 32;
  message.xclient.data.l[0] = CurrentTime;
  message.xclient.data.l[1] = kRequestDock;
  message.xclient.data.l[2] = static_cast<long>(window_);
  XSendEvent(display_, host, False, NoEventMask, &message);
  XFlush(display_);
}

void TrayIcon::draw() {
  // Clearing comes before the colour is chosen, because TrayColours::foreground may measure the
  // window's pixels and must find the bare tray there.
  XClearWindow(display_, window_);
  int size = std::min(width_, height_);
  id image = objc::send<id, "image">(item_);
  const bool asTemplate = BackEnd::isTemplate(image);
  const Rgb foreground = asTemplate ? TrayColours::foreground(display_, host_, window_) : Rgb{};
  cairo_surface_t* picture = IconPicture::render(image, size, asTemplate, foreground);
  if (picture != nullptr) {
    cairo_surface_t* target =
        cairo_xlib_surface_create(display_, window_, DefaultVisual(display_, DefaultScreen(display_)), width_, height_);
    cairo_t* cr = cairo_create(target);
    // The picture is a square of the shorter side, centred: a 32 by 24 window gives size 24 and
    // the offset (4, 0).
    cairo_set_source_surface(cr, picture, (width_ - size) / 2, (height_ - size) / 2);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(target);
    cairo_surface_destroy(target);
    cairo_surface_destroy(picture);
  }
  XFlush(display_);
}

void TrayIcon::popUp(id menu, Time time) {
  if (menu == nullptr) menu = objc::send<id, "menu">(item_);
  if (menu == nullptr) return;
  toolTip_.hide();
  int screen = DefaultScreen(display_);
  MenuPopUp::run(display_, window_, menu, area(), time, DisplayWidth(display_, screen),
                 DisplayHeight(display_, screen));
}

ScreenArea TrayIcon::area() const {
  Window child = 0;
  int x = 0, y = 0;
  // Once embedded, the window's position is relative to the host's window, so its origin has to be
  // translated to root coordinates.
  XTranslateCoordinates(display_, window_, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
  return {x, y, width_, height_};
}

std::string TrayIcon::toolTipText() const { return objc::text(objc::send<id, "toolTip">(item_)); }

void TrayIcon::refreshToolTip() {
  if (toolTip_.shown()) toolTip_.show(toolTipText(), area());
}

bool TrayIcon::handle(const XEvent& event) {
  if (toolTip_.handle(event) || event.xany.window != window_) return false;
  switch (event.type) {
    case Expose:
      // Expose events come in runs and a count of 0 marks the last, so one run causes one redraw.
      if (event.xexpose.count == 0) draw();
      return false;
    case ConfigureNotify:
      // Only recorded here: with the default bit gravity a resize discards the contents, and the
      // Expose that follows draws at the new size.
      width_ = event.xconfigure.width;
      height_ = event.xconfigure.height;
      return false;
    case ReparentNotify:
      // A tray host that goes hands its icons back to the root window: keep them off the screen.
      if (event.xreparent.parent == DefaultRootWindow(display_)) XUnmapWindow(display_, window_);
      return false;
    case EnterNotify:
      // Not over the open menu, nor for the crossings its pointer grab and release make.
      if (event.xcrossing.mode == NotifyNormal && !MenuPopUp::running()) toolTip_.show(toolTipText(), area());
      return false;
    case LeaveNotify:
    case ButtonPress:
      toolTip_.hide();
      return false;
    case ButtonRelease:
      // The release of the left or right button is the click; the press before it has only hidden
      // the tip.
      return event.xbutton.button == Button1 || event.xbutton.button == Button3;
    default:
      return false;
  }
}

}  // namespace tray
