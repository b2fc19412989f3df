// Errors: GNUstep's NSError.
#pragma once

#include "platform/cf/CFBase.h"

CF_EXTERN_C_BEGIN

typedef struct CFOpaqueError* CFErrorRef;

CFTypeID CFErrorGetTypeID(void);
CFIndex CFErrorGetCode(CFErrorRef error);
// Belongs to the error: the caller must not release it, unlike the copied description.
CFStringRef CFErrorGetDomain(CFErrorRef error);
// The localized description (+1).
CFStringRef CFErrorCopyDescription(CFErrorRef error);

CF_EXTERN_C_END
