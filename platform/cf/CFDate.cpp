/*
 * Implements the CFDate functions on NSDate, with times as double seconds since the 2001 reference
 * date; differences and comparisons both derive from CFDateGetAbsoluteTime.
 */
#include "platform/cf/CFDate.h"

#include "platform/cf/Bridge.h"
#include "platform/cf/TypeIds.h"

extern "C" {

// 97 years with 25 leap days are 35,430 days, times 86,400 seconds.
const CFTimeInterval kCFAbsoluteTimeIntervalSince1904 = 3061152000.0;

CFAbsoluteTime CFAbsoluteTimeGetCurrent(void) {
  return objc::send<double, "timeIntervalSinceReferenceDate">(objc::cls<"NSDate">());
}

CFTypeID CFDateGetTypeID(void) { return cf::kDateTypeId; }

CFDateRef CFDateCreate(CFAllocatorRef, CFAbsoluteTime at) {
  id made = objc::send<id, "alloc">(objc::cls<"NSDate">());
  return cf::reference<CFDateRef>(objc::send<id, "initWithTimeIntervalSinceReferenceDate:">(made, at));
}

CFAbsoluteTime CFDateGetAbsoluteTime(CFDateRef date) {
  return objc::send<double, "timeIntervalSinceReferenceDate">(cf::object(date));
}

CFTimeInterval CFDateGetTimeIntervalSinceDate(CFDateRef date, CFDateRef other) {
  return CFDateGetAbsoluteTime(date) - CFDateGetAbsoluteTime(other);
}

CFComparisonResult CFDateCompare(CFDateRef date, CFDateRef other, void*) {
  double difference = CFDateGetTimeIntervalSinceDate(date, other);
  // The sign alone decides, with no tolerance; a NaN difference fails both tests and counts as
  // equal.
  return difference < 0 ? kCFCompareLessThan : (difference > 0 ? kCFCompareGreaterThan : kCFCompareEqualTo);
}

}  // extern "C"
