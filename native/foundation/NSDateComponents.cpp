/*
 * Reads and writes calendar fields on a wrapped Cocoa date components object, with nothing cached
 * on the C++ side: a getter sends the field's selector and the overload with an argument sends the
 * setter. Numbers cross as long, which is 64 bits on 64-bit Apple platforms, so std::int64_t
 * values keep their full range there. Calendar and time zone cross as native pointers, and the
 * fields become a date only when DateComponent asks the platform to combine them.
 */
#include "native/foundation/NSDateComponents.h"

#include "native/core/Wrapping.h"
#include "native/foundation/NSCalendar.h"

namespace Cocoa {

std::shared_ptr<NSCalendar> NSDateComponents::Calendar() const {
  return wrapOrNil<NSCalendar>(objc::send<::id, "calendar">(Id()));
}

void NSDateComponents::Calendar(const std::shared_ptr<NSCalendar>& calendar) {
  objc::send<void, "setCalendar:">(Id(), idOf(calendar));
}

// Cocoa combines the fields through the calendar set on this object, so Calendar must be set
// first; with none the platform answers nil and this gives nullptr.
std::shared_ptr<NSDate> NSDateComponents::DateComponent() const { return wrapOrNil<NSDate>(objc::send<::id, "date">(Id())); }

// A field that was never set reads as Cocoa's undefined marker, the largest NSInteger, and not as
// 0, so test for it before doing arithmetic. The same holds for the other numeric fields.
std::int64_t NSDateComponents::Day() const { return objc::send<long, "day">(Id()); }

void NSDateComponents::Day(std::int64_t value) { objc::send<void, "setDay:">(Id(), static_cast<long>(value)); }

std::int64_t NSDateComponents::Era() const { return objc::send<long, "era">(Id()); }

void NSDateComponents::Era(std::int64_t value) { objc::send<void, "setEra:">(Id(), static_cast<long>(value)); }

std::int64_t NSDateComponents::Hour() const { return objc::send<long, "hour">(Id()); }

void NSDateComponents::Hour(std::int64_t value) { objc::send<void, "setHour:">(Id(), static_cast<long>(value)); }

bool NSDateComponents::isLeapMonth() const { return objc::send<BOOL, "isLeapMonth">(Id()) != 0; }

// Cocoa's getter has the "is" prefix but its setter does not, hence setLeapMonth: here.
void NSDateComponents::isLeapMonth(bool leap) { objc::send<void, "setLeapMonth:">(Id(), static_cast<BOOL>(leap)); }

std::int64_t NSDateComponents::Minute() const { return objc::send<long, "minute">(Id()); }

void NSDateComponents::Minute(std::int64_t value) { objc::send<void, "setMinute:">(Id(), static_cast<long>(value)); }

std::int64_t NSDateComponents::Month() const { return objc::send<long, "month">(Id()); }

void NSDateComponents::Month(std::int64_t value) { objc::send<void, "setMonth:">(Id(), static_cast<long>(value)); }

std::int64_t NSDateComponents::Quarter() const { return objc::send<long, "quarter">(Id()); }

void NSDateComponents::Quarter(std::int64_t value) { objc::send<void, "setQuarter:">(Id(), static_cast<long>(value)); }

std::int64_t NSDateComponents::Second() const { return objc::send<long, "second">(Id()); }

void NSDateComponents::Second(std::int64_t value) { objc::send<void, "setSecond:">(Id(), static_cast<long>(value)); }

std::shared_ptr<NSTimeZone> NSDateComponents::TimeZone() const {
  return wrapOrNil<NSTimeZone>(objc::send<::id, "timeZone">(Id()));
}

void NSDateComponents::TimeZone(const std::shared_ptr<NSTimeZone>& zone) {
  objc::send<void, "setTimeZone:">(Id(), idOf(zone));
}

std::int64_t NSDateComponents::Week() const { return objc::send<long, "week">(Id()); }

void NSDateComponents::Week(std::int64_t value) { objc::send<void, "setWeek:">(Id(), static_cast<long>(value)); }

// In the Gregorian calendar 1 is Sunday and 7 is Saturday.
std::int64_t NSDateComponents::Weekday() const { return objc::send<long, "weekday">(Id()); }

void NSDateComponents::Weekday(std::int64_t value) { objc::send<void, "setWeekday:">(Id(), static_cast<long>(value)); }

// Tells which occurrence of the weekday in the month is meant: Weekday 3 with ordinal 2 is the
// second Tuesday.
std::int64_t NSDateComponents::WeekdayOrdinal() const { return objc::send<long, "weekdayOrdinal">(Id()); }

void NSDateComponents::WeekdayOrdinal(std::int64_t value) {
  objc::send<void, "setWeekdayOrdinal:">(Id(), static_cast<long>(value));
}

std::int64_t NSDateComponents::WeekOfMonth() const { return objc::send<long, "weekOfMonth">(Id()); }

void NSDateComponents::WeekOfMonth(std::int64_t value) { objc::send<void, "setWeekOfMonth:">(Id(), static_cast<long>(value)); }

std::int64_t NSDateComponents::WeekOfYear() const { return objc::send<long, "weekOfYear">(Id()); }

void NSDateComponents::WeekOfYear(std::int64_t value) { objc::send<void, "setWeekOfYear:">(Id(), static_cast<long>(value)); }

std::int64_t NSDateComponents::Year() const { return objc::send<long, "year">(Id()); }

void NSDateComponents::Year(std::int64_t value) { objc::send<void, "setYear:">(Id(), static_cast<long>(value)); }

// The year that the week number belongs to, which can differ from Year around New Year: under ISO
// 8601 rules 2021-01-01 lies in week 53 of 2020.
std::int64_t NSDateComponents::YearForWeekOfYear() const { return objc::send<long, "yearForWeekOfYear">(Id()); }

void NSDateComponents::YearForWeekOfYear(std::int64_t value) {
  objc::send<void, "setYearForWeekOfYear:">(Id(), static_cast<long>(value));
}

}  // namespace Cocoa
