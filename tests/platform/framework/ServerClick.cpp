#include "tests/platform/framework/ServerClick.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace gui_testing {

void serverClick(int x, int y) {
  static Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return;
  XTestFakeMotionEvent(display, -1, x, y, 0);
  XTestFakeButtonEvent(display, 1, True, 0);
  // As a person's press lasts: a release sent together with the press left GNUstep's mouse tracking
  // waiting without end.
  XTestFakeButtonEvent(display, 1, False, 100);
  XFlush(display);
}

}  // namespace gui_testing
