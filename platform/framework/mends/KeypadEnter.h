// Keypad Enter presses a focused button as Return does. GNUstep's button takes Return and Space
// itself and, while it has the focus, turns the window's default-button key off, so keypad Enter
// pressed nothing in a box whose button has the focus (a box that took the keyboard after it opened).
#pragma once

class KeypadEnter {
 public:
  // For every button; later calls do nothing.
  static void Take();
};
