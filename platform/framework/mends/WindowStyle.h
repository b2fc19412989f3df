// Changing a native window's style after it was made, which GNUstep has no message for.
#pragma once

#include <objc/runtime.h>

namespace appkit {

// Writes the style in place and has the display server restyle the window; the window keeps its
// content rectangle and its content's size limits. UnsupportedOperationException where the window
// class keeps no style to write.
void setStyleMask(id window, unsigned long mask);

}  // namespace appkit
