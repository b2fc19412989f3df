// The main menu opens from the keyboard, as on Linux desktops: Alt and the first letter of a head's
// title opens that head's menu, F10 the first head's. The menu pops up below its head where the main
// menu shows it, in the key window's bar or in its own panel (beside the head in a vertical menu),
// else at the top left of the key window, and works as a menu a click has opened, its keys starting
// from its first item wherever the pointer is. It is the same menu object wherever the main menu is drawn, so what an
// opening menu asks (its update, the modifiers held as it opens) is asked as when a click opens it.
#pragma once

class MenuKeys {
 public:
  // Takes those keys from every window but a modal one; later calls do nothing.
  static void Take();
};
