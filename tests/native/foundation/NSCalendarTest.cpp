/*
 * Exercises the calendar wrapper in two ways. The first tests ask real Gregorian calendars to
 * split, build and move dates, with results that hold for Berlin time. The later ones use a native
 * subclass whose methods store their arguments in one shared record, so a test makes a call
 * through the wrapper and then reads what arrived on the native side. That shows how 32-bit units
 * and options are widened and how wide answers are cut down.
 */
#include "native/foundation/NSCalendar.h"

#include "BerlinTime.h"
#include "CalendarUnits.h"
#include "native/foundation/NSDateComponents.h"
#include "platform/objc/ClassBuilder.h"

#include <gtest/gtest.h>

namespace {

using Cocoa::NSCalendar;
using Cocoa::NSDate;
using Cocoa::NSDateComponents;
using foundation_test::berlinSummerNoon;
using foundation_test::BerlinTime;
namespace unit = foundation_test;

// Gives a new object on each call, so fields set for one date cannot leak into the next. A test
// sets just the fields its calculation needs.
std::shared_ptr<NSDateComponents> newComponents() {
  return std::make_shared<NSDateComponents>(Cocoa::NSObject::Initialize(Cocoa::NSObject::Allocate("NSDateComponents")), true);
}

TEST_F(BerlinTime, CalendarsComeByIdentifierAndFromTheUser) {
  const NSCalendar gregorian("gregorian");
  ASSERT_NE(gregorian.Id(), nullptr);
  EXPECT_EQ(gregorian.Identifier(), "gregorian");
  EXPECT_EQ(gregorian.TimeZone()->Name(), "Europe/Berlin");
  for (const auto& calendar : {NSCalendar::CurrentCalendar(), NSCalendar::AutoupdatingCurrentCalendar()}) {
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->TimeZone()->Name(), "Europe/Berlin");
  }
}

TEST_F(BerlinTime, ADateSplitsIntoItsComponents) {
  const NSCalendar gregorian("gregorian");
  const std::uint32_t all = unit::era | unit::year | unit::month | unit::day | unit::hour | unit::minute | unit::second |
                            unit::weekday | unit::weekdayOrdinal | unit::quarter | unit::weekOfMonth | unit::weekOfYear |
                            unit::yearForWeekOfYear;
  // The extra 61 seconds move noon to 12:01:01, so minute and second are checked against 1 and not
  // against a zero that an unfilled field might also give.
  const auto parts = gregorian.Components(all, NSDate::DateSince1970(berlinSummerNoon + 61));
  ASSERT_NE(parts, nullptr);
  struct Case {
    const char* part;
    // The getters share their names with setters such as Year(2024); this member pointer type
    // picks the const overload without arguments.
    std::int64_t (NSDateComponents::*read)() const;
    std::int64_t value;
  };
  // Weekdays count from Sunday as 1, so Monday is 2. The date is 1 July 2024, the first Monday of
  // its month, hence ordinal 1, and July opens quarter 3.
  const Case cases[] = {
      {"era", &NSDateComponents::Era, 1},
      {"year", &NSDateComponents::Year, 2024},
      {"month", &NSDateComponents::Month, 7},
      {"day", &NSDateComponents::Day, 1},
      {"hour", &NSDateComponents::Hour, 12},
      {"minute", &NSDateComponents::Minute, 1},
      {"second", &NSDateComponents::Second, 1},
      {"weekday (Monday)", &NSDateComponents::Weekday, 2},
      {"weekday ordinal", &NSDateComponents::WeekdayOrdinal, 1},
      {"quarter", &NSDateComponents::Quarter, 3},
      {"week of month", &NSDateComponents::WeekOfMonth, 1},
      {"week of year", &NSDateComponents::WeekOfYear, 27},
      {"year for week of year", &NSDateComponents::YearForWeekOfYear, 2024},
  };
  for (const Case& c : cases) EXPECT_EQ(((*parts).*c.read)(), c.value) << c.part;

  // Months are not asked for, so the days do not carry: 1 July to 10 August is 40 days, not one
  // month and 9 days. Both ends lie in summer time, which keeps every day at 86400 seconds.
  const auto span = gregorian.Components(unit::day | unit::hour, NSDate::DateSince1970(berlinSummerNoon),
                                         NSDate::DateSince1970(berlinSummerNoon + 40 * 86400 + 5 * 3600));
  ASSERT_NE(span, nullptr);
  EXPECT_EQ(span->Day(), 40);
  EXPECT_EQ(span->Hour(), 5);
}

