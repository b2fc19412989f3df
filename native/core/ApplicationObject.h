// GNUstep's shared application object, asked without making it.
#pragma once

#include "platform/objc/Message.h"

namespace Cocoa {

// The shared application, nil until it has been made (the display server and the fonts come with it).
::id applicationObject();
inline bool applicationExists() { return applicationObject() != nullptr; }

}  // namespace Cocoa
