// GNUstep shows the main menu as a panel of its own: it is shown while a window of the program is
// open and taken off the screen otherwise.
#pragma once

namespace appkit {

// Shows or takes off the screen the main menu's panel (nothing without a main menu).
void showMainMenu(bool shown);

}  // namespace appkit