TEST_F(BerlinTime, ComponentsMakeAndMoveDates) {
  const NSCalendar gregorian("gregorian");
  const auto leapDay = newComponents();
  leapDay->Year(2024);
  leapDay->Month(2);
  leapDay->Day(29);
  leapDay->Hour(8);
  const auto made = gregorian.DateFromComponents(leapDay);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->TimeIntervalSince1970(), 1709190000);  // 08:00 in winter time

  // One month from 1 July is 1 August at the same local hour. July has 31 days and no clock
  // change, so the step equals 31 * 86400 seconds.
  const auto aMonth = newComponents();
  aMonth->Month(1);
  const auto moved = gregorian.DateByAddingComponents(aMonth, NSDate::DateSince1970(berlinSummerNoon), 0);
  ASSERT_NE(moved, nullptr);
  EXPECT_EQ(moved->TimeIntervalSince1970(), berlinSummerNoon + 31 * 86400);
}

TEST_F(BerlinTime, UnitRangesOfTheGregorianCalendar) {
  const NSCalendar gregorian("gregorian");
  struct Case {
    foundation_test::CalendarUnit unit;
    Cocoa::NSRange minimum;
    Cocoa::NSRange maximum;
  };
  // Each range is a first value and a count, so {0, 24} covers hours 0 to 23. Minimum and maximum
  // differ for days alone, because the shortest month has 28 and the longest 31.
  const Case cases[] = {
      {unit::month, {1, 12}, {1, 12}},
      {unit::day, {1, 28}, {1, 31}},
      {unit::hour, {0, 24}, {0, 24}},
      {unit::weekday, {1, 7}, {1, 7}},
  };
  for (const Case& c : cases) {
    const Cocoa::NSRange minimum = gregorian.MinimumRangeOfUnit(c.unit);
    const Cocoa::NSRange maximum = gregorian.MaximumRangeOfUnit(c.unit);
    EXPECT_EQ(minimum.location, c.minimum.location) << c.unit;
    EXPECT_EQ(minimum.length, c.minimum.length) << c.unit;
    EXPECT_EQ(maximum.location, c.maximum.location) << c.unit;
    EXPECT_EQ(maximum.length, c.maximum.length) << c.unit;
  }
}

TEST_F(BerlinTime, SettingsTravelAtTheirWidths) {
  NSCalendar gregorian("gregorian");
  gregorian.FirstWeekday(2);
  gregorian.MinimumDaysInFirstWeek(4);
  EXPECT_EQ(gregorian.FirstWeekday(), 2U);
  EXPECT_EQ(gregorian.MinimumDaysInFirstWeek(), 4U);
  // Widened without the sign: bit 31 stays a positive bit of the native word.
  gregorian.FirstWeekday(0x80000003U);
  // Sign extension would have turned 0x80000003 into 0xFFFFFFFF80000003 here.
  EXPECT_EQ((objc::send<unsigned long, "firstWeekday">(gregorian.Id())), 0x80000003UL);
  // Read back as the low 32 bits.
  objc::send<void, "setFirstWeekday:">(gregorian.Id(), 0x100000005UL);
  objc::send<void, "setMinimumDaysInFirstWeek:">(gregorian.Id(), 0x200000006UL);
  EXPECT_EQ(gregorian.FirstWeekday(), 5U);
  EXPECT_EQ(gregorian.MinimumDaysInFirstWeek(), 6U);

  gregorian.TimeZone(Cocoa::NSTimeZone::CreateFromName("Asia/Tokyo"));
  EXPECT_EQ(gregorian.TimeZone()->Name(), "Asia/Tokyo");
  // Null clears the zone; the getter then answers null and not the zone set before.
  gregorian.TimeZone(nullptr);
  EXPECT_EQ(gregorian.TimeZone(), nullptr);
  gregorian.Locale(std::make_shared<Cocoa::NSLocale>("de_DE"));
  EXPECT_EQ(gregorian.Locale()->LocaleIdentifier(), "de_DE@calendar=gregorian");
}

