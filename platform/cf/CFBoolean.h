// Booleans (GNUstep's two boolean singletons) and the null object (the NSNull singleton).
#pragma once

#include "platform/cf/CFBase.h"

CF_EXTERN_C_BEGIN

typedef const struct CFOpaqueBoolean* CFBooleanRef;
typedef const struct CFOpaqueNull* CFNullRef;

extern const CFBooleanRef kCFBooleanTrue;
extern const CFBooleanRef kCFBooleanFalse;
extern const CFNullRef kCFNull;

CFTypeID CFBooleanGetTypeID(void);
Boolean CFBooleanGetValue(CFBooleanRef boolean);
CFTypeID CFNullGetTypeID(void);

CF_EXTERN_C_END
