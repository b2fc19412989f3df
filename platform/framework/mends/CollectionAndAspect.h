// A window's collection behaviour and its aspect ratios, which GNUstep takes and drops. With Take,
// each window answers what was set and the window manager gets what X can carry of it:
// - "can join all spaces" (bit 0x1) shows the window on every desktop (_NET_WM_DESKTOP 0xFFFFFFFF
//   and the sticky state), "transient" (0x8) keeps it out of the pager and "ignores cycle" (0x40)
//   out of the task bar; the other bits are kept and answered only;
// - a ratio goes into WM_NORMAL_HINTS as both the least and the most aspect, so a resize by the
//   window manager keeps it (and again each time GNUstep writes the hints anew, as the frame or a
//   least or largest size is set). The content's ratio holds the content view, the rest of the X window
//   (a menu bar, a toolbar) given as the base size; it wins over the frame's, which holds the X
//   window (the window manager's decorations are the window manager's). A ratio with a side that
//   is not above zero, or not finite, asks for none.
// A window without an X window gets them when it is ordered in. The window manager reads them from
// the window's properties as it takes a window, and hears them as messages while it manages one; a
// window asked onto the screen but not yet taken is told once the window manager gives it a state,
// so the last behaviour set is what the window manager holds whenever it took the window.
#pragma once

class CollectionAndAspect {
 public:
  // Takes the six messages of every window, and those that make GNUstep write its hints; later
  // calls do nothing.
  static void Take();
};
