// URLs: GNUstep's NSURL. The URL functions themselves come with the streams and run loop.
#pragma once

#include "platform/cf/CFBase.h"

CF_EXTERN_C_BEGIN

typedef const struct CFOpaqueURL* CFURLRef;

CFTypeID CFURLGetTypeID(void);

CF_EXTERN_C_END
