// The framework's classic date: a moment together with the offset from GMT, in hours, in
// which its wall-clock fields read. A new date holds the present moment in the local time zone
// of the system (TZ respected). Setting a field keeps the other fields and the offset;
// out-of-range fields roll over into the next larger one (month 13 is January of the next
// year, day 0 the last day of the month before).
#pragma once

#include "platform/framework/runtime/Object.h"

#include <memory>
#include <string>

class Date : public Object {
 public:
  // The present moment in the local offset.
  Date();
  Date(const Date& other);
  // The wall-clock time in the local time zone, in the offset in force at that time.
  Date(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  // The wall-clock time in the given offset (hours east of GMT).
  Date(int year, int month, int day, int hour, int minute, int second, double gmtOffset);

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  void Year(int value);
  void Month(int value);
  void Day(int value);
  void Hour(int value);
  void Minute(int value);
  void Second(int value);
  // 1 for Sunday to 7 for Saturday.
  int DayOfWeek() const;
  // 1 for the first of January.
  int DayOfYear() const;
  // Weeks begin on Sunday; the week holding the first of January is week 1.
  int WeekOfYear() const;

  double GMTOffset() const { return offset_; }
  // Keeps the moment; the fields then read in the new offset.
  void GMTOffset(double hours) { offset_ = hours; }
  // Seconds from 1 January 1904 00:00:00 to the wall-clock time, both in the date's offset.
  double TotalSeconds() const;
  void TotalSeconds(double seconds);

  // YYYY-MM-DD.
  std::string SQLDate() const;
  // YYYY-MM-DD HH:MM:SS.
  std::string SQLDateTime() const;
  // Reads YYYY-MM-DD, optionally followed by a space or "T" and HH:MM or HH:MM:SS, into the
  // fields, in the date's offset. Raises UnsupportedFormatException for other texts.
  void SQLDate(const std::string& text);
  void SQLDateTime(const std::string& text);

  // Forms of the user's time locale (LC_ALL, LC_TIME, LANG): the locale's date ("%x") and
  // hours and minutes.
  std::string ShortDate() const;
  std::string ShortTime() const;

  // Orders two dates by moment: -1, 0 or 1.
  int Compare(const Date& other) const;

 private:
  struct Fields;
  Fields fields() const;
  void setFields(const Fields& fields);

  double utc_ = 0;     // seconds from 1970-01-01 00:00:00 UTC
  double offset_ = 0;  // hours east of GMT
};

// Recognises a calendar date in free text: "2017-05-01", "17-05-01" (year first), "2017-05" and
// "2017" (their first day), "5/1/2017" (month first), "1.5.2017" (day first), and texts that name
// the month in English, such as "Mon, 01 May 2017 09:04:05 +0200", "1 May 2017" or "May 1, 2017"
// (two-digit years are 1950 to 2049). On success `date`
// becomes a new date at midnight of that day in the local time zone.
bool ParseDate(const std::string& text, std::shared_ptr<Date>& date);
