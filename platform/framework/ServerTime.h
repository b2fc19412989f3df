// The X server's time now. The server orders focus changes by time and ignores one stamped earlier
// than the last: GNUstep stamps its own with the time of the last event it read, which is older than
// a change made elsewhere since (a click on the tray, the window manager's focus), so a window it
// opens then never gets the keyboard.
#pragma once

namespace appkit {

// The server's time now (0, the current time, without a display).
unsigned long serverTimeNow();

// Stamps GNUstep's next requests with the server's time now: a window made key next takes the focus.
void takeFocusFromNow();

}  // namespace appkit