// A calendar that records what it is asked and answers values wider than 32 bits, since GNUstep
// answers 0 for every ordinality and range.
struct UnitQuestion {
  unsigned long smaller = 0;
  unsigned long larger = 0;
  ::id date = nullptr;
  // Starts at 1 so that a recorded 0 proves that a zero was passed. The recorders that receive no
  // options leave it at 1.
  unsigned long options = 1;
};
// Shared by all the recorders, which are plain functions and can capture nothing. Each call
// replaces the whole record, so read it before asking the calendar again.
UnitQuestion asked;

::id recordSpan(::id, SEL, unsigned long units, ::id start, ::id, unsigned long options) {
  // The units go into the smaller slot and the start date into date. Answering nil makes the
  // wrapper return a null pointer.
  asked = {units, 0, start, options};
  return nullptr;
}

::id recordAddition(::id, SEL, ::id, ::id date, unsigned long options) {
  asked = {0, 0, date, options};
  return nullptr;
}

unsigned long recordOrdinality(::id, SEL, unsigned long smaller, unsigned long larger, ::id date) {
  asked = {smaller, larger, date};
  // Bit 32 is set on purpose: cut to 32 bits, the answer is 7.
  return 0x100000007UL;
}

Cocoa::NSRange recordRange(::id, SEL, unsigned long smaller, unsigned long larger, ::id date) {
  asked = {smaller, larger, date};
  // Echoes the two units as location and length, so the answer itself reveals whether they arrived
  // in the right order.
  return {static_cast<std::int64_t>(smaller), static_cast<std::int64_t>(larger)};
}

NSCalendar recordingCalendar() {
  // The static local registers the class once, since the runtime does not accept a second class of
  // the same name. In the type strings the result comes first, then self and the selector (@:),
  // then the arguments; Q is a 64-bit unsigned integer. They must agree with the recorder
  // signatures.
  static Class made = objc::ClassBuilder("GRRecordingCalendar", "NSCalendar")
                          .method("ordinalityOfUnit:inUnit:forDate:", objc::implementation(recordOrdinality), "Q@:QQ@")
                          .method("rangeOfUnit:inUnit:forDate:", objc::implementation(recordRange), "{_NSRange=QQ}@:QQ@")
                          .method("components:fromDate:toDate:options:", objc::implementation(recordSpan), "@@:Q@@Q")
                          .method("dateByAddingComponents:toDate:options:", objc::implementation(recordAddition), "@@:@@Q")
                          .registerClass();
  return NSCalendar(objc::send<::id, "initWithCalendarIdentifier:">(Cocoa::NSObject::Allocate(made), objc::string("gregorian")),
                    true);
}

TEST_F(BerlinTime, UnitQuestionsPassUnitsUnsignedAndAnswerTheLowBits) {
  const NSCalendar calendar = recordingCalendar();
  const auto date = NSDate::DateSince1970(berlinSummerNoon);
  // The top bit tests the widening: 0x80000000 | day must arrive as 0x80000010, without ones in
  // the upper half.
  EXPECT_EQ(calendar.OrdinalityOfUnit(0x80000000U | unit::day, unit::year, date), 7U);
  EXPECT_EQ(asked.smaller, 0x80000010UL);
  EXPECT_EQ(asked.larger, static_cast<unsigned long>(unit::year));
  EXPECT_EQ(asked.date, date->Id());
  const Cocoa::NSRange range = calendar.RangeOfUnit(unit::day, unit::month, nullptr);
  EXPECT_EQ(range.location, unit::day);
  EXPECT_EQ(range.length, unit::month);
  EXPECT_EQ(asked.date, nullptr);
}

TEST_F(BerlinTime, SpansGoWithoutOptionsAndAdditionsWithTheirOwn) {
  const NSCalendar calendar = recordingCalendar();
  const auto date = NSDate::DateSince1970(berlinSummerNoon);
  EXPECT_EQ(calendar.Components(unit::day, date, date), nullptr);
  EXPECT_EQ(asked.options, 0UL);
  EXPECT_EQ(asked.date, date->Id());
  // Null components are passed on and the call still reaches the recorder, with the top bit of the
  // options widened as an unsigned value.
  EXPECT_EQ(calendar.DateByAddingComponents(nullptr, date, 0x80000001U), nullptr);
  EXPECT_EQ(asked.options, 0x80000001UL);
}

}  // namespace
