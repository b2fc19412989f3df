// Byte data: GNUstep's NSData and NSMutableData. Ranges and lengths are 64-bit throughout.
#pragma once

#include "platform/cf/CFBase.h"

CF_EXTERN_C_BEGIN

typedef const struct CFOpaqueData* CFDataRef;
typedef struct CFOpaqueData* CFMutableDataRef;

CFTypeID CFDataGetTypeID(void);
// NULL for a negative length or NULL bytes with a positive length.
CFDataRef CFDataCreate(CFAllocatorRef allocator, const uint8_t* bytes, CFIndex length);
CFIndex CFDataGetLength(CFDataRef data);
const uint8_t* CFDataGetBytePtr(CFDataRef data);
// Copies the bytes of `range`; nothing when it is out of bounds.
void CFDataGetBytes(CFDataRef data, CFRange range, uint8_t* buffer);
CFMutableDataRef CFDataCreateMutable(CFAllocatorRef allocator, CFIndex capacity);
CFMutableDataRef CFDataCreateMutableCopy(CFAllocatorRef allocator, CFIndex capacity, CFDataRef data);
// The changing functions do nothing to immutable data or with a range out of bounds.
void CFDataAppendBytes(CFMutableDataRef data, const uint8_t* bytes, CFIndex length);
void CFDataDeleteBytes(CFMutableDataRef data, CFRange range);
void CFDataReplaceBytes(CFMutableDataRef data, CFRange range, const uint8_t* newBytes, CFIndex newLength);

CF_EXTERN_C_END
