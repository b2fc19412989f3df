// The platform's colour space of a colour-space name, for objects that GNUstep gives a name but no
// colour space.
#pragma once

#include "platform/objc/Message.h"

#include <string>

namespace Cocoa {

// The NSColorSpace of "NSDeviceRGBColorSpace", "NSCalibratedWhiteColorSpace" and the other named
// spaces of colour components; nil for a name of none (patterns, named colours) or of no space.
::id ColorSpaceNamed(const std::string& colorSpaceName);

}  // namespace Cocoa
