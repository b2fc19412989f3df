/*
 * Reads the server's modifier mapping once, at construction, into a list of keysyms for each of
 * the eight modifiers; of() then finds a keysym's state bit in those lists, or else by the usual
 * assignments.
 */
#include "platform/framework/mends/ModifierBits.h"

#include <X11/keysym.h>

#include <algorithm>

ModifierBits::ModifierBits(Display* display) {
  XModifierKeymap* modifiers = XGetModifierMapping(display);
  int first = 0, last = 0, perCode = 0;
  XDisplayKeycodes(display, &first, &last);
  KeySym* symbols = XGetKeyboardMapping(display, static_cast<KeyCode>(first), last - first + 1, &perCode);
  for (int modifier = 0; modifiers != nullptr && symbols != nullptr && modifier < 8; ++modifier)
    for (int k = 0; k < modifiers->max_keypermod; ++k) {
      const int code = modifiers->modifiermap[modifier * modifiers->max_keypermod + k];
      // Unused slots of the map hold keycode 0, below any real keycode, and would index before the
      // start of symbols.
      if (code < first || code > last) continue;
      for (int level = 0; level < perCode; ++level)
        keys_[static_cast<std::size_t>(modifier)].push_back(symbols[(code - first) * perCode + level]);
    }
  if (symbols != nullptr) XFree(symbols);
  if (modifiers != nullptr) XFreeModifiermap(modifiers);
}

unsigned ModifierBits::of(KeySym key) const {
  // Empty levels put NoSymbol in the lists too, so without this test an unknown key name could
  // match a modifier.
  if (key == NoSymbol) return 0;
  for (std::size_t modifier = 0; modifier < keys_.size(); ++modifier)
    if (std::ranges::find(keys_[modifier], key) != keys_[modifier].end()) return 1u << modifier;
  switch (key) {
    case XK_Shift_L: case XK_Shift_R: return ShiftMask;
    case XK_Caps_Lock: return LockMask;
    case XK_Control_L: case XK_Control_R: return ControlMask;
    case XK_Alt_L: case XK_Alt_R: case XK_Meta_L: case XK_Meta_R: return Mod1Mask;
    case XK_Super_L: case XK_Super_R: case XK_Hyper_L: case XK_Hyper_R: return Mod4Mask;
    default: return 0;
  }
}
