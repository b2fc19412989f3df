// The base of the Core Foundation C API over GNUstep Foundation: every reference is an
// Objective-C object, so Core Foundation and Foundation references interchange.
#pragma once

#include <stdint.h>

#ifdef __cplusplus
#define CF_EXTERN_C_BEGIN extern "C" {
#define CF_EXTERN_C_END }
#else
#define CF_EXTERN_C_BEGIN
#define CF_EXTERN_C_END
#endif

CF_EXTERN_C_BEGIN

typedef unsigned char Boolean;
typedef long CFIndex;
typedef unsigned long CFTypeID;
typedef unsigned long CFHashCode;
typedef unsigned long CFOptionFlags;
typedef int32_t SInt32;
typedef uint32_t UInt32;

typedef struct {
  CFIndex location;
  CFIndex length;
} CFRange;

static inline CFRange CFRangeMake(CFIndex location, CFIndex length) {
  CFRange range = {location, length};
  return range;
}

enum { kCFNotFound = -1 };

typedef CFIndex CFComparisonResult;
enum { kCFCompareLessThan = -1, kCFCompareEqualTo = 0, kCFCompareGreaterThan = 1 };

typedef const void* CFTypeRef;
typedef const struct CFOpaqueAllocator* CFAllocatorRef;
typedef const struct CFOpaqueString* CFStringRef;
typedef struct CFOpaqueString* CFMutableStringRef;
typedef CFTypeRef CFPropertyListRef;

// The allocator argument is accepted and ignored: every object comes from GNUstep's allocator.
#define kCFAllocatorDefault ((CFAllocatorRef)0)
extern const CFAllocatorRef kCFAllocatorNull;

// Retains and releases follow the Objective-C object they are sent to.
CFTypeRef CFRetain(CFTypeRef object);
void CFRelease(CFTypeRef object);
CFIndex CFGetRetainCount(CFTypeRef object);

// The type id of an object: fixed ids for the Core Foundation types, one id per class for any other.
CFTypeID CFGetTypeID(CFTypeRef object);
// "CFString", "CFNumber", ... (+1); the class name for other ids; NULL for an id never given out.
CFStringRef CFCopyTypeIDDescription(CFTypeID typeId);
// Equal type ids and equal values: a boolean never equals a number.
Boolean CFEqual(CFTypeRef first, CFTypeRef second);
CFHashCode CFHash(CFTypeRef object);
CFStringRef CFCopyDescription(CFTypeRef object);
// Writes the description to standard error.
void CFShow(CFTypeRef object);

CF_EXTERN_C_END
