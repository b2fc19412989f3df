/*
 * Looks up the four atoms, creating those the server lacks; the selection's name follows the
 * default screen, so screen 0 gives _NET_SYSTEM_TRAY_S0.
 */
#include "platform/tray/TrayAtoms.h"

#include <string>

namespace tray {

TrayAtoms::TrayAtoms(Display* display)
    : selection(XInternAtom(display, ("_NET_SYSTEM_TRAY_S" + std::to_string(DefaultScreen(display))).c_str(), False)),
      opcode(XInternAtom(display, "_NET_SYSTEM_TRAY_OPCODE", False)),
      manager(XInternAtom(display, "MANAGER", False)),
      xembedInfo(XInternAtom(display, "_XEMBED_INFO", False)) {}

}  // namespace tray
