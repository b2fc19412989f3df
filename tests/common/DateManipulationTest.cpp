/*
 * Checks how dates in feeds are read and how a date is placed in a window of days before today.
 * The reading tests turn each text into a DatePro and compare its ISO 8601 form, which shows the
 * clock and the offset together, so a right moment in a wrong offset still fails. Refused texts
 * must return false and leave the caller's date as it was. The window tests fix the local zone
 * first and build their dates around the current day.
 */
#include "common/DateManipulation.h"
#include "tests/common/TimeZone.h"
#include "tests/support/UserLocales.h"

#include <gtest/gtest.h>

namespace {

// The offset in the text is kept, not converted to UTC: 09:04:05 EST stays 09:04:05 with -05:00.
// Fractions of a second are dropped, so 05.250 reads as 05. The sign depends on the zone's form:
// GMT+0200 is east and gives +02:00, while Etc/GMT+5 is west and gives -05:00. For the North
// American names, 12 March 2017 is the second Sunday of March and 5 November the first of
// November, the days on which the clocks change.
TEST(DateManipulation, ParsesFeedDates) {
  const struct {
    const char* text;
    const char* iso;
  } cases[] = {
      {"Mon, 01 May 2017 09:04:05 +0200", "2017-05-01T09:04:05+02:00"},
      {"Mon, 01 May 2017 09:04:05 -0500", "2017-05-01T09:04:05-05:00"},
      {"Mon, 01 May 2017 09:04:05 +0000", "2017-05-01T09:04:05Z"},
      {"Mon, 01 May 2017 09:04:05 +05:30", "2017-05-01T09:04:05+05:30"},
      {"Mon, 01 May 2017 09:04:05 +0545", "2017-05-01T09:04:05+05:45"},
      {"Mon, 01 May 2017 09:04:05 GMT", "2017-05-01T09:04:05Z"},
      {"Mon, 01 May 2017 09:04:05 UT", "2017-05-01T09:04:05Z"},
      {"Mon, 01 May 2017 09:04:05 EST", "2017-05-01T09:04:05-05:00"},
      {"Mon, 01 May 2017 09:04:05 edt", "2017-05-01T09:04:05-04:00"},
      {"Mon, 01 May 2017 09:04:05 PDT", "2017-05-01T09:04:05-07:00"},
      {"Mon, 01 May 2017 09:04:05 Z", "2017-05-01T09:04:05Z"},
      {"Mon, 01 May 2017 09:04:05 A", "2017-05-01T09:04:05+01:00"},
      {"Mon, 01 May 2017 09:04:05 N", "2017-05-01T09:04:05-01:00"},
      {"Mon, 01 May 2017 09:04:05 Y", "2017-05-01T09:04:05-12:00"},
      {"Mon, 1 May 2017 9:04 +0100", "2017-05-01T09:04:00+01:00"},
      {"Mon,  01 May 2017 09:04:05 +0200", "2017-05-01T09:04:05+02:00"},
      // without zone: UTC; without time: midnight UTC
      {"Mon, 01 May 2017 09:04:05", "2017-05-01T09:04:05Z"},
      {"Mon, 01 May 2017 09:04:05  +0200", "2017-05-01T09:04:05+02:00"},
      {"Mon, 01 May 2017 09:04:05\t+0200", "2017-05-01T09:04:05+02:00"},
      {"Mon, 01 May 2017\t09:04:05 CEST", "2017-05-01T09:04:05+02:00"},
      {"\n        Mon, 01 May 2017 09:04:05 +0200\n      ", "2017-05-01T09:04:05+02:00"},
      {"Mon, 01 May 2017", "2017-05-01T00:00:00Z"},
      {"01 May 2017", "2017-05-01T00:00:00Z"},
      {"2017-05-01T09:04:05+02:00", "2017-05-01T09:04:05+02:00"},
      {"2017-05-01 09:04:05", "2017-05-01T09:04:05Z"},
      {"2004-07-08 23:56:58.0", "2004-07-08T23:56:58Z"},
      {"2017-05-01T09:04:05.250+02:00", "2017-05-01T09:04:05+02:00"},
      {"2017-05-01 09:04:05.123456 -0500", "2017-05-01T09:04:05-05:00"},
      {"2017-05-01T09:04:05+05:30", "2017-05-01T09:04:05+05:30"},
      {"2017-05-01T09:04Z", "2017-05-01T09:04:00Z"},
      {"Mon, 01 May 2017 09:04:05 +2400", "2017-05-01T09:04:05+24:00"},
      {"Mon, 01 May 2017 09:04:05 -2400", "2017-05-01T09:04:05-24:00"},
      {"sun, 07 may 2017 23:59:59 +0000", "2017-05-07T23:59:59Z"},
      {"Sat, 31 Dec 2016 23:59:59 -0100", "2016-12-31T23:59:59-01:00"},
      {"Tue, 29 Feb 2000 12:00:00 GMT", "2000-02-29T12:00:00Z"},
      {"Mon, 01 May 2017 09:04:05 +0200 (CEST)", "2017-05-01T09:04:05+02:00"},
      {"Mon, 01 May 2017 09:04:05 +0200\n", "2017-05-01T09:04:05+02:00"},
      // asctime, the year after the time or after the zone
      {"Sun Jan  4 16:29:06 2004", "2004-01-04T16:29:06Z"},
      {"Sun Jan 4 16:29:06 2004", "2004-01-04T16:29:06Z"},
      {"Sun Jul 15 01:16:00 +0000 2012", "2012-07-15T01:16:00Z"},
      {"Sun Jul 15 01:16:00 -0400 2012", "2012-07-15T01:16:00-04:00"},
      // Etc/ zones, with POSIX's sign
      {"Thu, 01 Jan 2004 19:48:21 Etc/GMT", "2004-01-01T19:48:21Z"},
      {"Thu, 01 Jan 2004 19:48:21 etc/utc", "2004-01-01T19:48:21Z"},
      {"Thu, 01 Jan 2004 19:48:21 Etc/GMT+5", "2004-01-01T19:48:21-05:00"},
      {"Thu, 01 Jan 2004 19:48:21 Etc/GMT-14", "2004-01-01T19:48:21+14:00"},
      {"2004-01-01 19:48:21 Etc/GMT", "2004-01-01T19:48:21Z"},
      // GMT or UTC with an offset, east positive
      {"Mon, 01 May 2017 09:04:05 GMT-01:01", "2017-05-01T09:04:05-01:01"},
      {"Mon, 01 May 2017 09:04:05 GMT+0200", "2017-05-01T09:04:05+02:00"},
      {"Mon, 01 May 2017 09:04:05 utc+05:30", "2017-05-01T09:04:05+05:30"},
      {"Mon, 01 May 2017 09:04:05 GMT+02", "2017-05-01T09:04:05+02:00"},
      {"Mon May 01 2017 09:04:05 GMT+0200 (Central European Summer Time)", "2017-05-01T09:04:05+02:00"},
      {"Sun, 15 Jan 2017 09:04:05 MET", "2017-01-15T09:04:05+01:00"},
      {"Mon, 01 May 2017 09:04:05 MEST", "2017-05-01T09:04:05+02:00"},
      // North American zones by name alone: daylight time from 2:00 on its first day to 2:00 on
      // its last, by the rules of the date's year
      {"Mon, 01 May 2017 09:04:05 ET", "2017-05-01T09:04:05-04:00"},
      {"Sun, 15 Jan 2017 09:04:05 et", "2017-01-15T09:04:05-05:00"},
      {"Mon, 01 May 2017 09:04:05 AT", "2017-05-01T09:04:05-03:00"},
      {"Sat, 04 Nov 2017 12:00:00 MT", "2017-11-04T12:00:00-06:00"},
      {"Sun, 12 Mar 2017 01:59:59 PT", "2017-03-12T01:59:59-08:00"},
      {"Sun, 12 Mar 2017 02:30:00 PT", "2017-03-12T02:30:00-07:00"},  // an hour the clocks skip
      {"Sun, 12 Mar 2017 03:00:00 PT", "2017-03-12T03:00:00-07:00"},
      {"Sun, 05 Nov 2017 01:30:00 CT", "2017-11-05T01:30:00-05:00"},  // the first of the hour's two passes
      {"Sun, 05 Nov 2017 02:00:00 CT", "2017-11-05T02:00:00-06:00"},
      {"Mon, 20 Mar 2006 12:00:00 ET", "2006-03-20T12:00:00-05:00"},  // until 2006: April to October
      {"Sun, 02 Apr 2006 01:59:00 ET", "2006-04-02T01:59:00-05:00"},
      {"Sun, 02 Apr 2006 03:00:00 ET", "2006-04-02T03:00:00-04:00"},
      {"Sun, 29 Oct 2006 01:00:00 ET", "2006-10-29T01:00:00-04:00"},
      {"Thu, 02 Nov 2006 12:00:00 ET", "2006-11-02T12:00:00-05:00"},
      {"Sun, 06 Apr 1986 12:00:00 ET", "1986-04-06T12:00:00-05:00"},  // until 1986: from April's last Sunday
      {"Sun, 27 Apr 1986 12:00:00 ET", "1986-04-27T12:00:00-04:00"},
      // W3C dates with a two-digit year or of reduced precision
      {"03-12-31", "2003-12-31T00:00:00Z"},
      {"2003-12", "2003-12-01T00:00:00Z"},
      {"2003", "2003-01-01T00:00:00Z"},
      {" 2003-12\n", "2003-12-01T00:00:00Z"},
  };
  for (const auto& c : cases) {
    // A fresh date for each row, so nothing read from an earlier text can make a later one pass.
    DatePro result;
    // A refused text ends the test here, because the result would then still hold its starting
    // value and the comparison below would say nothing about the reader.
    ASSERT_TRUE(DateManipulation::ParseDateAndTime(c.text, result)) << c.text;
    EXPECT_EQ(result.ISO8601(), c.iso) << c.text;
  }
}

// A military zone's letter in either case, "i" in Turkish too, and the rest of a date read alike in
// every locale.
TEST(DateManipulation, ReadsDatesAlikeInEveryLocale) {
  // Without the locales the test is skipped with the reason, rather than passing without having
  // tried them.
  if (const auto missing = testing_support::UnbuiltLocales()) GTEST_SKIP() << *missing;
  const std::pair<const char*, const char*> cases[] = {
      {"Mon, 01 May 2017 09:04:05 i", "2017-05-01T09:04:05+09:00"},
      {"Mon, 01 May 2017 09:04:05 I", "2017-05-01T09:04:05+09:00"},
      {"Mon, 01 May 2017 09:04:05 k", "2017-05-01T09:04:05+10:00"},
      {"Mon, 01 May 2017 09:04:05 y", "2017-05-01T09:04:05-12:00"},
      {"Mon, 01 May 2017 09:04:05 pdt", "2017-05-01T09:04:05-07:00"},
      {"Sun, 02 Apr 2006 03:00:00 et", "2006-04-02T03:00:00-04:00"},
      {"2004-07-08 23:56:58.5", "2004-07-08T23:56:58Z"},
  };
  for (const std::string& locale : testing_support::UserLocales()) {
    // Made inside the loop, so one locale ends before the next is set.
    const testing_support::ScopedLocale in(locale);
    for (const auto& [text, iso] : cases) {
      DatePro result;
      EXPECT_TRUE(DateManipulation::ParseDateAndTime(text, result)) << text;
      EXPECT_EQ(result.ISO8601(), iso) << text;
    }
    // Only the refusal is checked here; that a refused text leaves the date unchanged is checked
    // by GarbageLeavesTheResultAlone.
    DatePro untouched(Date(2001, 2, 3, 4, 5, 6, 1));
    // The two bytes are one accented capital letter in UTF-8. It is no zone, whatever the locale
    // makes of the single bytes.
    EXPECT_FALSE(DateManipulation::ParseDateAndTime("Mon, 01 May 2017 09:04:05 \xc3\x8a", untouched));
    EXPECT_FALSE(DateManipulation::ParseDateAndTime("Mon, 01 May 2017 09:04:05 j", untouched));
  }
}

// Many of these are one step away from a text that is read: -2400 is accepted but -2401 is not,
// and +0160 fails because an offset's minutes end at 59. An hour of 24 is refused, as are a second
// zone after the first and a zone name that stands for several zones, such as IST. ET is refused
// for July 1975 although it is read for 1986. A year alone needs four digits and a month after it
// two, so "200", "20031" and "2003-1" fail.
TEST(DateManipulation, GarbageLeavesTheResultAlone) {
  for (const char* text : {"", "yesterday", "not a date 12:00", "99:99:99", "Mon, 01 May 2017 25:61:61 +9999",
                           "Mon, 01 May 2017 09:04:05 -2401", "Mon, 01 May 2017 09:04:05 +0160",
                           "2017-05-01T09:04:05+99:00", "Wed, 30 Feb 2017 09:04:05 +0000",
                           "Mon, 01 May 2017 09:04:05 12345", "Mon, 01 May 2017 09:04:05 XYZ",
                           "Mon, 01 May 2017 9:04 PM", "Mon, 01 May 2017 09:04:05 +0200 GMT",
                           "Mon, 01 May 2017 09:04:05 GMT+0160", "Mon, 01 May 2017 09:04:05 UTC+2401",
                           "Mon, 01 May 2017 09:04:05 GMT+", "Tue, 01 Jul 1975 12:00:00 ET",
                           "Mon, 01 May 2017 09:04:05 IST", "2017-05-01T09:04:05Z +0200",
                           "2004-07-08 23:56:58.x", "Mon, 01 May 2017 24:00:00 +0000",
                           "Sun Jul 15 01:16:00 +0000 2012 2012", "Thu, 01 Jan 2004 19:48:21 Etc/GMT+15",
                           "Thu, 01 Jan 2004 19:48:21 Etc/Nowhere", "Thu, 01 Jan 2004 19:48:21 Etc/GMT+5 GMT", "2003-13",
                           "200", "20031", "2003-1"}) {
    // The fields and the offset differ from those in the texts, so a reader that stored some parts
    // before it gave up would show in the comparison below.
    DatePro result(Date(2001, 2, 3, 4, 5, 6, 1));
    EXPECT_FALSE(DateManipulation::ParseDateAndTime(text, result)) << text;
    EXPECT_EQ(result.ISO8601(), "2001-02-03T04:05:06+01:00") << text;
  }
}

// The days are the time from the date to today's midnight, rounded, and they must be less than the
// window. Yesterday 20:00 is 4 hours before midnight, 0.17 days, which rounds to 0 and is inside a
// window of 1; yesterday 08:00 is 16 hours, 0.67 days, which rounds to 1 and is outside. Later
// dates count negative, so the future is inside. With a window of 0, today 11:00 rounds to 0 and
// fails, while 13:00 rounds to -1 and passes.
TEST(DateManipulation, IsWithinDaysCountsRoundedDaysFromMidnight) {
  // Set before the current time is read: the dates below take its year, month and day but have
  // offset 0, and in another zone those fields could name a different day.
  common_test::TimeZone zone("UTC0");
  DatePro now;
  auto at = [&](int dayOffset, int hour) {
    Date date(now.Year(), now.Month(), now.Day(), hour, 0, 0, 0);
    // Moving by seconds lets the date cross the end of a month or year, which changing the day
    // field by hand would have to work out.
    date.TotalSeconds(date.TotalSeconds() + dayOffset * 86400.0);
    return date;
  };
  const struct {
    int dayOffset, hour, days;
    bool inside;
  } cases[] = {
      {0, 9, 1, true},   {-1, 20, 1, true}, {-1, 8, 1, false}, {5, 0, 1, true},
      {-6, 0, 7, true},  {-7, 0, 7, false}, {0, 11, 0, false}, {0, 13, 0, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DateManipulation::isWithinDays(at(c.dayOffset, c.hour), c.days), c.inside)
        << c.dayOffset << " days, " << c.hour << " h, window " << c.days;
  Date later = now;
  later.TotalSeconds(later.TotalSeconds() + 3600);
  EXPECT_TRUE(DateManipulation::isWithinDays(later, 1));
  EXPECT_TRUE(DateManipulation::isWithinDays(now, 1));
}

// Read at -10, yesterday 20:00 UTC shows as yesterday 10:00. By those fields it would be 14 hours
// before midnight, 0.58 days, round to 1 and fall outside; by its moment it is 4 hours before and
// inside.
TEST(DateManipulation, IsWithinDaysComparesMomentsInAnyOffset) {
  common_test::TimeZone zone("UTC0");
  DatePro now;
  Date yesterdayEvening(now.Year(), now.Month(), now.Day(), 20, 0, 0, 0);
  yesterdayEvening.TotalSeconds(yesterdayEvening.TotalSeconds() - 86400);
  yesterdayEvening.GMTOffset(-10);  // the same moment, read ten hours west
  EXPECT_TRUE(DateManipulation::isWithinDays(yesterdayEvening, 1));
}

}  // namespace
