// Another keymap loaded into the test's X server as tools load one (xkbcomp), with modifiers and
// letters on other keys.
#pragma once

#include "tests/support/ScratchFolder.h"

#include <filesystem>
#include <string>

namespace gui_testing {

// While it lives, the server's keymap has the keys of each pair on each other's keycodes: Control_L
// and Caps_Lock, Shift_L and the key beside it, q and w, f and g; the modifiers go with their keys,
// and the keys the test's own input names are those of this keymap. The keymap the server had comes
// back at its end. A test failure when xkbcomp cannot read or load a keymap.
class MovedKeys {
 public:
  MovedKeys();
  ~MovedKeys();
  MovedKeys(const MovedKeys&) = delete;
  MovedKeys& operator=(const MovedKeys&) = delete;

  bool loaded() const { return loaded_; }

 private:
  testing_support::ScratchFolder folder_{"keymap"};
  const std::filesystem::path original_ = folder_.path() / "original.xkb";
  const std::filesystem::path moved_ = folder_.path() / "moved.xkb";
  bool loaded_ = false;
};

}  // namespace gui_testing
