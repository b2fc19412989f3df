/*
 * Wraps Cocoa's date object and converts between it and the framework's Date, which counts
 * wall-clock seconds from 1904 together with an offset in hours. Going in, since1970 takes off the
 * offset and the epoch gap before the native initialiser is sent; coming out, DateValue adds the
 * gap back and sets the local offset for that moment. The remaining methods mostly forward one
 * message to the wrapped object or to the class. Constructors pass true with the owned object that
 * alloc and init return, while Now passes false for an answer it does not own.
 */
#include "native/foundation/NSDate.h"

#include "native/core/ClassNames.h"
#include "native/core/Wrapping.h"
#include "native/foundation/NSDictionary.h"
#include "native/foundation/NSLocale.h"
#include "native/foundation/NSTimeZone.h"
#include "platform/objc/Strings.h"

#include <cmath>
#include <ctime>

namespace Cocoa {

namespace {

// Seconds from 1904-01-01 to 1970-01-01, the framework's and the platform's epochs.
constexpr double frameworkEpochOffset = 2082844800.0;

double since1970(const std::shared_ptr<Date>& date) {
  if (!date) throw NilObjectException("NSDate: the date is Nil");
  // TotalSeconds is local clock time, so the offset must come off as well as the epoch gap. For
  // 1970-01-01 01:00 at offset 1, 2082848400 - 3600 - 2082844800 gives 0.
  return date->TotalSeconds() - date->GMTOffset() * 3600.0 - frameworkEpochOffset;
}

}  // namespace

Class NSDate::ClassRef() { return objc::cls<"NSDate">(); }

NSDate::NSDate() : NSObject(Initialize(Allocate("NSDate")), true) {}

NSDate::NSDate(const std::shared_ptr<Date>& date)
    : NSObject(objc::send<::id, "initWithTimeIntervalSince1970:">(Allocate("NSDate"), since1970(date)), true) {}

NSDate::NSDate(double secondsFromNow)
    : NSObject(objc::send<::id, "initWithTimeIntervalSinceNow:">(Allocate("NSDate"), secondsFromNow), true) {}

NSDate::NSDate(double seconds, const std::shared_ptr<NSDate>& since)
    : NSObject(objc::send<::id, "initWithTimeInterval:sinceDate:">(Allocate("NSDate"), seconds, idOf(since)), true) {}

std::shared_ptr<NSDate> NSDate::Now() {
  return std::make_shared<NSDate>(objc::send<::id, "date">(NSClassFromString("NSDate")), false);
}

std::shared_ptr<NSDate> NSDate::DateSince1970(double seconds) {
  return wrapOrNil<NSDate>(objc::send<::id, "dateWithTimeIntervalSince1970:">(ClassRef(), seconds));
}

std::shared_ptr<NSDate> NSDate::DateSinceNow(double seconds) {
  return wrapOrNil<NSDate>(objc::send<::id, "dateWithTimeIntervalSinceNow:">(ClassRef(), seconds));
}

// Cocoa's reference date is 2001-01-01 00:00 UTC, so 0 here is the same moment as 978307200 passed
// to DateSince1970.
std::shared_ptr<NSDate> NSDate::DateSinceReference(double seconds) {
  return wrapOrNil<NSDate>(objc::send<::id, "dateWithTimeIntervalSinceReferenceDate:">(ClassRef(), seconds));
}

std::shared_ptr<NSDate> NSDate::DateSince(double seconds, const std::shared_ptr<NSDate>& since) {
  return wrapOrNil<NSDate>(objc::send<::id, "dateWithTimeInterval:sinceDate:">(ClassRef(), seconds, idOf(since)));
}

std::shared_ptr<NSDate> NSDate::DistantFuture() { return wrapOrNil<NSDate>(objc::send<::id, "distantFuture">(ClassRef())); }

std::shared_ptr<NSDate> NSDate::DistantPast() { return wrapOrNil<NSDate>(objc::send<::id, "distantPast">(ClassRef())); }

std::shared_ptr<NSDate> NSDate::AddTimeInterval(double seconds) const {
  return wrapOrNil<NSDate>(objc::send<::id, "dateByAddingTimeInterval:">(Id(), seconds));
}

std::int64_t NSDate::Compare(const std::shared_ptr<NSDate>& other) const {
  return objc::send<long, "compare:">(Id(), idOf(other));
}

std::string NSDate::Description(const std::shared_ptr<NSLocale>& locale) const {
  return objc::text(objc::send<::id, "descriptionWithLocale:">(Id(), idOf(locale)));
}

// calendarFormat takes percent conversions such as %Y-%m-%d, not the yyyy-MM-dd patterns of a
// modern NSDateFormatter.
std::string NSDate::Description(const std::string& calendarFormat, const std::shared_ptr<NSTimeZone>& zone,
                                const std::shared_ptr<NSDictionary>& localeDictionary) const {
  return objc::text(objc::send<::id, "descriptionWithCalendarFormat:timeZone:locale:">(
      Id(), objc::string(calendarFormat), idOf(zone), idOf(localeDictionary)));
}

std::shared_ptr<NSDate> NSDate::either(SEL pick, const std::shared_ptr<NSDate>& other) const {
  ::id picked = objc::send<::id>(Id(), pick, idOf(other));
  if (picked == nullptr) return nullptr;
  // The platform answers with one of the two objects it was given, so comparing pointers tells
  // which wrapper to return and no new one is made.
  if (picked != Id()) return other;
  // In a const method weak_from_this leads to a const base pointer, so it is cast down to NSDate
  // and then loses its const to fit the return type.
  return std::const_pointer_cast<NSDate>(std::static_pointer_cast<const NSDate>(weak_from_this().lock()));
}

std::shared_ptr<NSDate> NSDate::Earlier(const std::shared_ptr<NSDate>& other) const {
  return either(objc::sel<"earlierDate:">(), other);
}

std::shared_ptr<NSDate> NSDate::later(const std::shared_ptr<NSDate>& other) const {
  return either(objc::sel<"laterDate:">(), other);
}

bool NSDate::IsEqual(const std::shared_ptr<NSDate>& other) const {
  return objc::send<BOOL, "isEqualToDate:">(Id(), idOf(other)) != 0;
}

double NSDate::TimeInterval() const { return objc::send<double, "timeIntervalSinceNow">(Id()); }

double NSDate::TimeInterval(const std::shared_ptr<NSDate>& other) const {
  return objc::send<double, "timeIntervalSinceDate:">(Id(), idOf(other));
}

double NSDate::TimeIntervalSince1970() const { return objc::send<double, "timeIntervalSince1970">(Id()); }

double NSDate::TimeIntervalSinceReference() const { return objc::send<double, "timeIntervalSinceReferenceDate">(Id()); }

std::shared_ptr<Date> NSDate::DateValue() const {
  const double seconds = TimeIntervalSince1970();
  auto date = std::make_shared<Date>();
  // The offset is 0 while the UTC seconds go in. The local offset set at the end must then carry
  // TotalSeconds with it, or since1970 would not give the same moment back.
  date->GMTOffset(0);
  date->TotalSeconds(seconds + frameworkEpochOffset);
  // localtime_r need not read the zone settings itself, so tzset picks up a changed TZ first.
  tzset();
  // Flooring keeps moments before 1970 in the right second: -0.5 becomes -1, where a plain cast
  // would give 0.
  const std::time_t whole = static_cast<std::time_t>(std::floor(seconds));
  std::tm local{};
  localtime_r(&whole, &local);
  // tm_gmtoff is seconds east of UTC, and dividing by a double keeps part hours: 19800 gives 5.5.
  date->GMTOffset(static_cast<double>(local.tm_gmtoff) / 3600.0);
  return date;
}

Variant NSDate::VariantValue() const { return Variant(DateValue()); }

}  // namespace Cocoa
