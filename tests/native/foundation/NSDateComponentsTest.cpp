/*
 * Checks that date components store what they are given and turn into a date through their
 * calendar. One table pairs the getter and setter of the number parts and runs them all through
 * the same round trip; the second test sets calendar, zone and day together and compares the
 * result with what the calendar itself computes.
 */
#include "native/foundation/NSDateComponents.h"

#include "BerlinTime.h"
#include "native/foundation/NSCalendar.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Cocoa::NSCalendar;
using Cocoa::NSDateComponents;
using foundation_test::BerlinTime;

// Allocates and initializes the native object by class name, then wraps it, which gives components
// with no part set yet.
NSDateComponents newComponents() {
  return NSDateComponents(Cocoa::NSObject::Initialize(Cocoa::NSObject::Allocate("NSDateComponents")), true);
}

TEST_F(BerlinTime, NumberComponentsKeepAllSixtyFourBits) {
  struct Case {
    const char* part;
    // Getter and setter share one name, so the member pointer types of these two fields select the
    // overload that each table entry means.
    std::int64_t (NSDateComponents::*get)() const;
    void (NSDateComponents::*set)(std::int64_t);
  };
  const Case cases[] = {
      {"day", &NSDateComponents::Day, &NSDateComponents::Day},
      {"era", &NSDateComponents::Era, &NSDateComponents::Era},
      {"hour", &NSDateComponents::Hour, &NSDateComponents::Hour},
      {"minute", &NSDateComponents::Minute, &NSDateComponents::Minute},
      {"month", &NSDateComponents::Month, &NSDateComponents::Month},
      {"quarter", &NSDateComponents::Quarter, &NSDateComponents::Quarter},
      {"second", &NSDateComponents::Second, &NSDateComponents::Second},
      {"week", &NSDateComponents::Week, &NSDateComponents::Week},
      {"weekday", &NSDateComponents::Weekday, &NSDateComponents::Weekday},
      {"weekday ordinal", &NSDateComponents::WeekdayOrdinal, &NSDateComponents::WeekdayOrdinal},
      {"week of month", &NSDateComponents::WeekOfMonth, &NSDateComponents::WeekOfMonth},
      {"week of year", &NSDateComponents::WeekOfYear, &NSDateComponents::WeekOfYear},
      {"year", &NSDateComponents::Year, &NSDateComponents::Year},
      {"year for week of year", &NSDateComponents::YearForWeekOfYear, &NSDateComponents::YearForWeekOfYear},
  };
  // The platform's marker of a part that is not set.
  constexpr std::int64_t notSet = std::numeric_limits<std::int64_t>::max();
  // Every part gets fresh components, so that the unset marker is read before anything has been
  // stored. The value 1 << 40 does not fit in 32 bits and would come back changed if a setter or
  // getter narrowed it; storing the marker itself must work too.
  for (const Case& c : cases) {
    NSDateComponents parts = newComponents();
    EXPECT_EQ((parts.*c.get)(), notSet) << c.part;
    for (const std::int64_t value : {std::int64_t{3}, std::int64_t{-2}, std::int64_t{1} << 40, notSet}) {
      (parts.*c.set)(value);
      EXPECT_EQ((parts.*c.get)(), value) << c.part;
    }
  }
  NSDateComponents parts = newComponents();
  EXPECT_FALSE(parts.isLeapMonth());
  parts.isLeapMonth(true);
  EXPECT_TRUE(parts.isLeapMonth());
  parts.isLeapMonth(false);
  EXPECT_FALSE(parts.isLeapMonth());
}

TEST_F(BerlinTime, CalendarZoneAndDateOfComponents) {
  NSDateComponents parts = newComponents();
  // Without a calendar there is nothing to work out a date with, so the answer is null rather than
  // a default date.
  EXPECT_EQ(parts.Calendar(), nullptr);
  EXPECT_EQ(parts.TimeZone(), nullptr);
  EXPECT_EQ(parts.DateComponent(), nullptr);

  const auto gregorian = std::make_shared<NSCalendar>("gregorian");
  parts.Calendar(gregorian);
  parts.TimeZone(Cocoa::NSTimeZone::CreateFromName("Asia/Tokyo"));
  parts.Year(2024);
  parts.Month(3);
  parts.Day(1);
  ASSERT_NE(parts.Calendar(), nullptr);
  EXPECT_EQ(parts.Calendar()->Identifier(), "gregorian");
  EXPECT_EQ(parts.TimeZone()->Name(), "Asia/Tokyo");
  const auto date = parts.DateComponent();
  ASSERT_NE(date, nullptr);
  // The expected moment comes from the calendar, fed through a second wrapper around the same
  // native components, so both sides see the same zone and parts.
  EXPECT_EQ(date->TimeIntervalSince1970(),
            gregorian->DateFromComponents(std::make_shared<NSDateComponents>(parts.Id(), false))->TimeIntervalSince1970());

  // Null removes a calendar or zone that was set before, and the getters answer null again.
  parts.Calendar(nullptr);
  parts.TimeZone(nullptr);
  EXPECT_EQ(parts.Calendar(), nullptr);
  EXPECT_EQ(parts.TimeZone(), nullptr);
}

}  // namespace
