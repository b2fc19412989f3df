// The parts of a native date or span: era, year, month, day, time, weeks, weekday, quarter and
// leap month, with the calendar and time zone they belong to. Numbers travel at 64 bits; the
// platform's marker of a part that is not set passes through unchanged.
#pragma once

#include "native/core/NSObject.h"
#include "native/foundation/NSDate.h"
#include "native/foundation/NSTimeZone.h"

#include <cstdint>
#include <memory>

namespace Cocoa {

class NSCalendar;

class NSDateComponents : public NSObject {
 public:
  using NSObject::NSObject;
  std::shared_ptr<NSCalendar> Calendar() const;
  // An absent calendar or zone is sent as nil.
  void Calendar(const std::shared_ptr<NSCalendar>& calendar);
  // The date the parts describe in their calendar; nullptr when they describe none.
  std::shared_ptr<NSDate> DateComponent() const;
  std::int64_t Day() const;
  void Day(std::int64_t value);
  std::int64_t Era() const;
  void Era(std::int64_t value);
  std::int64_t Hour() const;
  void Hour(std::int64_t value);
  bool isLeapMonth() const;
  void isLeapMonth(bool leap);
  std::int64_t Minute() const;
  void Minute(std::int64_t value);
  std::int64_t Month() const;
  void Month(std::int64_t value);
  std::int64_t Quarter() const;
  void Quarter(std::int64_t value);
  std::int64_t Second() const;
  void Second(std::int64_t value);
  std::shared_ptr<NSTimeZone> TimeZone() const;
  void TimeZone(const std::shared_ptr<NSTimeZone>& zone);
  std::int64_t Week() const;
  void Week(std::int64_t value);
  std::int64_t Weekday() const;
  void Weekday(std::int64_t value);
  std::int64_t WeekdayOrdinal() const;
  void WeekdayOrdinal(std::int64_t value);
  std::int64_t WeekOfMonth() const;
  void WeekOfMonth(std::int64_t value);
  std::int64_t WeekOfYear() const;
  void WeekOfYear(std::int64_t value);
  std::int64_t Year() const;
  void Year(std::int64_t value);
  std::int64_t YearForWeekOfYear() const;
  void YearForWeekOfYear(std::int64_t value);
};

}  // namespace Cocoa
