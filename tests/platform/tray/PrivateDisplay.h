// An X server of the test's own (Xvfb), made the process's display: tests that move the pointer or
// own the tray selection cannot disturb, or be disturbed by, tests running beside them.
#pragma once

namespace tray_test {

// Starts the server once per process and sets DISPLAY; call before GNUstep opens its display. The
// server ends by itself when its last client (this process, at its exit) has gone.
void usePrivateDisplay();

}  // namespace tray_test
