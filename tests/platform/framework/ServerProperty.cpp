#include "tests/platform/framework/ServerProperty.h"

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
    if (text == nullptr) continue;
    names.emplace_back(text);
    XFree(text);
  }
  return names;
}

void serverScreenshot(const std::string& name) {
  if (display() != nullptr) tray_test::screenshot(display(), name);
}

}  // namespace gui_testing
