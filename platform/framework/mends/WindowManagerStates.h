// The window manager's changes of the ICCCM state (WM_STATE) of the application's X windows: it
// gives a window one as it takes it, and changes it as it minimizes the window or puts it back.
#pragma once

#include "platform/objc/Message.h"

namespace appkit {

// Once the application object exists: `listener` runs with the X window of each change, after the
// back end has handled the X events that told it. Several may listen; a listener added again is
// still told once.
void onWindowManagerState(void (*listener)(id server, unsigned long window));

}  // namespace appkit
