// The framework's one-character text of a key event: arrows chr(28)-chr(31), Return chr(13),
// Enter chr(3), Tab chr(9), Escape chr(27); other keys as their UTF-8 characters.
#pragma once

#include "platform/objc/Message.h"

#include <string>

// Ctrl+R gives "r", not the control character U+0012 that the chord makes of the key.
std::string KeyText(id keyEvent);
// Whether `keyEvent` is a Ctrl or Alt chord on a printable key whose characters came out as a
// control character.
bool IsControlCharacterChord(id keyEvent);
// The same for the native characters of a key (as UTF-8).
std::string KeyText(const std::string& characters);
