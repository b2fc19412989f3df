// The mouse buttons held down now, as the X server says (GNUstep's pressedMouseButtons answers 0).
#pragma once

namespace appkit {

// Bit 0 the left button, bit 1 the right, bit 2 the middle; 0 without a display server.
unsigned PressedMouseButtons();

}  // namespace appkit
