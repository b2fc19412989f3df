/*
 * Turns dates into text and back by forwarding to a wrapped Cocoa date formatter, which holds all
 * the state; no setting is cached in C++. Callers set a pattern or styles, with locale, calendar
 * and zone, and then call StringValue or DateValue, which work under the settings in force at that
 * moment. Strings pass through objc::string going in and objc::text coming out, objects through
 * idOf and wrapOrNil, and enums through long. The static methods talk to the class, so settings
 * made on an instance do not reach them.
 */
#include "native/foundation/NSDateFormatter.h"

#include "native/core/Wrapping.h"
#include "platform/objc/Strings.h"

namespace Cocoa {

Class NSDateFormatter::ClassRef() { return objc::cls<"NSDateFormatter">(); }

NSDateFormatter::NSDateFormatter() : NSObject(Initialize(Allocate("NSDateFormatter")), true) {}

// The initialiser's answer is wrapped, not the allocated pointer, because a Cocoa initialiser may
// return a different object; true goes with the reference that alloc and init hand over.
NSDateFormatter::NSDateFormatter(const std::string& format, bool allowNaturalLanguage)
    : NSObject(objc::send<::id, "initWithDateFormat:allowNaturalLanguage:">(Allocate("NSDateFormatter"), objc::string(format),
                                                                            static_cast<BOOL>(allowNaturalLanguage)),
               true) {}

std::string NSDateFormatter::DateFormat() const { return objc::text(objc::send<::id, "dateFormat">(Id())); }

void NSDateFormatter::DateFormat(const std::string& format) { objc::send<void, "setDateFormat:">(Id(), objc::string(format)); }

// Text that names no zone is read in the formatter's time zone, so 12:00 under a zone two hours
// ahead of UTC yields the moment 10:00 UTC.
std::shared_ptr<NSDate> NSDateFormatter::DateValue(const std::string& text) const {
  return wrapOrNil<NSDate>(objc::send<::id, "dateFromString:">(Id(), objc::string(text)));
}

std::string NSDateFormatter::StringValue(const std::shared_ptr<NSDate>& date) const {
  // Testing through idOf catches a null wrapper and a wrapper around nil alike, so neither reaches
  // date->Id() below.
  if (idOf(date) == nullptr) return {};
  return objc::text(objc::send<::id, "stringFromDate:">(Id(), date->Id()));
}

// The template says only which fields are wanted; their order and punctuation come from the
// locale. For yMMMMd, US English gives MMMM d, y and British English d MMMM y. The result is a
// pattern to pass to DateFormat, not formatted text.
std::string NSDateFormatter::LocalizedDateFormat(const std::string& dateTemplate, const std::shared_ptr<NSLocale>& locale) {
  // 0UL matches the width of Cocoa's NSUInteger options argument; a plain 0 would be an int.
  return objc::text(objc::send<::id, "dateFormatFromTemplate:options:locale:">(ClassRef(), objc::string(dateTemplate), 0UL,
                                                                               idOf(locale)));
}

// Formats without an instance. An absent date goes to the platform as nil, unlike in StringValue,
// which returns early.
std::string NSDateFormatter::LocalizedString(const std::shared_ptr<NSDate>& date, NSDateFormatterStyle dateStyle,
                                             NSDateFormatterStyle timeStyle) {
  return objc::text(objc::send<::id, "localizedStringFromDate:dateStyle:timeStyle:">(
      ClassRef(), idOf(date), static_cast<long>(dateStyle), static_cast<long>(timeStyle)));
}

NSDateFormatter::NSDateFormatterBehavior NSDateFormatter::DefaultFormatterBehavior() {
  return static_cast<NSDateFormatterBehavior>(objc::send<long, "defaultFormatterBehavior">(ClassRef()));
}

// This changes state shared by the whole process: formatters created later start from it, whoever
// creates them.
void NSDateFormatter::DefaultFormatterBehavior(NSDateFormatterBehavior behavior) {
  objc::send<void, "setDefaultFormatterBehavior:">(ClassRef(), static_cast<long>(behavior));
}

bool NSDateFormatter::AllowsNaturalLanguage() const { return objc::send<BOOL, "allowsNaturalLanguage">(Id()) != 0; }

std::string NSDateFormatter::AMSymbol() const { return objc::text(objc::send<::id, "AMSymbol">(Id())); }

void NSDateFormatter::AMSymbol(const std::string& value) { objc::send<void, "setAMSymbol:">(Id(), objc::string(value)); }

std::shared_ptr<NSCalendar> NSDateFormatter::Calendar() const {
  return wrapOrNil<NSCalendar>(objc::send<::id, "calendar">(Id()));
}

void NSDateFormatter::Calendar(const std::shared_ptr<NSCalendar>& value) {
  objc::send<void, "setCalendar:">(Id(), idOf(value));
}

NSDateFormatter::NSDateFormatterStyle NSDateFormatter::DateStyle() const {
  return static_cast<NSDateFormatterStyle>(objc::send<long, "dateStyle">(Id()));
}

// The platform combines this with TimeStyle: a short date style with no time style prints the date
// alone.
void NSDateFormatter::DateStyle(NSDateFormatterStyle value) { objc::send<void, "setDateStyle:">(Id(), static_cast<long>(value)); }

std::shared_ptr<NSDate> NSDateFormatter::DefaultDate() const {
  return wrapOrNil<NSDate>(objc::send<::id, "defaultDate">(Id()));
}

// The default date supplies fields that parsed text leaves out, for example the day when the
// pattern is HH:mm.
void NSDateFormatter::DefaultDate(const std::shared_ptr<NSDate>& value) {
  objc::send<void, "setDefaultDate:">(Id(), idOf(value));
}

// When on, the platform puts words such as today or tomorrow in place of near dates where it can.
bool NSDateFormatter::DoesRelativeDateFormatting() const { return objc::send<BOOL, "doesRelativeDateFormatting">(Id()) != 0; }

void NSDateFormatter::DoesRelativeDateFormatting(bool value) {
  objc::send<void, "setDoesRelativeDateFormatting:">(Id(), static_cast<BOOL>(value));
}

std::shared_ptr<NSArray> NSDateFormatter::EraSymbols() const {
  return wrapOrNil<NSArray>(objc::send<::id, "eraSymbols">(Id()));
}

// Symbol lists cross as whole arrays in both directions. To change one name, read the list, build
// a new array and set that.
void NSDateFormatter::EraSymbols(const std::shared_ptr<NSArray>& value) {
  objc::send<void, "setEraSymbols:">(Id(), idOf(value));
}

NSDateFormatter::NSDateFormatterBehavior NSDateFormatter::FormatterBehavior() const {
  return static_cast<NSDateFormatterBehavior>(objc::send<long, "formatterBehavior">(Id()));
}

void NSDateFormatter::FormatterBehavior(NSDateFormatterBehavior value) {
  objc::send<void, "setFormatterBehavior:">(Id(), static_cast<long>(value));
}

std::shared_ptr<NSDate> NSDateFormatter::GregorianStartDate() const {
  return wrapOrNil<NSDate>(objc::send<::id, "gregorianStartDate">(Id()));
}

// The day on which the calendar switches from Julian to Gregorian. Cocoa starts with 1582-10-15,
// and moving it changes how older dates print and parse.
void NSDateFormatter::GregorianStartDate(const std::shared_ptr<NSDate>& value) {
  objc::send<void, "setGregorianStartDate:">(Id(), idOf(value));
}

bool NSDateFormatter::Lenient() const { return objc::send<BOOL, "isLenient">(Id()) != 0; }

// Lenient parsing lets the platform guess at text that does not match the pattern exactly, so keep
// it off where DateValue is used to validate input.
void NSDateFormatter::Lenient(bool value) { objc::send<void, "setLenient:">(Id(), static_cast<BOOL>(value)); }

std::shared_ptr<NSLocale> NSDateFormatter::Locale() const { return wrapOrNil<NSLocale>(objc::send<::id, "locale">(Id())); }

// Even a fixed pattern depends on the locale, for month names and for the user's 12 or 24 hour
// setting; en_US_POSIX is the usual choice for machine-readable text.
void NSDateFormatter::Locale(const std::shared_ptr<NSLocale>& value) { objc::send<void, "setLocale:">(Id(), idOf(value)); }

std::shared_ptr<NSArray> NSDateFormatter::LongEraSymbols() const {
  return wrapOrNil<NSArray>(objc::send<::id, "longEraSymbols">(Id()));
}

void NSDateFormatter::LongEraSymbols(const std::shared_ptr<NSArray>& value) {
  objc::send<void, "setLongEraSymbols:">(Id(), idOf(value));
}

// January is first in the Gregorian list, so the name for an NSDateComponents month is one place
// lower: month 3 is at index 2.
std::shared_ptr<NSArray> NSDateFormatter::MonthSymbols() const {
  return wrapOrNil<NSArray>(objc::send<::id, "monthSymbols">(Id()));
}

void NSDateFormatter::MonthSymbols(const std::shared_ptr<NSArray>& value) {
  objc::send<void, "setMonthSymbols:">(Id(), idOf(value));
}

std::string NSDateFormatter::PMSymbol() const { return objc::text(objc::send<::id, "PMSymbol">(Id())); }

void NSDateFormatter::PMSymbol(const std::string& value) { objc::send<void, "setPMSymbol:">(Id(), objc::string(value)); }

std::shared_ptr<NSArray> NSDateFormatter::QuarterSymbols() const {
  return wrapOrNil<NSArray>(objc::send<::id, "quarterSymbols">(Id()));
}

void NSDateFormatter::QuarterSymbols(const std::shared_ptr<NSArray>& value) {
  objc::send<void, "setQuarterSymbols:">(Id(), idOf(value));
}

std::shared_ptr<NSArray> NSDateFormatter::ShortMonthSymbols() const {
  return wrapOrNil<NSArray>(objc::send<::id, "shortMonthSymbols">(Id()));
}

void NSDateFormatter::ShortMonthSymbols(const std::shared_ptr<NSArray>& value) {
  objc::send<void, "setShortMonthSymbols:">(Id(), idOf(value));
}

std::shared_ptr<NSArray> NSDateFormatter::ShortQuarterSymbols() const {
  return wrapOrNil<NSArray>(objc::send<::id, "shortQuarterSymbols">(Id()));
}

void NSDateFormatter::ShortQuarterSymbols(const std::shared_ptr<NSArray>& value) {
  objc::send<void, "setShortQuarterSymbols:">(Id(), idOf(value));
}

// Standalone forms are for a month name shown by itself, as in a calendar heading. In languages
// such as Russian they differ from the forms used inside a date, which is why the two lists are
// kept and set separately.
std::shared_ptr<NSArray> NSDateFormatter::ShortStandaloneMonthSymbols() const {
  return wrapOrNil<NSArray>(objc::send<::id, "shortStandaloneMonthSymbols">(Id()));
}

void NSDateFormatter::ShortStandaloneMonthSymbols(const std::shared_ptr<NSArray>& value) {
  objc::send<void, "setShortStandaloneMonthSymbols:">(Id(), idOf(value));
}

std::shared_ptr<NSArray> NSDateFormatter::ShortStandaloneQuarterSymbols() const {
  return wrapOrNil<NSArray>(objc::send<::id, "shortStandaloneQuarterSymbols">(Id()));
}

void NSDateFormatter::ShortStandaloneQuarterSymbols(const std::shared_ptr<NSArray>& value) {
  objc::send<void, "setShortStandaloneQuarterSymbols:">(Id(), idOf(value));
}

std::shared_ptr<NSArray> NSDateFormatter::ShortStandaloneWeekdaySymbols() const {
  return wrapOrNil<NSArray>(objc::send<::id, "shortStandaloneWeekdaySymbols">(Id()));
}

void NSDateFormatter::ShortStandaloneWeekdaySymbols(const std::shared_ptr<NSArray>& value) {
  objc::send<void, "setShortStandaloneWeekdaySymbols:">(Id(), idOf(value));
}

std::shared_ptr<NSArray> NSDateFormatter::ShortWeekdaySymbols() const {
  return wrapOrNil<NSArray>(objc::send<::id, "shortWeekdaySymbols">(Id()));
}

void NSDateFormatter::ShortWeekdaySymbols(const std::shared_ptr<NSArray>& value) {
  objc::send<void, "setShortWeekdaySymbols:">(Id(), idOf(value));
}

std::shared_ptr<NSArray> NSDateFormatter::StandaloneMonthSymbols() const {
  return wrapOrNil<NSArray>(objc::send<::id, "standaloneMonthSymbols">(Id()));
}

void NSDateFormatter::StandaloneMonthSymbols(const std::shared_ptr<NSArray>& value) {
  objc::send<void, "setStandaloneMonthSymbols:">(Id(), idOf(value));
}

std::shared_ptr<NSArray> NSDateFormatter::StandaloneQuarterSymbols() const {
  return wrapOrNil<NSArray>(objc::send<::id, "standaloneQuarterSymbols">(Id()));
}

void NSDateFormatter::StandaloneQuarterSymbols(const std::shared_ptr<NSArray>& value) {
  objc::send<void, "setStandaloneQuarterSymbols:">(Id(), idOf(value));
}

// Pattern letters choose between the lists: cccc takes the standalone weekday names, EEEE takes
// WeekdaySymbols.
std::shared_ptr<NSArray> NSDateFormatter::StandaloneWeekdaySymbols() const {
  return wrapOrNil<NSArray>(objc::send<::id, "standaloneWeekdaySymbols">(Id()));
}

void NSDateFormatter::StandaloneWeekdaySymbols(const std::shared_ptr<NSArray>& value) {
  objc::send<void, "setStandaloneWeekdaySymbols:">(Id(), idOf(value));
}

NSDateFormatter::NSDateFormatterStyle NSDateFormatter::TimeStyle() const {
  return static_cast<NSDateFormatterStyle>(objc::send<long, "timeStyle">(Id()));
}

void NSDateFormatter::TimeStyle(NSDateFormatterStyle value) { objc::send<void, "setTimeStyle:">(Id(), static_cast<long>(value)); }

std::shared_ptr<NSTimeZone> NSDateFormatter::TimeZone() const {
  return wrapOrNil<NSTimeZone>(objc::send<::id, "timeZone">(Id()));
}

// A native date has no zone, so this setting decides the clock time printed: 0 seconds since 1970
// is 00:00 in UTC and 01:00 in a zone one hour ahead.
void NSDateFormatter::TimeZone(const std::shared_ptr<NSTimeZone>& value) {
  objc::send<void, "setTimeZone:">(Id(), idOf(value));
}

std::shared_ptr<NSDate> NSDateFormatter::TwoDigitStartDate() const {
  return wrapOrNil<NSDate>(objc::send<::id, "twoDigitStartDate">(Id()));
}

// Two-digit years fall in the hundred years from this date: with 1950-01-01, 50 reads as 1950 and
// 49 as 2049.
void NSDateFormatter::TwoDigitStartDate(const std::shared_ptr<NSDate>& value) {
  objc::send<void, "setTwoDigitStartDate:">(Id(), idOf(value));
}

// Very short names are often one letter and need not be unique: in English January, June and July
// all give J, so a month cannot be looked up by this text.
std::shared_ptr<NSArray> NSDateFormatter::VeryShortMonthSymbols() const {
  return wrapOrNil<NSArray>(objc::send<::id, "veryShortMonthSymbols">(Id()));
}

void NSDateFormatter::VeryShortMonthSymbols(const std::shared_ptr<NSArray>& value) {
  objc::send<void, "setVeryShortMonthSymbols:">(Id(), idOf(value));
}

std::shared_ptr<NSArray> NSDateFormatter::VeryShortStandaloneMonthSymbols() const {
  return wrapOrNil<NSArray>(objc::send<::id, "veryShortStandaloneMonthSymbols">(Id()));
}

void NSDateFormatter::VeryShortStandaloneMonthSymbols(const std::shared_ptr<NSArray>& value) {
  objc::send<void, "setVeryShortStandaloneMonthSymbols:">(Id(), idOf(value));
}

std::shared_ptr<NSArray> NSDateFormatter::VeryShortStandaloneWeekdaySymbols() const {
  return wrapOrNil<NSArray>(objc::send<::id, "veryShortStandaloneWeekdaySymbols">(Id()));
}

void NSDateFormatter::VeryShortStandaloneWeekdaySymbols(const std::shared_ptr<NSArray>& value) {
  objc::send<void, "setVeryShortStandaloneWeekdaySymbols:">(Id(), idOf(value));
}

std::shared_ptr<NSArray> NSDateFormatter::VeryShortWeekdaySymbols() const {
  return wrapOrNil<NSArray>(objc::send<::id, "veryShortWeekdaySymbols">(Id()));
}

void NSDateFormatter::VeryShortWeekdaySymbols(const std::shared_ptr<NSArray>& value) {
  objc::send<void, "setVeryShortWeekdaySymbols:">(Id(), idOf(value));
}

// Sunday comes first in the Gregorian list, whatever day the locale starts its week on, so
// NSDateComponents weekday 1 is at index 0.
std::shared_ptr<NSArray> NSDateFormatter::WeekdaySymbols() const {
  return wrapOrNil<NSArray>(objc::send<::id, "weekdaySymbols">(Id()));
}

void NSDateFormatter::WeekdaySymbols(const std::shared_ptr<NSArray>& value) {
  objc::send<void, "setWeekdaySymbols:">(Id(), idOf(value));
}

}  // namespace Cocoa
