// The X atoms of the system tray protocol on one connection.
#pragma once

#include <X11/Xlib.h>

namespace tray {

struct TrayAtoms {
  explicit TrayAtoms(Display* display);

  Atom selection;  // _NET_SYSTEM_TRAY_S<screen>
  Atom opcode;     // _NET_SYSTEM_TRAY_OPCODE
  Atom manager;    // MANAGER
  Atom xembedInfo; // _XEMBED_INFO
};

}  // namespace tray
