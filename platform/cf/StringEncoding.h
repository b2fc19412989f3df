// Core Foundation string encodings as GNUstep's (not part of the C API).
#pragma once

#include "platform/cf/CFString.h"
#include "platform/objc/Message.h"

namespace cf {

// GNUstep's encoding number, or 0 for an encoding it has no counterpart of.
objc::NativeEnum nativeEncoding(CFStringEncoding encoding);
// The most bytes one UTF-16 unit can take in the encoding; 0 for an unknown encoding.
long maximumBytesPerUnit(CFStringEncoding encoding);

}  // namespace cf
