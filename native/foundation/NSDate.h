// A native date: a moment, with no time zone of its own.
#pragma once

#include "native/core/NSObject.h"
#include "platform/framework/runtime/Date.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Cocoa {

class NSDictionary;
class NSLocale;
class NSTimeZone;

class NSDate : public NSObject {
 public:
  using NSObject::NSObject;
  // The present moment ("init").
  NSDate();
  // The moment of a framework date; a nullptr date raises NilObjectException.
  explicit NSDate(const std::shared_ptr<Date>& date);
  // The moment that many seconds from now.
  explicit NSDate(double secondsFromNow);
  // The moment that many seconds after another date; an absent date is sent as nil.
  NSDate(double seconds, const std::shared_ptr<NSDate>& since);

  // The present moment, wrapped whatever the platform answers.
  static std::shared_ptr<NSDate> Now();
  // nullptr when the platform answers nil.
  static std::shared_ptr<NSDate> DateSince1970(double seconds);
  static std::shared_ptr<NSDate> DateSinceNow(double seconds);
  static std::shared_ptr<NSDate> DateSinceReference(double seconds);
  static std::shared_ptr<NSDate> DateSince(double seconds, const std::shared_ptr<NSDate>& since);
  static std::shared_ptr<NSDate> DistantFuture();
  static std::shared_ptr<NSDate> DistantPast();

  // Absent date, locale, time zone and dictionary arguments are sent as nil.
  std::shared_ptr<NSDate> AddTimeInterval(double seconds) const;
  // The platform's ordering: -1, 0 or 1.
  std::int64_t Compare(const std::shared_ptr<NSDate>& other) const;
  using NSObject::Description;
  std::string Description(const std::shared_ptr<NSLocale>& locale) const;
  std::string Description(const std::string& calendarFormat, const std::shared_ptr<NSTimeZone>& zone,
                          const std::shared_ptr<NSDictionary>& localeDictionary) const;
  // This wrapper when the platform picks this date (nullptr for one not held by a shared_ptr),
  // else `other` as given; nullptr for nil.
  std::shared_ptr<NSDate> Earlier(const std::shared_ptr<NSDate>& other) const;
  std::shared_ptr<NSDate> later(const std::shared_ptr<NSDate>& other) const;
  bool IsEqual(const std::shared_ptr<NSDate>& other) const;
  // Seconds from now to this date, and from another date to this date.
  double TimeInterval() const;
  double TimeInterval(const std::shared_ptr<NSDate>& other) const;
  double TimeIntervalSince1970() const;
  double TimeIntervalSinceReference() const;

  // The moment as a framework date in the local time zone's offset at that moment.
  std::shared_ptr<Date> DateValue() const;
  Variant VariantValue() const override;

 private:
  static Class ClassRef();
  // The earlier or later of the two, by the platform's answer to `pick`.
  std::shared_ptr<NSDate> either(SEL pick, const std::shared_ptr<NSDate>& other) const;
};

}  // namespace Cocoa
