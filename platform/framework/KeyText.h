// The framework's one-character text of a key event: arrows chr(28)-chr(31), Return chr(13),
// Enter chr(3), Tab chr(9), Escape chr(27); other keys as their UTF-8 characters.
#pragma once

#include "platform/objc/Message.h"

#include <string>

std::string KeyText(id keyEvent);
// The same for the native characters of a key (as UTF-8).
std::string KeyText(const std::string& characters);
