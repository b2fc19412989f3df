// The main menu as a bar inside each window that has one (GNUstep's in-window menu style, chosen by
// the application's registered defaults): no menu shows on the screen while no window is open.
#pragma once

#include "platform/objc/Message.h"

namespace appkit {

// Keeps the main menu's own items and a window's bar its own, and draws a changed head at once;
// later calls do nothing.
void keepMainMenusOwnItems();

// Makes `menu` (or nil) the application's main menu, which key equivalents and menu updates go
// through, with its own items only (GNUstep would make its first menu one named after the program),
// and into no window: each window shows its bar itself.
void setMainMenu(id menu);

// Shows `menu` as the bar inside `window`, above its content; nil takes the bar away. Whether the
// bar changed.
bool showMenuBar(id window, id menu);

}  // namespace appkit
