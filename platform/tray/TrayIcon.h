// One status item docked in the X11 system tray: a small window embedded by the tray host (XEmbed),
// drawing the item's picture and popping up its menu on a click.
#pragma once

#include "platform/objc/Message.h"
#include "platform/tray/ScreenArea.h"
#include "platform/tray/TrayAtoms.h"
#include "platform/tray/TrayToolTip.h"

#include <X11/Xlib.h>

#include <string>

namespace tray {

class TrayIcon {
 public:
  TrayIcon(Display* display, const TrayAtoms& atoms, id item);
  ~TrayIcon();
  TrayIcon(const TrayIcon&) = delete;
  TrayIcon& operator=(const TrayIcon&) = delete;

  // Asks the tray host that owns the tray selection to embed this window.
  void dock(Window host);
  void draw();
  // Pops up `menu` (the item's own when nil) below or above the icon; returns when it has closed.
  void popUp(id menu, Time time);
  // Shows the item's current tool tip again when it is up.
  void refreshToolTip();
  // Handles an event for this icon's windows; answers whether it was a click that should open the menu.
  bool handle(const XEvent& event);

 private:
  ScreenArea area() const;
  std::string toolTipText() const;

  Display* display_;
  const TrayAtoms& atoms_;
  id item_;  // not owned: the item removes its icon before it goes
  Window window_;
  Window host_ = None;  // the tray host that was asked to embed the icon
  TrayToolTip toolTip_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace tray
