// The colour a template picture takes in the system tray: readable on a light tray and a dark one.
#pragma once

#include "platform/tray/IconPicture.h"

#include <X11/Xlib.h>

#include <optional>

namespace tray {

class TrayColours {
 public:
  // The foreground colour the tray host announces (_NET_SYSTEM_TRAY_COLORS); else a dark colour when
  // what `icon` shows of the tray behind it (cleared to its background) is light, a light one when it
  // is dark.
  static Rgb foreground(Display* display, Window host, Window icon);
  // The foreground colour `host` announces (_NET_SYSTEM_TRAY_COLORS); nothing when it announces none.
  static std::optional<Rgb> announced(Display* display, Window host);

 private:
  static bool lightBehind(Display* display, Window icon);
};

}  // namespace tray
