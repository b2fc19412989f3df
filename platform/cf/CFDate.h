// Dates: GNUstep's NSDate (property lists give NSCalendarDate, a kind of NSDate).
#pragma once

#include "platform/cf/CFBase.h"

CF_EXTERN_C_BEGIN

typedef double CFTimeInterval;
// Seconds since 1 January 2001 00:00:00 GMT.
typedef CFTimeInterval CFAbsoluteTime;
typedef const struct CFOpaqueDate* CFDateRef;

// Seconds from 1 January 1904 to 1 January 2001.
extern const CFTimeInterval kCFAbsoluteTimeIntervalSince1904;

CFAbsoluteTime CFAbsoluteTimeGetCurrent(void);
CFTypeID CFDateGetTypeID(void);
CFDateRef CFDateCreate(CFAllocatorRef allocator, CFAbsoluteTime at);
CFAbsoluteTime CFDateGetAbsoluteTime(CFDateRef date);
// `date` minus `other`, in seconds.
CFTimeInterval CFDateGetTimeIntervalSinceDate(CFDateRef date, CFDateRef other);
CFComparisonResult CFDateCompare(CFDateRef date, CFDateRef other, void* context);

CF_EXTERN_C_END
