// An X server of the test process's own (Xvfb) under a window manager (openbox), made its display:
// tests that move the pointer, hold keys, take the input focus or own the tray selection cannot
// disturb, or be disturbed by, tests running beside them.
#pragma once

namespace testing_support {

// Starts the server once per process and sets DISPLAY; call before GNUstep opens its display. The
// server ends by itself when the process exits.
void usePrivateDisplay();

}  // namespace testing_support
