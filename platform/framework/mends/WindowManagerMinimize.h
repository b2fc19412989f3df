// The window manager's minimize (its frame's button, a pager's request) on a window without a
// miniaturize button. openbox puts a minimize button on the frame of every window but a toolbar or a
// menu, whatever the Motif hints say. A window minimized that way is off the screen with nothing to
// bring it back: a message box is kept out of the task list, and the program waits for its answer.
// With Take, such a window asks to be shown again at once (the key window with the keyboard), and
// the window manager puts it back; the window's own state never changes.
// A window with the button minimizes through the window manager (iconic, still in its client list,
// so a task bar shows it) instead of as GNUstep's own tile, and GNUstep holds it minimized however
// it was asked; it stays so until the window manager or the program puts it back (activated, as
// from a task bar, the key window takes the keyboard back).
#pragma once

class WindowManagerMinimize {
 public:
  // Before the application is made: minimized windows are the window manager's to show.
  static void LeaveToTheWindowManager();
  // Takes the requests of every window, those already made included; later calls do nothing.
  static void Take();
};
