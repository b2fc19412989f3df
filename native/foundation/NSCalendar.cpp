/*
 * Answers calendar questions by sending each one as an Objective-C message to the native object
 * behind the wrapper. Arguments are turned into native references and unsigned long values on the
 * way in. Object answers are wrapped again on the way out, ranges come back by value and counts
 * are cut to 32 bits. The wrapper keeps no calendar state of its own, so a setter's effect lives
 * in the native object.
 */
#include "native/foundation/NSCalendar.h"

#include "native/core/Wrapping.h"
#include "native/foundation/NSDateComponents.h"
#include "platform/objc/Strings.h"

namespace Cocoa {

namespace {

// Widens without sign extension, so a flag in bit 31 stays one bit: 0x80000000 is sent as
// 2147483648.
unsigned long wide(std::uint32_t value) { return value; }

// Drops the upper half of a 64-bit answer, so 0x7FFFFFFFFFFFFFFF comes out as 4294967295.
std::uint32_t low32(unsigned long value) { return static_cast<std::uint32_t>(value); }

}  // namespace

Class NSCalendar::ClassRef() { return objc::cls<"NSCalendar">(); }

// The trailing true makes the wrapper own the reference that the init method hands over.
NSCalendar::NSCalendar(const std::string& identifier)
    : NSObject(objc::send<::id, "initWithCalendarIdentifier:">(Allocate("NSCalendar"), objc::string(identifier)), true) {}

std::shared_ptr<NSCalendar> NSCalendar::CurrentCalendar() {
  return wrapOrNil<NSCalendar>(objc::send<::id, "currentCalendar">(ClassRef()));
}

std::shared_ptr<NSCalendar> NSCalendar::AutoupdatingCurrentCalendar() {
  return wrapOrNil<NSCalendar>(objc::send<::id, "autoupdatingCurrentCalendar">(ClassRef()));
}

std::shared_ptr<NSDateComponents> NSCalendar::Components(std::uint32_t units, const std::shared_ptr<NSDate>& date) const {
  return wrapOrNil<NSDateComponents>(objc::send<::id, "components:fromDate:">(Id(), wide(units), idOf(date)));
}

// The options are written as 0UL because the native parameter is an unsigned long; a plain 0 would
// be an int.
std::shared_ptr<NSDateComponents> NSCalendar::Components(std::uint32_t units, const std::shared_ptr<NSDate>& start,
                                                         const std::shared_ptr<NSDate>& end) const {
  return wrapOrNil<NSDateComponents>(
      objc::send<::id, "components:fromDate:toDate:options:">(Id(), wide(units), idOf(start), idOf(end), 0UL));
}

std::shared_ptr<NSDate> NSCalendar::DateByAddingComponents(const std::shared_ptr<NSDateComponents>& components,
                                                           const std::shared_ptr<NSDate>& date, std::uint32_t options) const {
  return wrapOrNil<NSDate>(
      objc::send<::id, "dateByAddingComponents:toDate:options:">(Id(), idOf(components), idOf(date), wide(options)));
}

std::shared_ptr<NSDate> NSCalendar::DateFromComponents(const std::shared_ptr<NSDateComponents>& components) const {
  return wrapOrNil<NSDate>(objc::send<::id, "dateFromComponents:">(Id(), idOf(components)));
}

// The widest range the unit can have whatever the date: for days in a Gregorian month it starts at
// 1 and has length 31, where MinimumRangeOfUnit has length 28.
NSRange NSCalendar::MaximumRangeOfUnit(std::uint32_t unit) const {
  return objc::send<NSRange, "maximumRangeOfUnit:">(Id(), wide(unit));
}

NSRange NSCalendar::MinimumRangeOfUnit(std::uint32_t unit) const {
  return objc::send<NSRange, "minimumRangeOfUnit:">(Id(), wide(unit));
}

std::uint32_t NSCalendar::OrdinalityOfUnit(std::uint32_t smaller, std::uint32_t larger,
                                           const std::shared_ptr<NSDate>& date) const {
  return low32(
      objc::send<unsigned long, "ordinalityOfUnit:inUnit:forDate:">(Id(), wide(smaller), wide(larger), idOf(date)));
}

// Depends on the date, unlike the maximum and minimum ranges: the days in a Gregorian February
// number 28 or 29 according to the year.
NSRange NSCalendar::RangeOfUnit(std::uint32_t smaller, std::uint32_t larger, const std::shared_ptr<NSDate>& date) const {
  return objc::send<NSRange, "rangeOfUnit:inUnit:forDate:">(Id(), wide(smaller), wide(larger), idOf(date));
}

// Weekdays count from 1, which is Sunday in the Gregorian calendar.
std::uint32_t NSCalendar::FirstWeekday() const { return low32(objc::send<unsigned long, "firstWeekday">(Id())); }

void NSCalendar::FirstWeekday(std::uint32_t weekday) { objc::send<void, "setFirstWeekday:">(Id(), wide(weekday)); }

std::string NSCalendar::Identifier() const { return objc::text(objc::send<::id, "calendarIdentifier">(Id())); }

std::shared_ptr<NSLocale> NSCalendar::Locale() const { return wrapOrNil<NSLocale>(objc::send<::id, "locale">(Id())); }

void NSCalendar::Locale(const std::shared_ptr<NSLocale>& locale) { objc::send<void, "setLocale:">(Id(), idOf(locale)); }

std::uint32_t NSCalendar::MinimumDaysInFirstWeek() const {
  return low32(objc::send<unsigned long, "minimumDaysInFirstWeek">(Id()));
}

// The number of days a week must have inside the new year to count as its first week. With 4, a
// week with only three days in January still belongs to the old year.
void NSCalendar::MinimumDaysInFirstWeek(std::uint32_t days) { objc::send<void, "setMinimumDaysInFirstWeek:">(Id(), wide(days)); }

std::shared_ptr<NSTimeZone> NSCalendar::TimeZone() const { return wrapOrNil<NSTimeZone>(objc::send<::id, "timeZone">(Id())); }

void NSCalendar::TimeZone(const std::shared_ptr<NSTimeZone>& zone) { objc::send<void, "setTimeZone:">(Id(), idOf(zone)); }

}  // namespace Cocoa
