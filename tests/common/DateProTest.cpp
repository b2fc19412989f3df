/*
 * Checks a date's text forms, its offset and its day arithmetic. Most tests start from one fixed
 * Monday in May, apply a reader or a step, and compare the clock and the offset separately. A
 * reader that refuses a text must throw and leave the date as it was, so such tests check the old
 * value after the exception. Tests that depend on the local zone set it before they make a date,
 * since a date made without an offset takes the local one.
 */
#include "common/DatePro.h"
#include "platform/framework/runtime/Exceptions.h"
#include "tests/common/TimeZone.h"

#include <gtest/gtest.h>

namespace {

using common_test::TimeZone;

// 09:04:05 on Monday 1 May 2017 in the given offset.
DatePro mayFirst(double offset) { return DatePro(Date(2017, 5, 1, 9, 4, 5, offset)); }

// The SQL text carries no offset, so the offset is compared on its own; otherwise the right clock
// in the wrong zone would pass. The context names the failing row.
void expectClock(const DatePro& date, int year, int month, int day, int hour, int minute, int second, double offset,
                 const std::string& context) {
  EXPECT_EQ(date.SQLDateTime(), Date(year, month, day, hour, minute, second, offset).SQLDateTime()) << context;
  EXPECT_DOUBLE_EQ(date.GMTOffset(), offset) << context;
}

// The fraction of the offset becomes minutes, 0.75 giving 45, and the sign stands for the whole
// offset, so -3.5 is -03:30. Offset 0 is Z in one form and +0000 in the other.
TEST(DatePro, WritesISO8601AndRFC2822InTheDatesOffset) {
  const struct {
    double offset;
    const char* iso;
    const char* rfc;
  } cases[] = {
      {0, "2017-05-01T09:04:05Z", "Mon, 1 May 2017 09:04:05 +0000"},
      {2, "2017-05-01T09:04:05+02:00", "Mon, 1 May 2017 09:04:05 +0200"},
      {-5, "2017-05-01T09:04:05-05:00", "Mon, 1 May 2017 09:04:05 -0500"},
      {5.5, "2017-05-01T09:04:05+05:30", "Mon, 1 May 2017 09:04:05 +0530"},
      {-3.5, "2017-05-01T09:04:05-03:30", "Mon, 1 May 2017 09:04:05 -0330"},
      {5.75, "2017-05-01T09:04:05+05:45", "Mon, 1 May 2017 09:04:05 +0545"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(mayFirst(c.offset).ISO8601(), c.iso);
    EXPECT_EQ(mayFirst(c.offset).RFC2822(), c.rfc);
  }
  EXPECT_EQ(DatePro(Date(2017, 1, 5, 9, 4, 5, -5)).RFC2822(), "Thu, 5 Jan 2017 09:04:05 -0500");
}

TEST(DatePro, ReadsISO8601DateTimes) {
  const struct {
    const char* text;
    int hour;
    double offset;
  } cases[] = {
      {"2017-05-01T09:04:05Z", 9, 0},
      {"2017-05-01t09:04:05z", 9, 0},
      {"2017-05-01T09:04:05Z00", 9, 0},
      {"2017-05-01T09:04:05+02:00", 9, 2},
      {"2017-05-01 09:04:05-05:00", 9, -5},
      {"2017-05-01T09:04:05.250+02:00", 9, 2},
      {"2017-05-01T09:04:05+05:30", 9, 5.5},
      {"2017-05-01T23:04:05-03:30", 23, -3.5},
  };
  for (const auto& c : cases) {
    // No row has offset 7, so an offset left over from before the reading would be noticed.
    DatePro date = mayFirst(7);
    date.ISO8601(c.text);
    expectClock(date, 2017, 5, 1, c.hour, 4, 5, c.offset, c.text);
  }
  // The moment is right, not only the fields.
  DatePro utc, india;
  // 09:04:05 at +05:30 is 03:34:05 UTC, so the two dates differ in each field of hour and minute
  // yet compare as equal.
  utc.ISO8601("2017-05-01T03:34:05Z");
  india.ISO8601("2017-05-01T09:04:05+05:30");
  EXPECT_EQ(utc.Compare(india), 0);
}

TEST(DatePro, ISO8601RoundTripsAcrossZonesAndDaylightSaving) {
  TimeZone zone("Europe/Berlin");
  // Berlin is at +1 in January and +2 in July. A date made without an offset must take the one in
  // force on its own day, not today's.
  for (auto [month, offset] : {std::pair{1, 1.0}, std::pair{7, 2.0}}) {
    DatePro local(Date(2017, month, 15, 12, 0, 0));
    EXPECT_DOUBLE_EQ(local.GMTOffset(), offset);
    DatePro read;
    read.ISO8601(local.ISO8601());
    EXPECT_EQ(read.ISO8601(), local.ISO8601());
    EXPECT_EQ(read.Compare(local), 0);
  }
}

// Parts the text leaves out stay as they were: "2016" keeps 1 May. A full date may have single
// digits, as in "2016-2-9", though a year and month may not: "2017-5" is refused below.
TEST(DatePro, ReadsDateOnlyFormsKeepingTimeAndOffset) {
  const struct {
    const char* text;
    int year, month, day;
  } cases[] = {
      {"2016", 2016, 5, 1},
      {"2016-02", 2016, 2, 1},
      {"2016-2-9", 2016, 2, 9},
      {"2016-12-31", 2016, 12, 31},
      {"2016-02-29", 2016, 2, 29},
      {"2000-02-29", 2000, 2, 29},  // every 400 years a century is a leap year
  };
  for (const auto& c : cases) {
    DatePro date = mayFirst(2);
    date.ISO8601(c.text);
    expectClock(date, c.year, c.month, c.day, 9, 4, 5, 2, c.text);
  }
  // A kept 31st becomes the last day of a shorter month instead of rolling into the next.
  DatePro end(Date(2017, 1, 31, 10, 0, 0, 0));
  end.ISO8601("2017-02");
  EXPECT_EQ(end.SQLDate(), "2017-02-28");
}

// A time needs a zone, and its offset a colon. The day must exist: 1900 and 2100 are divisible by
// 100 but not by 400, so they have no 29 February. Offsets end at 24:00 and their minutes at 59,
// so +24:01 and +05:60 are refused.
TEST(DatePro, RefusesOtherTextsAndStaysUnchanged) {
  for (const char* text : {"", "2017-05-01T09:04:05", "20170501", "2017-13-01", "2017-02-30", "2017-02-29",
                           "1900-02-29", "2100-02-29", "2017-5", "May 2017", "2017-05-01T09:04:05+0200", "2017-05-01T09:04:05+02:00 extra", "abcd",
                           "2017-05-01T09:04:05+24:01", "2017-05-01T09:04:05-25:00", "2017-05-01T09:04:05+05:60"}) {
    DatePro date = mayFirst(2);
    EXPECT_THROW(date.ISO8601(text), UnsupportedFormatException) << text;
    expectClock(date, 2017, 5, 1, 9, 4, 5, 2, text);
  }
}

// The readers cut their text at fixed places or at colons, so "9e99" arrives as a year, an hour or
// a second. It is a valid number too large for an int, and must be refused before it is converted.
// In the last row the bad part comes after a good hour and minute, which must not have been
// stored.
TEST(DatePro, NumbersBeyondAnIntegerAreRefusedAndChangeNothing) {
  const struct {
    // The names are overloaded as getter and setter; this type picks the one that takes a text.
    void (DatePro::*read)(const std::string&);
    const char* text;
  } cases[] = {
      {&DatePro::YMD, "9e99"},
      {&DatePro::YMDHMS, "9e990101000000"},
      {&DatePro::SQLTime, "9e99:00:00"},
      {&DatePro::SQLTime, "00:00:-9e99"},
  };
  for (const auto& c : cases) {
    DatePro date = mayFirst(2);
    EXPECT_THROW((date.*c.read)(c.text), UnsupportedFormatException) << c.text;
    expectClock(date, 2017, 5, 1, 9, 4, 5, 2, c.text);
  }
}

TEST(DatePro, RFC2822WritesFourDigitYears) {
  const std::string text = DatePro(Date(17, 5, 1, 9, 4, 5, 0)).RFC2822();
  // The search starts at the month, so the weekday and day of a year this early are not tested.
  EXPECT_NE(text.find(" May 0017 09:04:05 +0000"), std::string::npos) << text;
}

// The limits themselves are allowed: years 0 to 9999 and offsets up to 24 hours either way. Beyond
// them the writer throws, because its own reader would not take the text back.
TEST(DatePro, WritesOnlyTextsItsReaderReadsBack) {
  const struct {
    Date date;
    const char* iso;  // nullptr: refused
  } cases[] = {
      {Date(9999, 12, 31, 23, 59, 59, 24), "9999-12-31T23:59:59+24:00"},
      {Date(0, 1, 1, 0, 0, 0, -24), "0000-01-01T00:00:00-24:00"},
      {Date(10000, 5, 1, 9, 4, 5, 0), nullptr},
      {Date(-1, 5, 1, 9, 4, 5, 0), nullptr},
      {Date(2017, 5, 1, 9, 4, 5, 24.5), nullptr},
      {Date(2017, 5, 1, 9, 4, 5, -100.65), nullptr},
  };
  for (const auto& c : cases) {
    DatePro date(c.date);
    if (c.iso == nullptr) {
      EXPECT_THROW(date.ISO8601(), UnsupportedFormatException) << date.SQLDateTime() << " " << date.GMTOffset();
      continue;
    }
    ASSERT_EQ(date.ISO8601(), c.iso);
    DatePro read;
    read.ISO8601(c.iso);
    EXPECT_EQ(read.Compare(date), 0) << c.iso;
    EXPECT_EQ(read.ISO8601(), c.iso);
  }
}

TEST(DatePro, CompactAndFileForms) {
  DatePro date = mayFirst(2);
  EXPECT_EQ(date.SQLTime(), "09:04:05");
  EXPECT_EQ(date.YMD(), "20170501");
  EXPECT_EQ(date.YMDHMS(), "20170501090405");
  EXPECT_EQ(date.FileTimeStamp(), "2017-05-01_09-04-05");

  // From here each step works on the date the one before left: YMD keeps the time, YMDHMS replaces
  // both parts, and SQLTime keeps the day.
  date.YMD("20161231");
  expectClock(date, 2016, 12, 31, 9, 4, 5, 2, "YMD");
  date.YMDHMS("20170102030405");
  expectClock(date, 2017, 1, 2, 3, 4, 5, 2, "YMDHMS");
  date.SQLTime("7:8:9");
  expectClock(date, 2017, 1, 2, 7, 8, 9, 2, "SQLTime");
  // Too few parts give a different exception from a number that is too large.
  EXPECT_THROW(date.SQLTime("7:8"), OutOfBoundsException);
  expectClock(date, 2017, 1, 2, 7, 8, 9, 2, "SQLTime refused");
  // Month 0 of 2017 is December 2016, and its day 0 is the day before 1 December, hence 30
  // November.
  date.YMD("2017");  // month and day 0 roll back to the last day of the year before
  EXPECT_EQ(date.SQLDate(), "2016-11-30");
}

TEST(DatePro, UnixEpochAndDayArithmetic) {
  DatePro date(Date(1970, 1, 1, 0, 0, 0, 0));
  EXPECT_DOUBLE_EQ(date.UnixEpoch(), 0);
  date.UnixEpoch(0);
  // The two counts have different starts: 2082844800 seconds are 24107 days of 86400 seconds,
  // which puts the zero of TotalSeconds at 1 January 1904.
  EXPECT_DOUBLE_EQ(date.TotalSeconds(), 2082844800);
  date.UnixEpoch(86400 * 365);
  EXPECT_EQ(date.ISO8601(), "1971-01-01T00:00:00Z");

  DatePro day = mayFirst(0);
  day.AddDays(31);
  EXPECT_EQ(day.ISO8601(), "2017-06-01T09:04:05Z");
  // A negative count goes the other way, so this adds a day.
  day.SubtractDays(-1);
  EXPECT_EQ(day.ISO8601(), "2017-06-02T09:04:05Z");
}

// 36 hours are 1.5 days and give 1; -36 gives -1, where rounding down would give -2. The rows of
// 25 and 241 hours lie an hour past a whole day, so the moment that passes between making the date
// and asking cannot push them below it.
TEST(DatePro, DaysFromNowTruncatesTowardZero) {
  const struct {
    double hours;
    int days;
  } cases[] = {{36, 1}, {-36, -1}, {23, 0}, {-23, 0}, {25, 1}, {24 * 10 + 1, 10}};
  for (const auto& c : cases) {
    DatePro date;
    date.TotalSeconds(date.TotalSeconds() + c.hours * 3600);
    EXPECT_EQ(date.DaysFromNow(), c.days) << c.hours;
    date.GMTOffset(date.GMTOffset() + 3);  // the same moment seen in another offset
    EXPECT_EQ(date.DaysFromNow(), c.days) << c.hours << " in another offset";
  }
}

TEST(DatePro, LocalGMTOffsetFollowsTheZone) {
  {
    // In a POSIX zone text the name stands in angle brackets and the number counts hours west, so
    // -5:30 is east of Greenwich and the offset is +5.5. The block ends this zone before the next
    // one is set.
    TimeZone zone("<+0530>-5:30");
    EXPECT_DOUBLE_EQ(DatePro::LocalGMTOffset(), 5.5);
  }
  TimeZone zone("UTC0");
  EXPECT_DOUBLE_EQ(DatePro::LocalGMTOffset(), 0);
}

}  // namespace
