// GNUstep's window dealloc takes the toolbar off with setToolbar:nil, which retains and autoreleases
// the window, so a window freed with its toolbar on goes into the pool dying and the pool's drain
// reaches it after it has gone. With Take, every window's dealloc first takes its toolbar off inside
// a pool of its own, drained while the window still lives, whatever frees the window.
#pragma once

class ToolbarsOffBeforeDealloc {
 public:
  // Takes NSWindow's dealloc; later calls do nothing.
  static void Take();
};
