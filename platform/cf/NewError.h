// Errors made by the stand-in (not part of the C API).
#pragma once

#include "platform/cf/CFError.h"

#include <string>

namespace cf {

// A new error (+1) of GNUstep's Cocoa error domain whose localized description is `description`.
CFErrorRef newError(long code, const std::string& description);

}  // namespace cf
