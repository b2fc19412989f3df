#include "platform/cf/CFURL.h"

#include "platform/cf/TypeIds.h"

extern "C" CFTypeID CFURLGetTypeID(void) { return cf::kURLTypeId; }
