#include "platform/framework/runtime/Date.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/runtime/TimeZoneHold.h"
#include "tests/support/UserLocales.h"

#include <cstdlib>
#include <ctime>
#include <string>
#include <gtest/gtest.h>

namespace {

// Central European time, written as a rule so that no zone database is needed:
// UTC+1, and UTC+2 from the last Sunday of March 02:00 to the last Sunday of October 03:00.
class DateInZone : public ::testing::Test {
 protected:
  void SetUp() override { pinZone("CET-1CEST,M3.5.0,M10.5.0/3"); }
  static void pinZone(const char* rule) {
    setenv("TZ", rule, 1);
    tzset();
  }
};

TEST_F(DateInZone, LocalDatesTakeTheOffsetInForceAtTheirTime) {
  struct Case {
    int month, day, hour;
    double offset;
  };
  // 2017: summer time from 26 March 02:00 to 29 October 03:00.
  const Case cases[] = {{3, 26, 1, 1.0}, {3, 26, 3, 2.0}, {7, 1, 12, 2.0}, {10, 29, 1, 2.0}, {10, 29, 4, 1.0}, {12, 24, 12, 1.0}};
  for (const Case& c : cases) {
    const Date date(2017, c.month, c.day, c.hour, 30, 0);
    EXPECT_EQ(date.GMTOffset(), c.offset) << c.month << "/" << c.day << " " << c.hour;
    EXPECT_EQ(date.Hour(), c.hour);
    EXPECT_EQ(date.Minute(), 30);
  }
  // One hour of real time across the change to summer time moves the wall clock by two.
  const Date before(2017, 3, 26, 1, 30, 0);
  const Date after(2017, 3, 26, 3, 30, 0);
  Date utcBefore(before), utcAfter(after);
  utcBefore.GMTOffset(0);
  utcAfter.GMTOffset(0);
  EXPECT_EQ(utcAfter.TotalSeconds() - utcBefore.TotalSeconds(), 3600);
  EXPECT_EQ(after.TotalSeconds() - before.TotalSeconds(), 7200);  // counted in each date's own offset
}

TEST_F(DateInZone, ANewDateFollowsTheZoneSetAtRunTime) {
  EXPECT_TRUE(Date().GMTOffset() == 1.0 || Date().GMTOffset() == 2.0);
  pinZone("IST-5:30");
  EXPECT_EQ(Date().GMTOffset(), 5.5);
  pinZone("EST5");
  EXPECT_EQ(Date().GMTOffset(), -5.0);
  const Date now;
  const auto expectedUtc = static_cast<double>(std::time(nullptr));
  EXPECT_NEAR(now.TotalSeconds() - 2082844800.0 + 5 * 3600.0, expectedUtc, 2.0);
}

TEST_F(DateInZone, WhileHeldTheZoneIsReadOnceForEveryNewDate) {
  setenv("TZ", "IST-5:30", 1);
  {
    TimeZoneHold hold;
    EXPECT_EQ(Date().GMTOffset(), 5.5);
    setenv("TZ", "EST5", 1);
    EXPECT_EQ(Date().GMTOffset(), 5.5) << "not read again while held";
    {
      TimeZoneHold inner;
      EXPECT_EQ(Date().GMTOffset(), 5.5) << "a nested hold keeps the first reading";
    }
    EXPECT_EQ(Date().GMTOffset(), 5.5);
  }
  EXPECT_EQ(Date().GMTOffset(), -5.0) << "once released, each new date reads the zone afresh";
}

TEST(Date, ChangingTheOffsetKeepsTheMoment) {
  Date date(2017, 5, 1, 9, 4, 5, 2.0);
  const double utcSeconds = date.TotalSeconds() - 2 * 3600.0;
  date.GMTOffset(-5.0);
  EXPECT_EQ(date.SQLDateTime(), "2017-05-01 02:04:05");
  date.GMTOffset(5.5);
  EXPECT_EQ(date.SQLDateTime(), "2017-05-01 12:34:05");
  EXPECT_EQ(date.TotalSeconds() - 5.5 * 3600.0, utcSeconds);
  date.GMTOffset(-12);
  EXPECT_EQ(date.SQLDateTime(), "2017-04-30 19:04:05");
}

TEST(Date, TotalSecondsCountFrom1904) {
  Date date(1904, 1, 1, 0, 0, 0, 0.0);
  EXPECT_EQ(date.TotalSeconds(), 0);
  Date epoch(1970, 1, 1, 0, 0, 0, 3.0);
  EXPECT_EQ(epoch.TotalSeconds(), 2082844800.0);
  epoch.TotalSeconds(2082844800.0 + 86400 + 3661);
  EXPECT_EQ(epoch.SQLDateTime(), "1970-01-02 01:01:01");
  EXPECT_EQ(epoch.GMTOffset(), 3.0);
  Date early(1903, 12, 31, 23, 59, 59, 0.0);
  EXPECT_EQ(early.TotalSeconds(), -1);
  EXPECT_EQ(early.SQLDateTime(), "1903-12-31 23:59:59");
}

TEST(Date, SQLTextPadsYearsToFourPlacesSignIncluded) {
  struct Case {
    int year;
    const char* date;
  };
  const Case cases[] = {{7, "0007-01-02"},     {999, "0999-01-02"},   {2017, "2017-01-02"}, {9999, "9999-01-02"},
                        {10000, "10000-01-02"}, {0, "0000-01-02"},    {-5, "-005-01-02"},   {-1234, "-1234-01-02"}};
  for (const Case& c : cases) {
    const Date date(c.year, 1, 2, 3, 4, 5, 0.0);
    EXPECT_EQ(date.SQLDate(), c.date) << c.year;
    EXPECT_EQ(date.SQLDateTime(), std::string(c.date) + " 03:04:05") << c.year;
  }
}

TEST(Date, FieldsRollOverAndCalendarFacts) {
  Date date(2017, 1, 31, 10, 0, 0, 0.0);
  date.Month(2);  // 31 February is 3 March
  EXPECT_EQ(date.SQLDate(), "2017-03-03");
  date.Day(0);
  EXPECT_EQ(date.SQLDate(), "2017-02-28");
  date.Month(13);
  EXPECT_EQ(date.SQLDate(), "2018-01-28");
  date.Hour(24);
  EXPECT_EQ(date.SQLDateTime(), "2018-01-29 00:00:00");
  date.Minute(-1);
  EXPECT_EQ(date.SQLDateTime(), "2018-01-28 23:59:00");

  struct Case {
    int year, month, day;
    int dayOfWeek, dayOfYear, weekOfYear;
  };
  const Case cases[] = {{2017, 5, 1, 2, 121, 18}, {2017, 1, 1, 1, 1, 1}, {2016, 12, 31, 7, 366, 53},
                        {2000, 2, 29, 3, 60, 10},  {1900, 3, 1, 5, 60, 9}, {2021, 1, 2, 7, 2, 1}};
  for (const Case& c : cases) {
    const Date d(c.year, c.month, c.day, 12, 0, 0, 0.0);
    EXPECT_EQ(d.DayOfWeek(), c.dayOfWeek) << d.SQLDate();
    EXPECT_EQ(d.DayOfYear(), c.dayOfYear) << d.SQLDate();
    EXPECT_EQ(d.WeekOfYear(), c.weekOfYear) << d.SQLDate();
  }
}

TEST(Date, SQLTextsReadAndWrite) {
  Date date(2017, 5, 1, 9, 4, 5, 2.0);
  EXPECT_EQ(date.SQLDate(), "2017-05-01");
  EXPECT_EQ(date.SQLDateTime(), "2017-05-01 09:04:05");
  date.SQLDateTime("2020-02-29 23:58:07");
  EXPECT_EQ(date.SQLDateTime(), "2020-02-29 23:58:07");
  EXPECT_EQ(date.GMTOffset(), 2.0);
  date.SQLDateTime("2021-03-04T05:06");
  EXPECT_EQ(date.SQLDateTime(), "2021-03-04 05:06:00");
  date.SQLDate("1999-12-31");  // the time of day stays
  EXPECT_EQ(date.SQLDateTime(), "1999-12-31 05:06:00");
  for (const char* bad : {"", "2017", "2017-13-01 00:00:00", "2017-05-01 25:00:00", "2017-05-01 09:04:05 junk", "yesterday"})
    EXPECT_THROW(date.SQLDateTime(bad), UnsupportedFormatException) << bad;
  EXPECT_EQ(date.SQLDateTime(), "1999-12-31 05:06:00");
}

TEST(Date, TextFormsOfTheUserLocale) {
  setenv("LC_ALL", "C", 1);  // read once, at the first use, in this test's own process
  const Date date(2017, 5, 1, 9, 4, 5, -5.0);
  EXPECT_EQ(date.ShortDate(), "05/01/17");
  EXPECT_EQ(date.ShortTime(), "09:04");
}

TEST(Date, ComparesByMoment) {
  const Date berlin(2017, 5, 1, 12, 0, 0, 2.0), london(2017, 5, 1, 11, 0, 0, 1.0), later(2017, 5, 1, 12, 0, 1, 2.0);
  EXPECT_EQ(berlin.Compare(london), 0);
  EXPECT_EQ(berlin.Compare(later), -1);
  EXPECT_EQ(later.Compare(london), 1);
}

TEST_F(DateInZone, ParseDateRecognisesCalendarDates) {
  struct Case {
    const char* text;
    const char* date;
  };
  const Case cases[] = {
      {"Mon, 01 May 2017 09:04:05 +0200", "2017-05-01"},
      {"Sun, 29 Oct 2017 23:59:00 -0500", "2017-10-29"},
      {"Tue, 5 Dec 17 10:00:00 GMT", "2017-12-05"},
      {"1 May 2017", "2017-05-01"},
      {"May 1, 2017", "2017-05-01"},
      {"Monday, 01-May-17 09:04:05 GMT", "2017-05-01"},
      {"2017-05-01", "2017-05-01"},
      {"2017-05-01T09:04:05Z", "2017-05-01"},
      {"5/1/2017", "2017-05-01"},
      {"1.5.2017", "2017-05-01"},
      {"29 February 2016", "2016-02-29"},
  };
  for (const Case& c : cases) {
    std::shared_ptr<Date> date;
    ASSERT_TRUE(ParseDate(c.text, date)) << c.text;
    EXPECT_EQ(date->SQLDateTime(), std::string(c.date) + " 00:00:00") << c.text;
  }
  // Midnight in the local zone, with the offset in force on that day.
  std::shared_ptr<Date> summer, winter;
  ASSERT_TRUE(ParseDate("1 Jul 2017", summer));
  ASSERT_TRUE(ParseDate("1 Jan 2017", winter));
  EXPECT_EQ(summer->GMTOffset(), 2.0);
  EXPECT_EQ(winter->GMTOffset(), 1.0);
}

// Words are split at every byte beyond ASCII in every locale, also where a Latin-1 locale takes
// UTF-8's "\xc3\xaa" for two letters of a word.
TEST(Date, ParseDateReadsAlikeInEveryLocale) {
  if (const auto missing = testing_support::UnbuiltLocales()) GTEST_SKIP() << *missing;
  const std::pair<const char*, const char*> cases[] = {
      {"\xc3\xaaMay 1, 2017", "2017-05-01"}, {"1 \xc2\xaa" "Dec\xc2\xaa 2017", "2017-12-01"}};
  for (const std::string& locale : testing_support::UserLocales()) {
    const testing_support::ScopedLocale in(locale);
    for (const auto& [text, day] : cases) {
      std::shared_ptr<Date> date;
      ASSERT_TRUE(ParseDate(text, date)) << text;
      EXPECT_EQ(date->SQLDateTime(), std::string(day) + " 00:00:00") << text;
    }
  }
}

TEST(Date, ParseDateRefusesTextsWithoutADate) {
  for (const char* text : {"", "hello", "May 2017", "31 Feb 2017", "12:30:00", "2017-13-01", "32 May 2017", "99999 May 1"}) {
    auto untouched = std::make_shared<Date>(2000, 1, 1, 0, 0, 0, 0.0);
    auto date = untouched;
    EXPECT_FALSE(ParseDate(text, date)) << text;
    EXPECT_EQ(date, untouched) << text;
  }
}

}  // namespace
