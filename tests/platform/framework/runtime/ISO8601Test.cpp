#include "platform/framework/runtime/ISO8601.h"

#include "platform/framework/runtime/Exceptions.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// 09:04:05 on 1 May 2017 at offset 2: what a read keeps where the text names nothing.
Date start() { return Date(2017, 5, 1, 9, 4, 5, 2); }

std::string fields(const Date& date) { return date.SQLDateTime() + " @" + std::to_string(date.GMTOffset()); }

TEST(ISO8601, WritesTheDateTimeAndItsOffset) {
  const struct {
    double offset;
    const char* text;
  } cases[] = {
      {0, "2017-05-01T09:04:05Z"},       {2, "2017-05-01T09:04:05+02:00"},  {-5, "2017-05-01T09:04:05-05:00"},
      {5.5, "2017-05-01T09:04:05+05:30"}, {-3.5, "2017-05-01T09:04:05-03:30"}, {5.75, "2017-05-01T09:04:05+05:45"},
  };
  for (const auto& c : cases) EXPECT_EQ(iso8601::Text(Date(2017, 5, 1, 9, 4, 5, c.offset), "Test"), c.text);
  for (const Date& unwritable : {Date(10000, 1, 1, 0, 0, 0, 0), Date(2017, 1, 1, 0, 0, 0, 24.5)})
    EXPECT_THROW(iso8601::Text(unwritable, "Test"), UnsupportedFormatException);
}

// The forms the stored dates and the log's stamps are read in; a zone's minutes count, and a date
// alone must name a real month and day.
TEST(ISO8601, ReadsTheStoredFormsAndRefusesOthersChangingNothing) {
  const struct {
    const char* text;
    const char* read;  // nullptr: refused
  } cases[] = {
      {"2017-05-01T09:04:05Z", "2017-05-01 09:04:05 @0.000000"},
      {"2017-05-01t09:04:05z", "2017-05-01 09:04:05 @0.000000"},
      {"2017-05-01T09:04:05+02:00", "2017-05-01 09:04:05 @2.000000"},
      {"2017-05-01 09:04:05-05:00", "2017-05-01 09:04:05 @-5.000000"},
      {"2017-05-01T09:04:05.250+02:00", "2017-05-01 09:04:05 @2.000000"},
      {"2017-05-01T09:04:05+05:30", "2017-05-01 09:04:05 @5.500000"},
      {"2018-06-01 08:30+01:00", "2018-06-01 08:30:00 @1.000000"},
      {"2017-05-01T09:04:05+24:00", "2017-05-01 09:04:05 @24.000000"},
      {"2016", "2016-05-01 09:04:05 @2.000000"},
      {"2016-11", "2016-11-01 09:04:05 @2.000000"},
      {"2016-1-9", "2016-01-09 09:04:05 @2.000000"},
      {"2016-02-29", "2016-02-29 09:04:05 @2.000000"},
      {"", nullptr},
      {"2017-05-01T09:04:05", nullptr},
      {"2017-05-01T09:04:05Z00", nullptr},
      {"2017-05-01T09:04:05+0200", nullptr},
      {"2017-05-01T09:04:05+5:30", nullptr},
      {"2017-05-01T09:04:05+05:60", nullptr},
      {"2017-05-01T09:04:05+24:01", nullptr},
      {"2017-05-01T09:04:05+02:00 extra", nullptr},
      {"2017-05-01T09:04:05.+02:00", nullptr},
      {"17", nullptr},
      {"abcd", nullptr},
      {"2017-5", nullptr},
      {"20170501", nullptr},
      {"2017-13", nullptr},
      {"2017-02-29", nullptr},
      {"2017-123", nullptr},
      {"May 2017", nullptr},
  };
  for (const auto& c : cases) {
    Date date = start();
    if (c.read == nullptr) {
      EXPECT_THROW(iso8601::Read(c.text, date), UnsupportedFormatException) << c.text;
      EXPECT_EQ(fields(date), fields(start())) << c.text;
    } else {
      iso8601::Read(c.text, date);
      EXPECT_EQ(fields(date), c.read) << c.text;
    }
  }
  // A kept day beyond the new month's end is its last day.
  Date end(2017, 1, 31, 10, 0, 0, 0);
  iso8601::Read("2017-02", end);
  EXPECT_EQ(end.SQLDate(), "2017-02-28");
}

TEST(ISO8601, WhatItWritesReadsBackToTheSameMoment) {
  for (double offset : {0.0, 2.0, -5.0, 5.5, -3.5, 5.75, 24.0, -24.0}) {
    const Date written(2017, 3, 5, 14, 7, 9, offset);
    Date read = start();
    iso8601::Read(iso8601::Text(written, "Test"), read);
    EXPECT_EQ(fields(read), fields(written)) << offset;
    EXPECT_EQ(read.TotalSeconds(), written.TotalSeconds()) << offset;
  }
}

}  // namespace
