/*
 * Reads the pointer's state over GNUstep's own X connection and turns the server's button mask
 * into the bit order callers expect.
 */
#include "platform/framework/mends/MouseButtons.h"

#include "platform/objc/Message.h"

#include <X11/Xlib.h>

extern "C" id GSCurrentServer(void);

namespace appkit {

unsigned PressedMouseButtons() {
  id server = GSCurrentServer();
  auto* display = server == nullptr ? nullptr : static_cast<Display*>(objc::send<void*, "serverDevice">(server));
  if (display == nullptr) return 0;
  ::Window root = 0, child = 0;
  int rootX = 0, rootY = 0, x = 0, y = 0;
  unsigned int state = 0;
  // Zero means the pointer is on another screen, which counts as no button held.
  if (XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &x, &y, &state) == 0) return 0;
  // X numbers the middle button 2 and the right 3, so these trade places: Button3Mask alone gives
  // 2.
  return ((state & Button1Mask) != 0 ? 1U : 0U) | ((state & Button3Mask) != 0 ? 2U : 0U) |
         ((state & Button2Mask) != 0 ? 4U : 0U);
}

}  // namespace appkit
