// Control is the command key, as on every Linux desktop: GNUstep's back end reads which keys make
// which modifier from defaults (Alt is its command key), and labels shortcuts in the NeXT style
// ("#w"). These defaults go into the application's registered domain, so a user's own setting still
// wins, and menus label shortcuts as "Ctrl+W", "Ctrl+Shift+Q", "Alt+W".
#pragma once

#include <string>

namespace appkit {

// The registered defaults that make Control the command key; before the display server opens.
void registerCommandKeyDefaults();
// Labels shortcuts in menus the desktop's way; later calls do nothing.
void labelShortcutsAsLinux();
// The label of `key` (a key equivalent) with `modifiers` (AppKit's modifier bits).
std::string shortcutLabel(const std::string& key, unsigned long modifiers);

}  // namespace appkit
