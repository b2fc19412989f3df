// Attributed strings: GNUstep's NSAttributedString.
#pragma once

#include "platform/cf/CFBase.h"
#include "platform/cf/CFDictionary.h"

CF_EXTERN_C_BEGIN

typedef const struct CFOpaqueAttributedString* CFAttributedStringRef;

CFTypeID CFAttributedStringGetTypeID(void);
// NULL for a NULL string; NULL attributes mean none.
CFAttributedStringRef CFAttributedStringCreate(CFAllocatorRef allocator, CFStringRef string,
                                               CFDictionaryRef attributes);
CFIndex CFAttributedStringGetLength(CFAttributedStringRef string);
CFStringRef CFAttributedStringGetString(CFAttributedStringRef string);

CF_EXTERN_C_END
