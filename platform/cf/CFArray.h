// Arrays: GNUstep's NSArray and NSMutableArray. Only the object callbacks are supported.
#pragma once

#include "platform/cf/CFBase.h"

CF_EXTERN_C_BEGIN

typedef const struct CFOpaqueArray* CFArrayRef;
typedef struct CFOpaqueArray* CFMutableArrayRef;

typedef const void* (*CFArrayRetainCallBack)(CFAllocatorRef allocator, const void* value);
typedef void (*CFArrayReleaseCallBack)(CFAllocatorRef allocator, const void* value);
typedef CFStringRef (*CFArrayCopyDescriptionCallBack)(const void* value);
typedef Boolean (*CFArrayEqualCallBack)(const void* value, const void* other);
typedef struct {
  CFIndex version;
  CFArrayRetainCallBack retain;
  CFArrayReleaseCallBack release;
  CFArrayCopyDescriptionCallBack copyDescription;
  CFArrayEqualCallBack equal;
} CFArrayCallBacks;

extern const CFArrayCallBacks kCFTypeArrayCallBacks;

CFTypeID CFArrayGetTypeID(void);
// NULL for other callbacks than kCFTypeArrayCallBacks and for a NULL element.
CFArrayRef CFArrayCreate(CFAllocatorRef allocator, const void** values, CFIndex count,
                         const CFArrayCallBacks* callBacks);
CFArrayRef CFArrayCreateCopy(CFAllocatorRef allocator, CFArrayRef array);
CFMutableArrayRef CFArrayCreateMutable(CFAllocatorRef allocator, CFIndex capacity, const CFArrayCallBacks* callBacks);
CFIndex CFArrayGetCount(CFArrayRef array);
// NULL for an index out of range.
const void* CFArrayGetValueAtIndex(CFArrayRef array, CFIndex index);
// Copies the elements of `range`; nothing when the range is out of bounds.
void CFArrayGetValues(CFArrayRef array, CFRange range, const void** values);
// The changing functions do nothing to an immutable array, with a NULL value or a bad index.
void CFArrayAppendValue(CFMutableArrayRef array, const void* value);
// An index equal to the count appends.
void CFArraySetValueAtIndex(CFMutableArrayRef array, CFIndex index, const void* value);

CF_EXTERN_C_END
