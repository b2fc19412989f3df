// A click of the first mouse button as the test's X server delivers it, apart from the framework's
// headers (X11 names a type Window).
#pragma once

namespace gui_testing {

// Moves the pointer to (x, y) of the root window, top-left origin, and presses and releases.
void serverClick(int x, int y);

}  // namespace gui_testing
