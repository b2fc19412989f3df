// Which X modifier bit each key makes, from the server's modifier mapping as it is when asked: a
// keymap loaded later (a layout switch, a second keyboard, an on-screen keyboard's own) can put
// the modifiers on other keys.
#pragma once

#include <X11/Xlib.h>

#include <array>
#include <vector>

class ModifierBits {
 public:
  // Asks the server for its mappings (two round trips).
  explicit ModifierBits(Display* display);

  // The modifier bit that a key making `key` sits on; where no key makes it (a keymap of only the
  // keys being typed), the one such keys make by convention; 0 for a key that makes no modifier.
  unsigned of(KeySym key) const;

 private:
  std::array<std::vector<KeySym>, 8> keys_;  // what the keys of each modifier make
};
