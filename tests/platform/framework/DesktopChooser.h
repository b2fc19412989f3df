// The desktop's own file chooser in the tests: xdg-desktop-portal and its GTK back end, which the
// test's private session bus starts when a dialog first asks, on the test's X display, and a
// person's keys typed into the chooser once it is up.
#pragma once

#include "tests/support/Daemons.h"
#include "tests/support/ScopedVariable.h"

#include <string>
#include <vector>

namespace gui_testing {

// A private session bus for the test's life; the portal it starts ends with it. The chooser keeps
// its settings in memory and starts no accessibility bus: nothing it starts outlives the bus, and
// each test's chooser starts from the same settings.
class DesktopPortal {
 public:
  DesktopPortal();

 private:
  testing_support::ScopedVariable settings_{"GSETTINGS_BACKEND", "memory"};
  testing_support::ScopedVariable accessibility_{"NO_AT_BRIDGE", "1"};
  testing_support::Daemons bus_;
};

// What the test saw of the chooser.
struct ChooserSeen {
  bool shown = false;           // a window titled as asked came up and took the keyboard
  unsigned long window = 0;     // its X window
  unsigned long parent = 0;     // the window it is transient for (WM_TRANSIENT_FOR), 0 for none
};

// Once a window titled `title` is on the screen and has the keyboard (looking from timers, so also
// while a dialog waits, for up to 60 s): a screenshot named `screenshot` when one is given, then
// the keys: a chord of X keysym names joined by "+" ("Control_L+l", "Escape"), or after "type:" a
// text typed key by key.
void answerChooser(const std::string& title, std::vector<std::string> keys, ChooserSeen& seen,
                   const std::string& screenshot = {});
// A path typed into the chooser's location field: Alt+Home first (the chooser opens on its Recent
// list, where it takes no typed folder), then Ctrl+L, the path and Return.
std::vector<std::string> typedLocation(const std::string& path);

}  // namespace gui_testing
