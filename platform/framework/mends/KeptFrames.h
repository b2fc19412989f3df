// A window's frame kept under a name (its frame autosave name) comes back as it was. GNUstep wrote
// the frame less the window's menu bar and toolbar, moved up by their height, and read it back as a
// frame without the window manager's decorations, which a window's frame holds while it is on the
// screen (and loses as it leaves it); so a window reopened at each turn higher and smaller. With
// Take, the kept text is the frame of a window on the screen, decorations included but its menu bar
// and toolbar left out, "left bottom width height", then the screen's frame, in whole points; reading
// it gives the window its content's place again (and its size, where the user can resize it).
#pragma once

class KeptFrames {
 public:
  // Takes the writing and reading of every window's kept frame; later calls do nothing.
  static void Take();
};
