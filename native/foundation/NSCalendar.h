// A native calendar: splits dates into components and back, and measures calendar units. Unit
// and option arguments are the platform's flags, passed through unchanged.
#pragma once

#include "native/core/NSObject.h"
#include "native/core/NSRange.h"
#include "native/foundation/NSDate.h"
#include "native/foundation/NSLocale.h"
#include "native/foundation/NSTimeZone.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Cocoa {

class NSDateComponents;

class NSCalendar : public NSObject {
 public:
  using NSObject::NSObject;
  // "initWithCalendarIdentifier:"; whatever the platform answers is kept, nil included.
  explicit NSCalendar(const std::string& identifier);

  static std::shared_ptr<NSCalendar> CurrentCalendar();
  static std::shared_ptr<NSCalendar> AutoupdatingCurrentCalendar();

  // Absent dates and components are sent as nil; nullptr when the platform answers nil.
  std::shared_ptr<NSDateComponents> Components(std::uint32_t units, const std::shared_ptr<NSDate>& date) const;
  // The span from one date to another, with no options.
  std::shared_ptr<NSDateComponents> Components(std::uint32_t units, const std::shared_ptr<NSDate>& start,
                                               const std::shared_ptr<NSDate>& end) const;
  std::shared_ptr<NSDate> DateByAddingComponents(const std::shared_ptr<NSDateComponents>& components,
                                                 const std::shared_ptr<NSDate>& date, std::uint32_t options) const;
  std::shared_ptr<NSDate> DateFromComponents(const std::shared_ptr<NSDateComponents>& components) const;
  NSRange MaximumRangeOfUnit(std::uint32_t unit) const;
  NSRange MinimumRangeOfUnit(std::uint32_t unit) const;
  // The low 32 bits of the platform's answer.
  std::uint32_t OrdinalityOfUnit(std::uint32_t smaller, std::uint32_t larger, const std::shared_ptr<NSDate>& date) const;
  NSRange RangeOfUnit(std::uint32_t smaller, std::uint32_t larger, const std::shared_ptr<NSDate>& date) const;

  std::uint32_t FirstWeekday() const;
  void FirstWeekday(std::uint32_t weekday);
  std::string Identifier() const;
  std::shared_ptr<NSLocale> Locale() const;
  // An absent locale or zone is sent as nil.
  void Locale(const std::shared_ptr<NSLocale>& locale);
  std::uint32_t MinimumDaysInFirstWeek() const;
  void MinimumDaysInFirstWeek(std::uint32_t days);
  std::shared_ptr<NSTimeZone> TimeZone() const;
  void TimeZone(const std::shared_ptr<NSTimeZone>& zone);

 private:
  static Class ClassRef();
};

}  // namespace Cocoa
