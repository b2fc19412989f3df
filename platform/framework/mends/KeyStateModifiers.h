// Key events carry the modifiers of the state the X server gave them. GNUstep's back end tells
// Control, Alt and Super by the presses of the keys it found for them when it first handled a key;
// an on-screen keyboard or a tool that sets the modifiers without pressing those keys (Wayland's
// virtual keyboards through Xwayland), and a keymap loaded later that puts them on other keys,
// leave its keys without their modifiers: Ctrl+W arrived as a plain "w". Each key event takes
// Shift, Caps Lock, the command, control and alternate modifiers from its X state instead, read
// through the server's modifier mapping as it is when the event is handled.
#pragma once

class KeyStateModifiers {
 public:
  // Once the application object exists; later calls do nothing.
  static void Take();
};
