// The system status bar on Linux. GNUstep's +[NSStatusBar systemStatusBar] answers nil; after
// `installStatusBar` it answers one shared bar of ours whose items show through a status notifier host
// or in the X11 system tray (whichever is there, switching as they come and go), or, headless, in a
// recorder.
#pragma once

#include "platform/objc/Message.h"

namespace tray {

class Recorder;

class StatusBar {
 public:
  // Call once at start-up, after NSApplication exists; later calls do nothing. The recorder is chosen
  // when GULLRAKE_STATUS_BAR is "recorder" or when there is no display.
  static void install();
  // The shared bar (nil before install).
  static id shared();
  // The recorder when it was chosen, else nullptr.
  static Recorder* recorder();
  // Whether the bar's items show where the user reaches them (false before install).
  static bool showsItems();
};

inline void installStatusBar() { StatusBar::install(); }

}  // namespace tray
