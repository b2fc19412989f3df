/*
 * Pins down how DateExtended writes and reads its text forms, Unix times and offsets from GMT.
 * Tables of cases apply readers and writers to a date built for the case, usually 5 March 2017
 * 14:07:09, and compare the results as text. Readers change the date in place, so the tables take
 * a new one per case, and a refused text must leave it as it was.
 */
#include "native/core/DateExtended.h"

#include "platform/framework/runtime/Exceptions.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using NativeSubclass::DateExtended;

// 5 March 2017 14:07:09, a Sunday, at the given offset.
DateExtended march5(double offset) { return DateExtended(2017, 3, 5, 14, 7, 9, offset); }

// std::to_string writes six decimals, so an offset of 2 appears as "@2.000000".
std::string fields(const DateExtended& date) { return date.SQLDateTime() + " @" + std::to_string(date.GMTOffset()); }

TEST(DateExtended, WritesEveryFormInTheDatesOwnOffset) {
  struct Case {
    double offset;
    const char* iso;
    const char* rfc;
  };
  // Offsets are hours with fractions, written as sign, hours and minutes: 5.75 gives +05:45, and
  // -3.5 gives -03:30, not -04:30.
  const Case cases[] = {
      {0, "2017-03-05T14:07:09Z", "Sun, 5 Mar 2017 14:07:09 +0000"},
      {1, "2017-03-05T14:07:09+01:00", "Sun, 5 Mar 2017 14:07:09 +0100"},
      {5.5, "2017-03-05T14:07:09+05:30", "Sun, 5 Mar 2017 14:07:09 +0530"},
      {5.75, "2017-03-05T14:07:09+05:45", "Sun, 5 Mar 2017 14:07:09 +0545"},
      {-3.5, "2017-03-05T14:07:09-03:30", "Sun, 5 Mar 2017 14:07:09 -0330"},
      {-5, "2017-03-05T14:07:09-05:00", "Sun, 5 Mar 2017 14:07:09 -0500"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(march5(c.offset).ISO8601(), c.iso);
    EXPECT_EQ(march5(c.offset).RFC2822(), c.rfc);
  }
  const DateExtended date = march5(2);
  EXPECT_EQ(date.SQLTime(), "14:07:09");
  EXPECT_EQ(date.YMD(), "20170305");
  EXPECT_EQ(date.YMDHMS(), "20170305140709");
  EXPECT_EQ(date.FileTimeStamp(), "2017-03-05_14-07-09");
}

TEST(DateExtended, ReadsISO8601WithItsZoneExactly) {
  struct Case {
    const char* text;
    const char* expected;  // SQLDateTime and offset afterwards
  };
  // A date alone replaces the parts it names and keeps the rest: "2016-11" leaves day 5, the time
  // and offset 2. A text with a time brings its zone as the new offset, and absent seconds become
  // 0.
  const Case cases[] = {
      {"2017", "2017-03-05 14:07:09 @2.000000"},
      {"2016-11", "2016-11-05 14:07:09 @2.000000"},
      {"2016-1-9", "2016-01-09 14:07:09 @2.000000"},
      {"2016-01-09", "2016-01-09 14:07:09 @2.000000"},
      {"2018-06-01T08:30:00Z", "2018-06-01 08:30:00 @0.000000"},
      {"2018-06-01t08:30:00z", "2018-06-01 08:30:00 @0.000000"},
      {"2018-06-01T08:30:00.250+02:00", "2018-06-01 08:30:00 @2.000000"},
      {"2018-06-01T08:30:00+05:30", "2018-06-01 08:30:00 @5.500000"},
      {"2018-06-01T08:30:00+05:45", "2018-06-01 08:30:00 @5.750000"},
      {"2018-06-01T08:30:00-03:30", "2018-06-01 08:30:00 @-3.500000"},
      {"2018-06-01T08:30:00Z00", "2018-06-01 08:30:00 @0.000000"},
      {"2018-06-01 08:30+01:00", "2018-06-01 08:30:00 @1.000000"},
  };
  for (const Case& c : cases) {
    DateExtended date = march5(2);
    date.ISO8601(c.text);
    EXPECT_EQ(fields(date), c.expected) << c.text;
  }
  DateExtended kolkata = march5(0);
  kolkata.ISO8601("2018-06-01T08:30:00+05:30");
  // 08:30 less 5:30 is 03:00 GMT, so the offset enters the moment and not just the printed fields.
  EXPECT_EQ(kolkata.UnixEpoch(), 1527822000) << "03:00 GMT";
}

TEST(DateExtended, TextsItCannotReadRaiseAndLeaveTheDateUnchanged) {
  // A time needs a zone, and an offset needs its sign, two-digit hours and a colon. Month 13 and
  // 30 February are refused, not carried over to a later date.
  const char* refused[] = {
      "",
      "17",
      "2018-06-01T08:30:00",
      "2018-06-01T08:30:00+5:30",
      "2018-06-01T08:30:00+0530",
      "2018-06-01T08:30:00-0930",
      "20180601",
      "2018-13",
      "2018-02-30",
      "2018-06-01T08:30:00+05:75",
      "2018-06-01T08:30:00 05:30",
      "2018-06-01T08:30:00+AB:CD",
      "June 2018T08:30:00+02:00",
  };
  for (const char* text : refused) {
    DateExtended date = march5(2);
    EXPECT_THROW(date.ISO8601(text), UnsupportedFormatException) << text;
    EXPECT_EQ(fields(date), "2017-03-05 14:07:09 @2.000000") << text;
  }
  DateExtended date = march5(2);
  // SQLTime wants three fields, and too few raise a different exception from the one ISO8601 uses.
  EXPECT_THROW(date.SQLTime("15:30"), OutOfBoundsException);
  EXPECT_THROW(date.SQLTime(""), OutOfBoundsException);
  EXPECT_EQ(fields(date), "2017-03-05 14:07:09 @2.000000");
}

TEST(DateExtended, NumbersBeyondAnIntegerAreRefusedAndChangeNothing) {
  // The texts put 9e99 where a number is expected: it fills the four year positions of YMD and
  // YMDHMS, or a whole field between the colons of SQLTime. It reads as a number but lies far
  // beyond int, so the range must be checked before the conversion.
  const struct {
    void (DateExtended::*read)(const std::string&);
    const char* text;
  } cases[] = {
      {&DateExtended::YMD, "9e99"},
      {&DateExtended::YMDHMS, "9e990101000000"},
      {&DateExtended::SQLTime, "9e99:00:00"},
      {&DateExtended::SQLTime, "00:-9e99:00"},
      {&DateExtended::ISO8601, "9e99"},
      {&DateExtended::ISO8601, "9e99-01-01"},
  };
  for (const auto& c : cases) {
    DateExtended date = march5(2);
    EXPECT_THROW((date.*c.read)(c.text), UnsupportedFormatException) << c.text;
    EXPECT_EQ(fields(date), "2017-03-05 14:07:09 @2.000000") << c.text;
  }
}

// What ISO8601 writes it reads back to the same moment and offset; a date it could not read back
// (a year beyond four digits, an offset beyond a day) has no ISO 8601 text, and a text naming such
// an offset is refused like any other it cannot read.
TEST(DateExtended, ISO8601WritesOnlyWhatItReadsBack) {
  // The ends count as inside: years 1 and 9999 and offsets of 24 and -24 hours have a text, while
  // 25 and -24.5 have none.
  const struct {
    int year;
    double offset;
    bool written;
  } cases[] = {
      {1, 0, true},       {9999, 0, true},     {2017, 24, true},    {2017, -24, true},
      {10000, 0, false},  {99999, 0, false},   {99999, 2, false},   {2017, 25, false},
      {2017, -24.5, false},
  };
  for (const auto& c : cases) {
    const DateExtended date(c.year, 3, 5, 14, 7, 9, c.offset);
    if (!c.written) {
      EXPECT_THROW(date.ISO8601(), UnsupportedFormatException) << c.year << " @" << c.offset;
      continue;
    }
    const std::string text = date.ISO8601();
    DateExtended back = march5(2);
    back.ISO8601(text);
    EXPECT_EQ(fields(back), fields(date)) << text;
    // Compares the moment itself, where the line above compares clock fields and offset.
    EXPECT_EQ(back.TotalSeconds(), date.TotalSeconds()) << text;
  }
  for (const char* text : {"2017-03-05T14:07:09+25:00", "2017-03-05T14:07:09-24:30", "2017-03-05T14:07:09+9959"}) {
    DateExtended date = march5(2);
    EXPECT_THROW(date.ISO8601(text), UnsupportedFormatException) << text;
    EXPECT_EQ(fields(date), "2017-03-05 14:07:09 @2.000000") << text;
  }
}

TEST(DateExtended, RFC2822WritesFourDigitYears) {
  // The search text starts after the day number, so weekday and day are left out of the check.
  const std::string text = DateExtended(17, 5, 1, 9, 4, 5, 0).RFC2822();
  EXPECT_NE(text.find(" May 0017 09:04:05 +0000"), std::string::npos) << text;
}

TEST(DateExtended, ReadsTheFixedPositionForms) {
  struct Case {
    void (DateExtended::*set)(const std::string&);
    const char* text;
    const char* expected;
  };
  // SQLTime splits at colons, so single digits do and a fourth field is ignored; YMD keeps the
  // time. YMDHMS goes by position, and missing minutes and seconds become 0: "2019123123" gives
  // 23:00:00.
  const Case cases[] = {
      {&DateExtended::SQLTime, "08:05:03", "2017-03-05 08:05:03"},
      {&DateExtended::SQLTime, "8:5:3:99", "2017-03-05 08:05:03"},
      {&DateExtended::YMD, "20191231", "2019-12-31 14:07:09"},
      {&DateExtended::YMDHMS, "20191231235958", "2019-12-31 23:59:58"},
      {&DateExtended::YMDHMS, "2019123123", "2019-12-31 23:00:00"},
  };
  for (const Case& c : cases) {
    DateExtended date = march5(0);
    (date.*c.set)(c.text);
    EXPECT_EQ(date.SQLDateTime(), c.expected) << c.text;
  }
}

TEST(DateExtended, UnixEpochIsPOSIXTimeInEveryOffset) {
  for (double offset : {0.0, 1.0, 5.75, -3.5}) {
    DateExtended epoch(1970, 1, 1, 0, 0, 0, 0);
    // A new offset keeps the moment and moves the clock. At -3.5 the date reads 20:30 on 31
    // December 1969, so a day later it is still 1 January, while the offsets from 0 up give 2
    // January.
    epoch.GMTOffset(offset);
    EXPECT_EQ(epoch.UnixEpoch(), 0) << offset;
    epoch.UnixEpoch(86400);
    EXPECT_EQ(epoch.GMTOffset(), offset);
    EXPECT_EQ(epoch.ISO8601().substr(0, 10), offset < 0 ? "1970-01-01" : "1970-01-02") << offset;
    EXPECT_EQ(epoch.UnixEpoch(), 86400) << offset;
  }
}

TEST(DateExtended, LocalDatesCarryTheZoneInForceAtTheirMoment) {
  struct Case {
    const char* zone;
    int month;
    const char* iso;
    double posix;
  };
  const Case cases[] = {
      {"Europe/Berlin", 1, "2020-01-15T12:00:00+01:00", 1579086000},
      {"Europe/Berlin", 7, "2020-07-15T12:00:00+02:00", 1594807200},
      {"Asia/Kolkata", 7, "2020-07-15T12:00:00+05:30", 1594794600},
      {"Asia/Kathmandu", 1, "2020-01-15T12:00:00+05:45", 1579068900},
      {"America/St_Johns", 1, "2020-01-15T12:00:00-03:30", 1579102200},
      {"America/St_Johns", 7, "2020-07-15T12:00:00-02:30", 1594823400},
  };
  for (const Case& c : cases) {
    // The constructor without an offset takes the zone from TZ, so this has to come first. Noon in
    // Berlin is 11:00 GMT in January and 10:00 in July.
    setenv("TZ", c.zone, 1);
    const DateExtended date(2020, c.month, 15, 12, 0, 0);
    EXPECT_EQ(date.ISO8601(), c.iso) << c.zone;
    EXPECT_EQ(date.UnixEpoch(), c.posix) << c.zone;
  }
  // Keeps the last case's zone from reaching later tests of the process.
  unsetenv("TZ");
}

}  // namespace
