// A lost connection to the X server. GNUstep's back end sets no handler for it, and Xlib's own prints
// a line and calls exit: the process's exit handlers and static destructors then run in the middle of
// whatever it was doing, and what they do on the display (a window closed, an error's report opened)
// finds every call returning at once while its descriptor reads as ready without end, so a loop
// waiting for events there spins and the process never ends.
#pragma once

namespace appkit {

// From now on, losing the connection to the X server (the toolkit's or any other of the process)
// ends the process at once with status 1, after a line on standard error that names the display.
// Nothing more runs on the display: what the program has written stays as it was written.
void endOnDisplayLoss();

}  // namespace appkit
